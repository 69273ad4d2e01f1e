#pragma once

#include "core/data/CityRec.h"
#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/data/FederalRec.h"
#include "core/data/StateRec.h"

#include <functional>

class TDataModule;

// The payroll calculation engine: fills element 0 (the pay period being
// processed) of every money item of one employee record from its hours,
// rates, recurring amounts and withholding elections. It reads the company
// record, the federal record and the employee's own state and city records,
// writes only the employee record, keeps nothing between calls and touches no
// file; the caller posts the employee record afterwards.

// What one computation works on. State and City must be the employee's own
// records (WorkStateNum of the state file, CityNum of the city file).
struct TCalcInput {
    TEmployeeRec& Employee;
    const TCompanyRec& Company;
    const TFederalRec& Federal;
    const TStateRec& State;
    const TCityRec& City;
};

// Fetches the state record of a state number and the city record of a city
// number. A number without a record gives a zero record (no tax). The
// references must stay valid until the next call of the same function.
struct TCalcLookup {
    std::function<const TStateRec&(int stateNum)> State;
    std::function<const TCityRec&(int cityNum)> City;
};

// The automatic run: recurring amounts, one pass, then five rounds of the
// user-item step followed by a pass.
void CalculateEmployee(const TCalcInput& in);
// Manual entry: as CalculateEmployee without the recurring amounts, so that
// the amounts typed on the screen stand.
void RecalculateEmployee(const TCalcInput& in);

// The same, fetching the employee's state and city records through lookup
// before every pass (a pass reads their allowance flags in its first step).
void CalculateEmployee(TEmployeeRec& employee, const TCompanyRec& company,
                       const TFederalRec& federal, const TCalcLookup& lookup);
void RecalculateEmployee(TEmployeeRec& employee, const TCompanyRec& company,
                         const TFederalRec& federal, const TCalcLookup& lookup);

// The program-wide current records: computes dm.EmployeeRec with
// dm.CompanyRec and dm.FederalRec, making record WorkStateNum of RSState
// current in dm.StateRec and record CityNum of RSCity current in dm.CityRec
// before every pass. A number outside the open file leaves a zero record.
void CalculateEmployee(TDataModule& dm);
void RecalculateEmployee(TDataModule& dm);

// One pass: the taxable wages, the taxes in their fixed order, the totals.
void CalculatePass(const TCalcInput& in);

// --- The steps, in the order a pass runs them -------------------------------

// Element 0 of the recurring items and of the user items whose caption is set.
void ApplyRecurringItems(const TCalcInput& in);
// Earnings from hours (to cents), the group-term life cost and GrossWages.
void ComputeGrossPay(const TCalcInput& in);
// Imputed cost of group-term life insurance over $50,000, when computed
// automatically.
void ComputeGTLI(const TCalcInput& in);
// Gross pay, the retirement-plan deferrals, the cafeteria plans and the ten
// taxable-wage bases.
void ComputeTaxableWages(const TCalcInput& in);
// The five plan deferrals as percents of FedEarnings within the 2025 limits.
void ComputePlanDeferrals(const TCalcInput& in);
// The fifteen user items by their methods, rates and yearly limits.
void ComputeUserItems(const TCalcInput& in);
void ComputeFICA(const TCalcInput& in);
void ComputeFederalTax(const TCalcInput& in);
void ComputeMedicare(const TCalcInput& in);
void ComputeMedSurcharge(const TCalcInput& in);
void ComputeFUTA(const TCalcInput& in);
void ComputeStateTax(const TCalcInput& in);
void ComputeCityTax(const TCalcInput& in);
void ComputeUnempTax(const TCalcInput& in);
void ComputeUnempLib(const TCalcInput& in);
void ComputeDisbTax(const TCalcInput& in);
void ComputeDisbLib(const TCalcInput& in);
void ComputeTotals(const TCalcInput& in);

// --- Shared rules -----------------------------------------------------------

// The part of amount that keeps yearToDate + amount within limit; 0 when
// nothing is left (a limit of 0 lets nothing through).
double CapToLimit(double amount, double yearToDate, double limit);

// Pay periods per year of a Frequency: 52, 26, 24, 12; 0 for any other
// value, for which the annualised taxes are 0 and only additional amounts
// are withheld.
int PeriodsPerYear(int frequency);

// Elective deferral limit of 401(k), 403(b) and 457(b) plans in 2025 for an
// employee of this age (the year of birth subtracted from 2025).
double ElectiveDeferralLimit(int age);
// Limit of 408(k)(6) and SIMPLE IRA deferrals in 2025.
inline constexpr double kSimpleDeferralLimit = 16500.00;

// Connecticut's personal exemption and its credit factor by annual wages in
// whole dollars.
double ConnecticutExemption(int annualWages, bool married);
double ConnecticutCreditFactor(int annualWages, bool married);
