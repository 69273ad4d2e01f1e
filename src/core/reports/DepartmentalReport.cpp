#include "core/reports/PeriodReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ToDateSections.h"
#include "core/util/Text.h"

using namespace ReportLayout;

void PrintDepartmentalReport(TReportCanvas& canvas, const TReportData& data,
                             const TReportRequest& request) {
    const int element = ReportKinds::PeriodElement(request.Kind);
    const TCompanyRec& c = data.Company;
    // Groups in order of first appearance; the text is compared exactly, so
    // "Sales" and "SALES" are two departments.
    std::vector<QString> names;
    std::vector<std::vector<const TEmployeeRec*>> groups;
    for (const TEmployeeRec& e : data.Employees) {
        const QString dept = e.Department;
        auto it = std::find(names.begin(), names.end(), dept);
        if (it == names.end()) {
            names.push_back(dept);
            groups.emplace_back();
            it = names.end() - 1;
        }
        groups[std::size_t(it - names.begin())].push_back(&e);
    }
    const QString period = ReportKinds::IsCurrentPayroll(request.Kind)
                               ? PeriodLine(request.Description, TrimText(c.PayDate))
                               : PeriodLine(request.Description, request.ReportDate);
    bool first = true;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        double gross = 0;
        for (const TEmployeeRec* e : groups[g])
            gross += e->ToDate(tdGrossWages, element);
        if (gross == 0) continue;
        if (!first) canvas.NewPage();
        first = false;
        const double y = PrintCentredHeader(
            canvas, {{(TrimText(c.Name) + u' ' + TrimText(c.TradeName)).trimmed(), 14},
                     {ReportKinds::ReportName(request.Kind), 12},
                     {period, 10},
                     {PageMacroText(), 10}});
        canvas.SetFont(QStringLiteral("Arial"), 10);
        canvas.SetFontStyle(true);
        canvas.PrintXY(0.75, y + 0.4, QStringLiteral("Department name: ") + TrimText(names[g]));
        canvas.PenWidth = 0.01;
        canvas.Line(0.75, y + 0.48, 7.75, y + 0.48);
        PrintSections(canvas, y + 0.75,
                      ToDateSections(groups[g], c, element, TSectionStyle::Department, false));
    }
}
