#include "core/reports/CurPayrollReport.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/JournalColumns.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportLayout.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

using namespace JournalColumns;

namespace {

constexpr double kBottom = 8.0; // the last line of a landscape page
constexpr double kRowSize = 7;

} // namespace

void PrintPayrollRegister(TReportCanvas& canvas, const TReportData& data,
                          const THistoryRange& range) {
    const TCompanyRec& c = data.Company;
    const QString description = range.Description.trimmed();
    const std::array<QString, 4> lines = {
        TrimText(c.Name) + u' ' + TrimText(c.TradeName), QStringLiteral("Payroll Register"),
        description.isEmpty()
            ? QStringLiteral("For the Pay Period ") + TrimText(c.PPPDateFrom[range.From]) +
                  QStringLiteral(" to ") + TrimText(c.PPPDateTo[range.To])
            : description,
        ReportLayout::PageMacroText()};
    TLayout layout;
    layout.FirstAmount = 2.85;
    layout.Leads = {{QString(), QStringLiteral("Employee name"), layout.Left, TTextAlign::Left},
                    {QStringLiteral("Pay"), QStringLiteral("Date"), 1.75, TTextAlign::Right},
                    {QStringLiteral("Check"), QStringLiteral("number"), 2.2, TTextAlign::Right}};
    auto newPage = [&] {
        PrintHeader(canvas, layout, c, lines);
        canvas.SetFont(QStringLiteral("Helvetica Narrow"), kRowSize);
        canvas.SetFontStyle(false);
    };

    std::array<double, AmountCount> totals{};
    double y = FirstRowY;
    int printed = 0;
    for (int k = range.From; k <= range.To; ++k) {
        for (const TEmployeeRec& e : data.Employees) {
            if (e.History[tdGrossWages][k] == 0) continue;
            if (printed == 0) {
                newPage();
            } else if (y >= kBottom) {
                canvas.NewPage();
                newPage();
                y = FirstRowY;
            }
            ++printed;
            canvas.PrintXY(layout.Left, y, TrimText(e.FullName).left(22));
            canvas.PrintRight(layout.Leads[1].X, y, TrimText(c.PPPPayDate[k]));
            const int check = e.PPPCheckNumber[k];
            canvas.PrintRight(layout.Leads[2].X, y,
                              check < 1 ? QStringLiteral("N/A") : QString::number(check));
            for (std::size_t i = 0; i < AmountCount; ++i) {
                const double v = e.History[Amounts()[i].Item][k];
                totals[i] += v;
                layout.PrintAmount(canvas, i, y, v);
            }
            y += RowStep;
        }
    }
    if (printed == 0)
        throw EPrintException(
            QStringLiteral("No employee was paid in these pay periods.~Nothing was printed."));
    PrintTotals(canvas, layout, y - RowStep, kRowSize, totals);
}
