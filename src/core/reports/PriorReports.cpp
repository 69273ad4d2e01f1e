#include "core/reports/CurPayrollReport.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/JournalColumns.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportLayout.h"
#include "core/reports/StatementRows.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

using namespace JournalColumns;

namespace {

QString CompanyLine(const TCompanyRec& c) {
    return TrimText(c.Name) + u' ' + TrimText(c.TradeName);
}

} // namespace

std::vector<int> PayPeriodsOfDate(const TCompanyRec& company, const QString& payDate) {
    std::vector<int> periods;
    const QDate wanted = ParseMDY(payDate.trimmed());
    if (!wanted.isValid()) return periods;
    for (int k = 1; k <= company.PayPeriodCount && k <= MaxPayPeriods; ++k)
        if (ParseMDY(TrimText(company.PPPPayDate[k])) == wanted) periods.push_back(k);
    return periods;
}

void PrintPriorJournal(TReportCanvas& canvas, const TReportData& data, int payPeriod) {
    const TCompanyRec& c = data.Company;
    TReportData period = RangeSums(data, {payPeriod, payPeriod, {}});
    for (TEmployeeRec& e : period.Employees)
        e.CheckNumber = e.PPPCheckNumber[payPeriod];
    TJournal journal;
    journal.Lines = {CompanyLine(c), QStringLiteral("Employee Payroll Journal"),
                     QStringLiteral("For the Pay Period: ") + TrimText(c.PPPDateFrom[payPeriod]) +
                         QStringLiteral(" to ") + TrimText(c.PPPDateTo[payPeriod]) +
                         QStringLiteral(", Pay Date: ") + TrimText(c.PPPPayDate[payPeriod]),
                     ReportLayout::PageMacroText()};
    journal.CheckNumbers = true;
    journal.PriorCaptions = true;
    journal.Element = iYtd;
    journal.RowSize = 8;
    PrintJournal(canvas, period, journal);
}

QString IndividualRefusal(const TReportData& data, const TIndividualRequest& request) {
    const TEmployeeRec& e = data.Employees.at(request.Employee);
    for (int k = request.Range.From; k <= request.Range.To; ++k)
        if (e.History[tdNetPay][k] != 0) return {};
    return QStringLiteral("There is no payroll data available for the period selected.");
}

void PrintIndividualJournal(TReportCanvas& canvas, const TReportData& data,
                            const TIndividualRequest& request) {
    const TCompanyRec& c = data.Company;
    const TEmployeeRec& e = data.Employees.at(request.Employee);
    TLayout layout;
    layout.Leads = {
        {QStringLiteral("Pay"), QStringLiteral("Period"), layout.Left, TTextAlign::Left},
        {QStringLiteral("Pay"), QStringLiteral("Date"), 2.2, TTextAlign::Right}};
    std::vector<TLine> lines;
    for (int k = request.Range.From; k <= request.Range.To; ++k) {
        const Statement::TSource source(k);
        if (!source.Paid(e)) continue;
        TLine line;
        line.Leads = {source.DateFrom(c) + QStringLiteral("  to  ") + source.DateTo(c),
                      source.PayDate(c)};
        for (std::size_t i = 0; i < AmountCount; ++i)
            line.Amounts[i] = source.Cur(e, Amounts()[i].Item);
        lines.push_back(std::move(line));
    }
    if (lines.empty())
        throw EPrintException(
            QStringLiteral("There is no payroll data available for the period selected."));
    const std::array<QString, 4> heading = {
        CompanyLine(c), QStringLiteral("Employee Payroll Journal"),
        QStringLiteral("Employee: ") + TrimText(e.FullName), ReportLayout::PageMacroText()};
    PrintLines(canvas, layout, c, heading, lines, 8);
}
