#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <vector>

// The earnings and the taxes and deductions lines that the earnings
// statements and the check stubs print for one employee.
namespace Statement {

// Where a statement's figures come from: the processed pay period (element 0,
// year to date element 3 plus element 0), or one posted pay period of the
// history (year to date the sum of the pay periods up to it).
class TSource {
public:
    TSource() = default;
    explicit TSource(int payPeriod) : FPeriod(payPeriod) {}

    bool IsHistory() const { return FPeriod > 0; }
    int PayPeriod() const { return FPeriod; }

    double Cur(const TEmployeeRec& e, int item) const;
    double Ytd(const TEmployeeRec& e, int item) const;
    // Gross pay to date. The processed period adds the tips the company keeps
    // out of gross pay; the history adds up every earnings item, tips included.
    double GrossYtd(const TEmployeeRec& e, const TCompanyRec& c) const;
    int CheckNumber(const TEmployeeRec& e) const;
    // "Pay Period" first and last dates and the pay date.
    QString DateFrom(const TCompanyRec& c) const;
    QString DateTo(const TCompanyRec& c) const;
    QString PayDate(const TCompanyRec& c) const;
    // Paid in the period: gross wages, net pay or gross third-party sick pay.
    bool Paid(const TEmployeeRec& e) const;

private:
    int FPeriod = 0;
};

double Cur(const TEmployeeRec& e, int item);
double Ytd(const TEmployeeRec& e, int item);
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

std::vector<TStatementRow> EarningsRows(const TEmployeeRec& e, const TCompanyRec& c,
                                        const TSource& source = {});
std::vector<TStatementRow> DeductionRows(const TEmployeeRec& e, const TCompanyRec& c,
                                         TRowCaptions captions, const TSource& source = {});

} // namespace Statement
