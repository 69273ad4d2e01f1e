#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <vector>

// The earnings and the taxes and deductions lines that the earnings
// statements and the check stubs print for one employee, from element 0
// (this period) and element 3 plus element 0 (year to date).
namespace Statement {

double Cur(const TEmployeeRec& e, int item);
double Ytd(const TEmployeeRec& e, int item);
// Gross pay to date, with the tips the company keeps out of gross pay.
double GrossYtd(const TEmployeeRec& e, const TCompanyRec& c);

// One line of a statement's earnings or deductions. Param names carry "%d"
// for the slot of the condensed layout; empty where the template has none.
struct TStatementRow {
    QString Caption;
    double Current = 0;
    double YearToDate = 0;
    bool ShowRate = false;
    double Rate = 0;
    bool ShowHours = false;
    double Hours = 0;
    const char* DescParam = nullptr;
    const char* RateParam = nullptr;
    const char* HoursParam = nullptr;
    const char* PayParam = nullptr;
    const char* YtdParam = nullptr;

    bool Printed() const { return Current != 0 || YearToDate != 0; }
};

// The deduction captions differ a little between the layouts.
enum class TRowCaptions { Statement, Condensed, Stub };

std::vector<TStatementRow> EarningsRows(const TEmployeeRec& e, const TCompanyRec& c);
std::vector<TStatementRow> DeductionRows(const TEmployeeRec& e, const TCompanyRec& c,
                                         TRowCaptions captions);

} // namespace Statement
