#include "core/reports/YtdReport.h"

#include "core/data/EmployeeRules.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/ToDateSections.h"
#include "core/util/Text.h"

#include <algorithm>
#include <memory>

using ReportLayout::TRow;
using ReportLayout::TSection;

std::vector<TSection> YtdReport::Sections(const TEmployeeRec& e, const TCompanyRec& c) {
    std::vector<TSection> sections = ToDateSections({&e}, c, iYtd, TSectionStyle::Employee, true);
    // Here the totals, too, print only when they are not 0.
    for (TSection& s : sections)
        for (TRow& r : s.Rows)
            r.Always = false;
    std::vector<TRow>& other = sections.back().Rows;
    const QString desc = TrimText(e.OtherRateDesc);
    for (TRow& r : other)
        if (r.Caption == QLatin1String("Other time paid") && !desc.isEmpty())
            r.Caption = desc + QStringLiteral(" paid");
    // The third-party sick pay closes this report's list.
    std::stable_partition(other.begin(), other.end(), [](const TRow& r) {
        return !r.Caption.endsWith(QLatin1String("Third-Party Sick Pay"));
    });
    return sections;
}

void YtdReport::Print(TReportCanvas& canvas, const TEmployeeRec& e, const TCompanyRec& c) {
    const QString name = (TrimText(e.FirstName) + u' ' + TrimText(e.LastName)).trimmed();
    const double y = ReportLayout::PrintCentredHeader(
        canvas, {{QStringLiteral("Year-to-Date Payroll Report"), 14},
                 {QStringLiteral("Of Employee ") + name, 14},
                 {QStringLiteral("As of ") + ReportLayout::LongDate(TrimText(c.PayDateFrom)), 14}});
    ReportLayout::PrintSections(canvas, y + 0.5, Sections(e, c));
}

void YtdReport::Configure(TReportSystem& rs, const TEmployeeRec& employee,
                          const TCompanyRec& company, TSettings* settings) {
    rs.TitlePreview = QStringLiteral("Year-to-Date Report Preview");
    rs.PrinterTitle = QStringLiteral("Year-to-Date Report");
    rs.Landscape = false;
    auto e = std::make_shared<TEmployeeRec>(employee);
    EmployeeRules::RecalcToDateTotals(*e, iMtd, company.IncludeTips);
    auto c = std::make_shared<TCompanyRec>(company);
    rs.ApplySharedPrinterSetup(settings);
    rs.OnPrint = [e, c](TReportCanvas& canvas) { Print(canvas, *e, *c); };
}
