#include "core/reports/PeriodReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ToDateSections.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

using namespace ReportLayout;

namespace {

QString CompanyLine(const TCompanyRec& c) {
    return (TrimText(c.Name) + u' ' + TrimText(c.TradeName)).trimmed();
}

} // namespace

void PrintDetailedReport(TReportCanvas& canvas, const TReportData& data,
                         const TReportRequest& request) {
    const int element = ReportKinds::PeriodElement(request.Kind);
    const bool ytd = element == iYtd;
    const QString name = ReportKinds::ReportName(request.Kind);
    const QString period = PeriodLine(request.Description, request.ReportDate);
    std::vector<const TEmployeeRec*> reported;
    for (const TEmployeeRec& e : data.Employees)
        if (IsReported(e, element)) reported.push_back(&e);
    const int n = int(reported.size());

    for (int k = 1; k <= n; ++k) {
        if (k > 1) canvas.NewPage();
        const TEmployeeRec& e = *reported[std::size_t(k - 1)];
        const double y = PrintCentredHeader(
            canvas,
            {{CompanyLine(data.Company), 14},
             {name, 12},
             {period, 10},
             {n == 1 ? QStringLiteral("Page 1 of 1") : QString::asprintf("Page %d of %d", k, n),
              10}});
        canvas.SetFont(QStringLiteral("Arial"), 10);
        const double line = y + 0.4;
        canvas.PrintXY(0.75, line, QStringLiteral("Employee name: ") + FirstNameFirst(e));
        canvas.PrintRight(7.75, line,
                          QStringLiteral("Social security number: ") + MaskSSN(e.SocSecNum));
        canvas.PenWidth = 0.01;
        canvas.Line(0.75, line + 0.08, 7.75, line + 0.08);
        PrintSections(canvas, line + 0.35,
                      ToDateSections({&e}, data.Company, element, TSectionStyle::Employee, ytd));
    }
    if (n <= 1) return;

    canvas.NewPage();
    std::vector<const TEmployeeRec*> all;
    for (const TEmployeeRec& e : data.Employees)
        all.push_back(&e);
    const double y = PrintCentredHeader(
        canvas,
        {{CompanyLine(data.Company), 14}, {name + QStringLiteral(" Summary"), 12}, {period, 10}});
    PrintSections(canvas, y + 0.45,
                  ToDateSections(all, data.Company, element, TSectionStyle::Summary, ytd));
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
    canvas.PrintXY(1.25, at, QStringLiteral("Total employees printed"));
    canvas.PrintRight(6.75, at, QString::asprintf("%d", n));
}
