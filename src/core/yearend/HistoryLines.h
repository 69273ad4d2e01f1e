#pragma once

#include "core/yearend/HistorySums.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the history windows show: the lines of their four groups of amounts
// and the texts of the earnings statement of one stored period.
namespace HistoryLines {

struct TLine {
    HistorySums::TGroup Group;
    QString Name; // the item's name, or the total's ("GrossPay")
    QString Label;
    double Amount = 0;
    bool Hidden = false; // a user item without caption shows no amount
    bool Total = false;
};

// "Earnings", "Taxes and Deductions", "Employer Liabilities", "Other Payroll Data".
QString GroupCaption(HistorySums::TGroup group);

// The summed lines in their groups, each group's totals after its lines.
std::vector<TLine> OfSums(const HistorySums::TSums& sums, const TCompanyRec& company);

// One employee's amounts of stored period p (1..65) as the statement shows
// them: third-party sick pay among the earnings, and the totals as posted.
std::vector<TLine> OfStatement(const TCompanyRec& company, const TEmployeeRec& employee,
                               int period);

struct TStatementTexts {
    QStringList Company; // name, trade name (when any), address, city line
    QString PayPeriod;
    QString PayDate;
    QString CheckNumber; // empty when the employee had no check
    QString EmployeeNumber;
    QString Name;
    QString DepartmentPosition;
    QString Address;
    QString SocialSecurity;
    QString CityStateZip;
    QString MaritalStatus;
    QString Rate;
};
TStatementTexts StatementTexts(const TCompanyRec& company, const QString& companyCityLine,
                               const TEmployeeRec& employee, int period);

// "For the Period 01/01/2025 to 01/14/2025" of a range window.
QString RangePeriodText(const TCompanyRec& company, int from, int to);

} // namespace HistoryLines
