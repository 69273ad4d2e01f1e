#include "core/yearend/HistorySums.h"

#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

#include <algorithm>

namespace HistorySums {

const std::array<TLine, LineCount>& Lines() {
    static const std::array<TLine, LineCount> lines{{
        {grEarnings, "Regular Earnings", tdWages, 0},
        {grEarnings, "Over Time Pay", tdOverTimePay, 0},
        {grEarnings, "Holiday Pay", tdHolidayPay, 0},
        {grEarnings, "Vacation Pay", tdVacationPay, 0},
        {grEarnings, "Sick Pay", tdSickPay, 0},
        {grEarnings, "Other Wages", tdOtherTimePay, 0},
        {grEarnings, "Bonus", tdBonus, 0},
        {grEarnings, "Tips", tdTips, 0},
        {grEarnings, "Dep. Care Benefits", tdDepCareBen, 0},
        {grEarnings, "Fringe Benefits", tdFringeBen, 0},
        {grEarnings, "", tdUserPay1, 1},
        {grEarnings, "", tdUserPay2, 2},
        {grEarnings, "", tdUserPay3, 3},
        {grEarnings, "", tdUserPay4, 4},
        {grEarnings, "", tdUserPay5, 5},

        {grDeductions, "F.I.C.A. Tax", tdFICATax, 0},
        {grDeductions, "Federal Income Tax", tdFederalTax, 0},
        {grDeductions, "Medicare Tax", tdMedicareTax, 0},
        {grDeductions, "State Income Tax", tdStateTax, 0},
        {grDeductions, "City Income Tax", tdCityTax, 0},
        {grDeductions, "State Unemp. Tax", tdUnempTax, 0},
        {grDeductions, "State Disability Tax", tdDisbTax, 0},
        {grDeductions, "Health Ins. Premiums", tdHealthIns, 0},
        {grDeductions, "401(k) Plan", tdPlan401k, 0},
        {grDeductions, "403(b) Plan", tdPlan403b, 0},
        {grDeductions, "408(k)(6) Plan", tdPlan408k6, 0},
        {grDeductions, "457(b) Plan", tdPlan457b, 0},
        {grDeductions, "I.R.A. Simple Plan", tdIRASimple, 0},
        {grDeductions, "Non Qualified Plan", tdNonQualPlan, 0},
        {grDeductions, "", tdUserDeduct1, 1},
        {grDeductions, "", tdUserDeduct2, 2},
        {grDeductions, "", tdUserDeduct3, 3},
        {grDeductions, "", tdUserDeduct4, 4},
        {grDeductions, "", tdUserDeduct5, 5},

        {grLiabilities, "F.I.C.A. Tax", tdFICALib, 0},
        {grLiabilities, "Medicare Tax", tdMedicareLib, 0},
        {grLiabilities, "F.U.T.A. Tax", tdFUTALib, 0},
        {grLiabilities, "State Unemp. Tax", tdUnempLib, 0},
        {grLiabilities, "State Disability Tax", tdDisbLib, 0},
        {grLiabilities, "", tdUserLib1, 1},
        {grLiabilities, "", tdUserLib2, 2},
        {grLiabilities, "", tdUserLib3, 3},
        {grLiabilities, "", tdUserLib4, 4},
        {grLiabilities, "", tdUserLib5, 5},

        {grOther, "Allocated Tips", tdAllocatedTip, 0},
        {grOther, "Life Ins. Over 50K", tdGTLIAmount, 0},
        {grOther, "Regular Hours Paid", tdHoursPaid, 0},
        {grOther, "Regular Days Paid", tdDaysPaid, 0},
        {grOther, "Over Time Paid", tdOverTimePaid, 0},
        {grOther, "Holiday Time Paid", tdHolidayPaid, 0},
        {grOther, "Vacation Time Paid", tdVacationPaid, 0},
        {grOther, "Sick Time Paid", tdSickTimePaid, 0},
        {grOther, "Other Time Paid", tdOtherTimePaid, 0},
        {grOther, "Sec 125/127 Plan", tdCafePlan, 0},
        {grOther, "Federal Earnings", tdFedEarnings, 0},
        {grOther, "Soc. Sec. Earnings", tdFICAEarnings, 0},
        {grOther, "Medicare Earnings", tdMedEarnings, 0},
        {grOther, "Fed. Unemp. Earnings", tdFUTAEarnings, 0},
        {grOther, "State Earnings", tdStateEarning, 0},
        {grOther, "City Earnings", tdCityEarnings, 0},
        {grOther, "Gross Third-Party Sick Pay", tdTPSPGross, 0},
        {grOther, "Taxable Third-Party Sick Pay", tdTPSPTaxable, 0},
        {grOther, "State Unemp. Earnings", tdUnempEarning, 0},
        {grOther, "State Disb. Earnings", tdDisbEarnings, 0},
    }};
    return lines;
}

namespace {

QString UserCaption(const TLine& line, const TCompanyRec& company) {
    switch (line.Group) {
    case grEarnings:
        return company.UserEarnings[line.UserItem];
    case grDeductions:
        return company.UserDeduct[line.UserItem];
    case grLiabilities:
        return company.UserLib[line.UserItem];
    default:
        return {};
    }
}

bool ValidPeriod(int period) {
    return period >= 1 && period <= MaxPayPeriods;
}

} // namespace

QString CaptionOf(const TLine& line, const TCompanyRec& company) {
    if (line.UserItem == 0) return QString::fromLatin1(line.Label);
    return TrimText(UserCaption(line, company));
}

bool IsHidden(const TLine& line, const TCompanyRec& company) {
    return line.UserItem != 0 && IsBlank(UserCaption(line, company));
}

void TSums::Add(const TEmployeeRec& employee, int period) {
    if (!ValidPeriod(period)) return;
    for (int i = 0; i < LineCount; ++i)
        Amount[std::size_t(i)] += employee.History[Lines()[std::size_t(i)].Item][period];
}

void TSums::ComputeTotals() {
    GrossPay = TotalDeductions = TotalLiabilities = 0;
    for (int i = 0; i < LineCount; ++i) {
        const double amount = Amount[std::size_t(i)];
        switch (Lines()[std::size_t(i)].Group) {
        case grEarnings:
            GrossPay += amount;
            break;
        case grDeductions:
            TotalDeductions += amount;
            break;
        case grLiabilities:
            TotalLiabilities += amount;
            break;
        case grOther:
            break;
        }
    }
    NetPay = GrossPay - TotalDeductions;
}

TSums PeriodSummary(const TDataModule& dm, int period) {
    TSums sums;
    {
        TWaitCursor wait;
        ForEachEmployee(dm, [&](const TEmployeeRec& e) { sums.Add(e, period); });
    }
    sums.ComputeTotals();
    return sums;
}

TSums EmployeeRange(const TEmployeeRec& employee, int from, int to) {
    TSums sums;
    for (int q = std::max(from, 1); q <= std::min(to, MaxPayPeriods); ++q)
        sums.Add(employee, q);
    sums.ComputeTotals();
    return sums;
}

QString RangeReportName(int from, int to, int payPeriodCount) {
    if (from == 1 && to == 1) return QStringLiteral("Initial Earnings Report");
    if (from == payPeriodCount && to == payPeriodCount)
        return QStringLiteral("Last Earnings Report");
    if (from == 1 && to == payPeriodCount) return QStringLiteral("Year-to-Date Earnings Report");
    return QStringLiteral("Periodic Earnings Report");
}

QString PeriodEntry(const TCompanyRec& company, int period) {
    if (!ValidPeriod(period)) return {};
    return QStringLiteral("%1 (%2)").arg(company.PPPPayDate[period].Str()).arg(period);
}

void CheckRange(const TCompanyRec& company, int from, int to) {
    const QDate fromDate = ParseMDY(PeriodEntry(company, from).left(10));
    const QDate toDate = ParseMDY(PeriodEntry(company, to).left(10));
    if (fromDate.isValid() && toDate.isValid() && toDate < fromDate)
        throw EFieldException(
            TildeToLineBreak(QStringLiteral("The pay date from cannot be~greater than the pay "
                                            "date to.")),
            QStringLiteral("CbxPayDateFrom"));
}

} // namespace HistorySums
