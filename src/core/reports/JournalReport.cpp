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

void JournalColumns::PrintLines(TReportCanvas& canvas, const TLayout& layout,
                                const TCompanyRec& company, const std::array<QString, 4>& heading,
                                const std::vector<TLine>& lines, double rowSize) {
    std::array<double, AmountCount> totals{};
    auto newPage = [&] {
        PrintHeader(canvas, layout, company, heading);
        canvas.SetFont(QStringLiteral("Helvetica Narrow"), rowSize);
        canvas.SetFontStyle(false);
    };
    newPage();
    int row = 0;
    double y = FirstRowY;
    for (const TLine& line : lines) {
        for (std::size_t i = 0; i < line.Leads.size() && i < layout.Leads.size(); ++i)
            canvas.TextAt(layout.Leads[i].X, y, line.Leads[i], layout.Leads[i].Align);
        for (std::size_t i = 0; i < AmountCount; ++i) {
            totals[i] += line.Amounts[i];
            layout.PrintAmount(canvas, i, y, line.Amounts[i]);
        }
        y += RowStep;
        if (++row % kRowsPerPage == 0) {
            canvas.NewPage();
            newPage();
            y = FirstRowY;
        }
    }
    PrintTotals(canvas, layout, y - RowStep, rowSize, totals);
}

void JournalColumns::PrintJournal(TReportCanvas& canvas, const TReportData& data,
                                  const TJournal& journal) {
    TLayout layout;
    layout.PriorCaptions = journal.PriorCaptions;
    layout.Leads = {
        {QString(),
         journal.PriorCaptions ? QStringLiteral("Employee Name") : QStringLiteral("Employee name"),
         layout.Left, TTextAlign::Left},
        {journal.CheckNumbers ? QStringLiteral("Check") : QStringLiteral("Soc. Sec."),
         QStringLiteral("number"), 2.3, TTextAlign::Right}};
    std::vector<TLine> lines;
    for (const TEmployeeRec& e : data.Employees) {
        if (!IsReported(e, journal.Element)) continue;
        TLine line;
        QString id;
        if (journal.CheckNumbers)
            id = e.CheckNumber < 1 ? QStringLiteral("N/A") : QString::number(e.CheckNumber);
        else
            id = QStringLiteral("***") + TrimText(e.SocSecNum).right(4);
        line.Leads = {TrimText(e.FullName), id};
        for (std::size_t i = 0; i < AmountCount; ++i)
            line.Amounts[i] = e.ToDate(Amounts()[i].Item, journal.Element);
        lines.push_back(std::move(line));
    }
    PrintLines(canvas, layout, data.Company, journal.Lines, lines, journal.RowSize);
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
