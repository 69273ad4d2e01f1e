#pragma once

#include "core/data/CompanyRec.h"

#include <QString>
#include <cstddef>
#include <vector>

#include "core/reports/ReportData.h"

class TReportCanvas;

// The reports over a range of posted pay periods, read from the pay period
// history that posting keeps.

// A range of stored pay periods, 1-based, with the optional period
// description of the register.
struct THistoryRange {
    int From = 1;
    int To = 1;
    QString Description;
};

namespace HistoryReports {

// The message that refuses a range, or empty: no period posted, a number
// outside the stored periods, a From pay date after the To pay date, or a
// description too long.
// The description may hold maxDescription characters.
QString Validate(const TCompanyRec& company, const THistoryRange& range, int maxDescription = 65);
// "For the period %s to %s": the first date of From and the last of To.
QString PeriodText(const TCompanyRec& company, const THistoryRange& range);

} // namespace HistoryReports

// Every payment of the range, one line per employee paid in a pay period,
// landscape, with the column totals at the end.
void PrintPayrollRegister(TReportCanvas& canvas, const TReportData& data,
                          const THistoryRange& range);

// The custom period payroll report: the detailed report or the journal of
// the sums over a range of pay periods. The range's description is the
// period name; both texts may be empty.
struct TCustomPeriodRequest {
    THistoryRange Range;
    QString ReportName;
    bool Journal = false;
};
constexpr int MaxCustomText = 72;
// Every employee with, in the year-to-date element, each to-date item
// summed over the pay periods of the range (the other elements zero).
TReportData RangeSums(const TReportData& data, const THistoryRange& range);
void PrintCustomPeriodReport(TReportCanvas& canvas, const TReportData& data,
                             const TCustomPeriodRequest& request);

// The employer's federal and state tax liabilities of a range, each rounded
// to the cent, so that every total is the sum of its printed lines.
struct TTaxLiabilities {
    double SocialSecurity = 0; // employees' and employer's social security tax
    double Medicare = 0;       // employees' and employer's Medicare tax
    double Withholding = 0;    // federal income tax withheld
    double Total941 = 0;
    double Futa940 = 0;
    double StateWithholding = 0;
    double StateUnemployment = 0; // employees' and employer's
    double StateDisability = 0;   // employees' and employer's
    double TotalState = 0;        // all states together
};
TTaxLiabilities TaxLiabilities(const TReportData& data, const THistoryRange& range);

// The earnings statements of one posted pay period reprinted: standard,
// condensed, or as the employee payroll journal.
enum class TPriorLayout { Standard, Condensed, Journal };
struct TPriorRequest {
    int PayPeriod = 1;
    TPriorLayout Layout = TPriorLayout::Standard;
};
// The posted pay periods whose pay date is payDate ("mm/dd/yyyy"), in
// order: more than one when a payroll was run twice for the same day.
std::vector<int> PayPeriodsOfDate(const TCompanyRec& company, const QString& payDate);
// The journal of the pay period: one line per employee paid in it.
void PrintPriorJournal(TReportCanvas& canvas, const TReportData& data, int payPeriod);

// One employee's earnings statements or journal over posted pay periods.
struct TIndividualRequest {
    std::size_t Employee = 0; // index into the data's employees
    THistoryRange Range;
    bool Journal = false;
};
// "There is no payroll data available for the period selected." when the
// employee has no net pay in any pay period of the range, else empty.
QString IndividualRefusal(const TReportData& data, const TIndividualRequest& request);
// One line per pay period of the range in which the employee was paid.
void PrintIndividualJournal(TReportCanvas& canvas, const TReportData& data,
                            const TIndividualRequest& request);
void PrintTaxLiabilityReport(TReportCanvas& canvas, const TReportData& data,
                             const THistoryRange& range);
