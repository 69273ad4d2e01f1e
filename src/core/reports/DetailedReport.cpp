#include "core/reports/DetailedPages.h"
#include "core/reports/PeriodReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

using namespace ReportLayout;

namespace {

QString CompanyLine(const TCompanyRec& c) {
    return (TrimText(c.Name) + u' ' + TrimText(c.TradeName)).trimmed();
}

} // namespace

void PrintDetailedPages(TReportCanvas& canvas, const TReportData& data,
                        const TDetailedPages& spec) {
    const int n = int(spec.Counted.size());
    int k = 0;
    for (const TEmployeeRec* e : spec.Counted) {
        if (spec.Printed && !spec.Printed(*e)) continue;
        if (++k > 1) canvas.NewPage();
        const double y = PrintCentredHeader(
            canvas,
            {{CompanyLine(data.Company), 14},
             {spec.Title, 12},
             {spec.Period, 10},
             {n == 1 ? QStringLiteral("Page 1 of 1") : QString::asprintf("Page %d of %d", k, n),
              10}});
        canvas.SetFont(QStringLiteral("Arial"), 10);
        const double line = y + 0.4;
        canvas.PrintXY(0.75, line, QStringLiteral("Employee name: ") + FirstNameFirst(*e));
        canvas.PrintRight(7.75, line,
                          QStringLiteral("Social security number: ") + MaskSSN(e->SocSecNum));
        canvas.PenWidth = 0.01;
        canvas.Line(0.75, line + 0.08, 7.75, line + 0.08);
        PrintSections(
            canvas, line + 0.35,
            ToDateSections({e}, data.Company, spec.Element, spec.EmployeeStyle, spec.YearToDate));
    }
    if (n <= 1) return;

    canvas.NewPage();
    std::vector<const TEmployeeRec*> all;
    for (const TEmployeeRec& e : data.Employees)
        all.push_back(&e);
    const double y = PrintCentredHeader(
        canvas, {{CompanyLine(data.Company), 14}, {spec.SummaryTitle, 12}, {spec.Period, 10}});
    PrintSections(
        canvas, y + 0.45,
        ToDateSections(all, data.Company, spec.Element, spec.SummaryStyle, spec.YearToDate));
    // The count is a whole number, not an amount: it follows the sections.
    double last = 0;
    for (const TReportItem& item : canvas.CurrentPage().Items)
        if (item.Kind == TReportItemKind::Text) last = std::max(last, item.Y1);
    double at = last + 0.34;
    if (at >= 10.17) {
        canvas.NewPage();
        at = 0.5;
    }
    canvas.SetFont(QStringLiteral("Arial"), 10);
    canvas.SetFontStyle(true);
    canvas.PrintXY(1.25, at, spec.CountCaption);
    canvas.PrintRight(6.75, at, QString::asprintf("%d", n));
}

void PrintDetailedReport(TReportCanvas& canvas, const TReportData& data,
                         const TReportRequest& request) {
    TDetailedPages spec;
    spec.Element = ReportKinds::PeriodElement(request.Kind);
    spec.YearToDate = spec.Element == iYtd;
    spec.Title = ReportKinds::ReportName(request.Kind);
    spec.SummaryTitle = spec.Title + QStringLiteral(" Summary");
    spec.Period = PeriodLine(request.Description, request.ReportDate);
    spec.CountCaption = QStringLiteral("Total employees printed");
    for (const TEmployeeRec& e : data.Employees)
        if (IsReported(e, spec.Element)) spec.Counted.push_back(&e);
    PrintDetailedPages(canvas, data, spec);
}
