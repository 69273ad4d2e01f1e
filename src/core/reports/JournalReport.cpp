#include "core/reports/CurPayrollReport.h"
#include "core/reports/JournalColumns.h"
#include "core/reports/PeriodReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportLayout.h"
#include "core/reports/ToDateSections.h"
#include "core/util/Text.h"

using namespace JournalColumns;

namespace {

constexpr int kRowsPerPage = 48;

} // namespace

void JournalColumns::PrintJournal(TReportCanvas& canvas, const TReportData& data,
                                  const TJournal& journal) {
    const TCompanyRec& c = data.Company;
    TLayout layout;
    layout.Leads = {{QString(), QStringLiteral("Employee name"), layout.Left, TTextAlign::Left},
                    {journal.CheckNumbers ? QStringLiteral("Check") : QStringLiteral("Soc. Sec."),
                     QStringLiteral("number"), 2.3, TTextAlign::Right}};
    std::array<double, AmountCount> totals{};

    auto newPage = [&] {
        PrintHeader(canvas, layout, c, journal.Lines);
        canvas.SetFont(QStringLiteral("Helvetica Narrow"), journal.RowSize);
        canvas.SetFontStyle(false);
    };
    newPage();
    int row = 0;
    double y = FirstRowY;
    for (const TEmployeeRec& e : data.Employees) {
        if (!IsReported(e, journal.Element)) continue;
        canvas.PrintXY(layout.Left, y, TrimText(e.FullName));
        QString id;
        if (journal.CheckNumbers)
            id = e.CheckNumber < 1 ? QStringLiteral("N/A") : QString::number(e.CheckNumber);
        else
            id = QStringLiteral("***") + TrimText(e.SocSecNum).right(4);
        canvas.PrintRight(layout.Leads[1].X, y, id);
        for (std::size_t i = 0; i < AmountCount; ++i) {
            const double v = e.ToDate(Amounts()[i].Item, journal.Element);
            totals[i] += v;
            canvas.PrintRight(layout.AmountX(i), y, FormatAmount(v));
        }
        y += RowStep;
        if (++row % kRowsPerPage == 0) {
            canvas.NewPage();
            newPage();
            y = FirstRowY;
        }
    }
    PrintTotals(canvas, layout, y - RowStep, journal.RowSize, totals);
}

void PrintJournalReport(TReportCanvas& canvas, const TReportData& data,
                        const TReportRequest& request) {
    const TCompanyRec& c = data.Company;
    const bool current = request.Kind == rkJournal;
    TJournal journal;
    journal.Lines = {TrimText(c.Name) + u' ' + TrimText(c.TradeName),
                     ReportKinds::ReportName(request.Kind),
                     current ? QStringLiteral("For the Pay Period: ") + TrimText(c.PayDateFrom) +
                                   QStringLiteral(" to ") + TrimText(c.PayDateTo) +
                                   QStringLiteral(", Pay Date: ") + TrimText(c.PayDate)
                             : ReportLayout::PeriodLine(request.Description, request.ReportDate),
                     ReportLayout::PageMacroText()};
    journal.CheckNumbers = current;
    journal.Element = ReportKinds::PeriodElement(request.Kind);
    journal.RowSize = current ? 8 : 7;
    PrintJournal(canvas, data, journal);
}
