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
                        const TDetailedPages& pages) {
    const int n = int(pages.Counted.size());
    int k = 0;
    for (const TEmployeeRec* e : pages.Counted) {
        if (pages.Printed && !pages.Printed(*e)) continue;
        if (++k > 1) canvas.NewPage();
        const double y = PrintCentredHeader(
            canvas,
            {{CompanyLine(data.Company), 14},
             {pages.Title, 12},
             {pages.Period, 10},
             {n == 1 ? QStringLiteral("Page 1 of 1") : QString::asprintf("Page %d of %d", k, n),
              10}});
        canvas.SetFont(QStringLiteral("Arial"), 10);
        const double line = y + 0.4;
        canvas.PrintXY(0.75, line, QStringLiteral("Employee name: ") + FirstNameFirst(*e));
        canvas.PrintRight(7.75, line,
                          QStringLiteral("Social security number: ") + MaskSSN(e->SocSecNum));
        canvas.PenWidth = 0.01;
        canvas.Line(0.75, line + 0.08, 7.75, line + 0.08);
        PrintSections(canvas, line + 0.35,
                      ToDateSections({e}, data.Company, pages.Element, pages.EmployeeStyle,
                                     pages.YearToDate));
    }
    if (n <= 1) return;

    canvas.NewPage();
    std::vector<const TEmployeeRec*> all;
    for (const TEmployeeRec& e : data.Employees)
        all.push_back(&e);
    const double y = PrintCentredHeader(
        canvas, {{CompanyLine(data.Company), 14}, {pages.SummaryTitle, 12}, {pages.Period, 10}});
    PrintSections(
        canvas, y + 0.45,
        ToDateSections(all, data.Company, pages.Element, pages.SummaryStyle, pages.YearToDate));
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
    canvas.PrintXY(1.25, at, pages.CountCaption);
    canvas.PrintRight(6.75, at, QString::asprintf("%d", n));
}

void PrintDetailedReport(TReportCanvas& canvas, const TReportData& data,
                         const TReportRequest& request) {
    TDetailedPages pages;
    pages.Element = ReportKinds::PeriodElement(request.Kind);
    pages.YearToDate = pages.Element == iYtd;
    pages.Title = ReportKinds::ReportName(request.Kind);
    pages.SummaryTitle = pages.Title + QStringLiteral(" Summary");
    pages.Period = PeriodLine(request.Description, request.ReportDate);
    pages.CountCaption = QStringLiteral("Total employees printed");
    for (const TEmployeeRec& e : data.Employees)
        if (IsReported(e, pages.Element)) pages.Counted.push_back(&e);
    PrintDetailedPages(canvas, data, pages);
}
