#include "core/reports/DetailedPages.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/JournalColumns.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportLayout.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

#include <algorithm>

namespace {

bool PaidInRange(const TEmployeeRec& e, const THistoryRange& range) {
    for (int k = range.From; k <= range.To; ++k)
        if (e.History[tdGrossWages][k] != 0 || e.History[tdNetPay][k] != 0 ||
            e.History[tdTPSPGross][k] != 0)
            return true;
    return false;
}

// Total earnings and net amount of an employee's sums, added up from the
// rows the page prints.
bool HasEarningsOrNet(const TEmployeeRec& e, const TCompanyRec& c) {
    double earnings = 0, deductions = 0;
    for (int item :
         {tdWages, tdOverTimePay, tdHolidayPay, tdVacationPay, tdSickPay, tdOtherTimePay, tdBonus,
          tdDepCareBen, tdFringeBen, tdUserPay1, tdUserPay2, tdUserPay3, tdUserPay4, tdUserPay5})
        earnings += e.ToDate(item, iYtd);
    if (c.IncludeTips) earnings += e.ToDate(tdTips, iYtd);
    for (int item : {tdFICATax, tdFederalTax, tdMedicareTax, tdStateTax, tdCityTax, tdUnempTax,
                     tdDisbTax, tdHealthIns, tdPensionPlans, tdUserDeduct1, tdUserDeduct2,
                     tdUserDeduct3, tdUserDeduct4, tdUserDeduct5})
        deductions += e.ToDate(item, iYtd);
    return earnings != 0 || earnings - deductions != 0;
}

} // namespace

TReportData RangeSums(const TReportData& data, const THistoryRange& range) {
    TReportData sums = data;
    for (TEmployeeRec& e : sums.Employees)
        for (int item = 0; item < tdItemCount; ++item) {
            double total = 0;
            for (int k = range.From; k <= range.To; ++k)
                total += e.History[item][k];
            for (int element : {iCur, iMtd, iQtd})
                e.ToDate(item, element) = 0;
            e.ToDate(item, iYtd) = total;
        }
    return sums;
}

void PrintCustomPeriodReport(TReportCanvas& canvas, const TReportData& data,
                             const TCustomPeriodRequest& request) {
    const TCompanyRec& c = data.Company;
    const THistoryRange& range = request.Range;
    if (std::none_of(data.Employees.begin(), data.Employees.end(),
                     [&](const TEmployeeRec& e) { return PaidInRange(e, range); }))
        throw EPrintException(
            QStringLiteral("No employee was paid in these pay periods.~Nothing was printed."));
    const TReportData sums = RangeSums(data, range);
    const QString name = request.ReportName.trimmed();
    const QString period = range.Description.trimmed();
    const QString from = TrimText(c.PPPDateFrom[range.From]);
    const QString to = TrimText(c.PPPDateTo[range.To]);

    if (request.Journal) {
        JournalColumns::TJournal journal;
        journal.Lines = {
            TrimText(c.Name) + u' ' + TrimText(c.TradeName),
            name.isEmpty() ? QStringLiteral("Custom Period Payroll Journal") : name,
            period.isEmpty() ? QStringLiteral("For the Pay Period %1 to %2").arg(from, to) : period,
            ReportLayout::PageMacroText()};
        journal.Element = iYtd;
        JournalColumns::PrintJournal(canvas, sums, journal);
        return;
    }
    TDetailedPages pages;
    pages.Title = name.isEmpty() ? QStringLiteral("Custom Period Payroll Report") : name;
    pages.Period =
        period.isEmpty() ? QStringLiteral("For the period %1 to %2").arg(from, to) : period;
    pages.SummaryTitle = QStringLiteral("Custom Period Payroll Report Summary");
    pages.CountCaption = QStringLiteral("Total Employees Printed");
    pages.Element = iYtd;
    pages.EmployeeStyle = TSectionStyle::CustomEmployee;
    pages.SummaryStyle = TSectionStyle::CustomSummary;
    for (std::size_t i = 0; i < data.Employees.size(); ++i)
        if (PaidInRange(data.Employees[i], range)) pages.Counted.push_back(&sums.Employees[i]);
    pages.Printed = [&c](const TEmployeeRec& e) { return HasEarningsOrNet(e, c); };
    PrintDetailedPages(canvas, sums, pages);
}
