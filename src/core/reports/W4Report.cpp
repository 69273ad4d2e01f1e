#include "core/reports/W4Report.h"

#include "core/data/CompanyRules.h"
#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

#include <memory>

namespace W4Report {

const QString TemplateName = QStringLiteral("FormW4");

namespace {

// ",0": whole dollars with thousands separators.
QString WholeDollars(double value) {
    QString text = FormatAmount(RoundDec(value, 0));
    text.chop(3); // ".00"
    return text;
}

} // namespace

QHash<QString, QString> Params(const TEmployeeRec& e, const TCompanyRec& c) {
    QHash<QString, QString> p;
    p.insert(QStringLiteral("FirstName"), TrimText(e.FirstName));
    p.insert(QStringLiteral("MiddleName"), TrimText(e.MiddleName));
    p.insert(QStringLiteral("LastName"), TrimText(e.LastName));
    p.insert(QStringLiteral("Address"), TrimText(e.Address).toUpper());
    p.insert(QStringLiteral("SocSecNum"), TrimText(e.SocSecNum));
    p.insert(QStringLiteral("CityStateZip"),
             QStringList{TrimText(e.City), TrimText(e.State), TrimText(e.ZipCode)}.join(u' '));
    const struct {
        const char* Name;
        bool Checked;
    } boxes[] = {
        {"Single", e.Single}, {"Married", e.Married}, {"HOH", e.HOH}, {"FW4Box2c", e.FW4Box2c}};
    for (const auto& b : boxes)
        if (b.Checked) p.insert(QString::fromLatin1(b.Name), QStringLiteral("X"));
    const struct {
        const char* Name;
        double Value;
    } amounts[] = {{"FW4Box3a", e.FW4Box3a},
                   {"FW4Box3b", e.FW4Box3b},
                   {"FW4Box3", e.FW4Box3},
                   {"FW4Box4a", e.FW4Box4a},
                   {"FW4Box4b", e.FW4Box4b}};
    for (const auto& a : amounts)
        p.insert(QString::fromLatin1(a.Name), WholeDollars(a.Value));
    if (e.FedAddTax > 0) p.insert(QStringLiteral("FW4Box4c"), FormatAmount(e.FedAddTax));

    p.insert(QStringLiteral("EmployerName"), TrimText(c.Name));
    p.insert(QStringLiteral("EmployerAddress1"), ComposeCompanyStreetLine(c));
    p.insert(QStringLiteral("EmployerAddress2"), ComposeCompanyCityLine(c));
    p.insert(QStringLiteral("EmployerEIN"), TrimText(c.FederalID));
    return p;
}

void Print(TReportCanvas& canvas, TReportProject& project, const TEmployeeRec& e,
           const TCompanyRec& c) {
    project.SetEngine(&canvas);
    project.Open();
    project.SelectReport(TemplateName);
    const QHash<QString, QString> params = Params(e, c);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        project.SetParam(it.key(), it.value());
    project.Execute();
    project.ClearParams();
    project.Close();
}

void Configure(TReportSystem& rs, TReportProject& project, const TEmployeeRec& employee,
               const TCompanyRec& company, TSettings* settings) {
    rs.TitlePreview = QStringLiteral("Form W-4 Preview");
    rs.PrinterTitle = QStringLiteral("Form W-4");
    rs.Landscape = false;
    auto e = std::make_shared<TEmployeeRec>(employee);
    auto c = std::make_shared<TCompanyRec>(company);
    rs.ApplySharedPrinterSetup(settings);
    TReportProject* p = &project;
    rs.OnPrint = [p, e, c](TReportCanvas& canvas) { Print(canvas, *p, *e, *c); };
}

} // namespace W4Report
