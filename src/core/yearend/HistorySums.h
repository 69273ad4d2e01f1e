#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <array>

class TDataModule;

// The sums over the pay period history that posting keeps: one period over
// all employees (the payroll summary) and one employee over a range of
// periods (the earnings reports of other periods).
namespace HistorySums {

enum TGroup { grEarnings, grDeductions, grLiabilities, grOther };

struct TLine {
    TGroup Group;
    const char* Label; // the fixed label; empty for a user item
    TToDateItem Item;
    int UserItem; // 1..5 of the group's user captions, 0 for a fixed line
};

// The 64 lines in window order: 15 earnings, 19 deductions, 10 liabilities,
// 20 other.
constexpr int LineCount = 64;
const std::array<TLine, LineCount>& Lines();

// The text of a line: the fixed label, or the company's caption of the user
// item, trimmed (blank when the caption is blank).
QString CaptionOf(const TLine& line, const TCompanyRec& company);
// A user line whose caption is blank shows no amount (it still counts in
// the totals).
bool IsHidden(const TLine& line, const TCompanyRec& company);

struct TSums {
    std::array<double, LineCount> Amount{};
    double GrossPay = 0;        // the 15 earnings lines
    double TotalDeductions = 0; // the 19 deduction lines
    double NetPay = 0;
    double TotalLiabilities = 0; // the 10 liability lines

    void Add(const TEmployeeRec& employee, int period);
    void ComputeTotals();
};

// Period p (1..65) over every employee record of the open set, in file
// order.
TSums PeriodSummary(const TDataModule& dm, int period);

// Periods from..to (1..65) of one employee; all 0 when from > to.
TSums EmployeeRange(const TEmployeeRec& employee, int from, int to);

// "Initial", "Last", "Year-to-Date" or "Periodic Earnings Report".
QString RangeReportName(int from, int to, int payPeriodCount);

// The list entry of a stored period: "%s (%d)" with its pay date.
QString PeriodEntry(const TCompanyRec& company, int period);

// A range change in the window: raises EFieldException "The pay date from
// cannot be~greater than the pay date to." when the To entry's date is
// earlier than the From entry's (first 10 characters of each).
void CheckRange(const TCompanyRec& company, int from, int to);

} // namespace HistorySums
