#include "core/payroll/CalcEngine.h"

#include "core/storage/DataModule.h"

namespace {

// Rounds of user items and passes after the first pass: enough for amounts
// that depend on each other (a percent of net pay, a percent of gross pay
// that is itself pay) to settle.
constexpr int kUserItemRounds = 5;

// One round: the recurring amounts before the first pass, the user-item
// step before each later one.
void Round(const TCalcInput& in, int round, bool recurring) {
    if (round > 0)
        ComputeUserItems(in);
    else if (recurring)
        ApplyRecurringItems(in);
    CalculatePass(in);
}

void Run(const TCalcInput& in, bool recurring) {
    for (int round = 0; round <= kUserItemRounds; ++round)
        Round(in, round, recurring);
}

// The employee's own tables are fetched again for every pass: its first step
// already reads their allowance flags.
void RunWithLookup(TEmployeeRec& employee, const TCompanyRec& company, const TFederalRec& federal,
                   const TCalcLookup& lookup, bool recurring) {
    for (int round = 0; round <= kUserItemRounds; ++round) {
        const TStateRec& state = lookup.State(employee.WorkStateNum);
        const TCityRec& city = lookup.City(employee.CityNum);
        Round({employee, company, federal, state, city}, round, recurring);
    }
}

// Makes record number `num` of an open table file current; for any other
// number a zero record is applied, so that no stale table is, and the
// current record stays what the file holds.
template <typename Rec> const Rec& FetchRecord(TRecordSet& rs, Rec& current, int num) {
    if (rs.Active() && num >= 1 && num <= rs.LastRecord()) {
        rs.SetCurrentRecord(num);
        rs.GetRec();
        return current;
    }
    static const Rec none = [] {
        Rec rec;
        ZeroRecord(rec);
        return rec;
    }();
    return none;
}

TCalcLookup DataModuleLookup(TDataModule& dm) {
    return {[&dm](int stateNum) -> const TStateRec& {
                return FetchRecord(dm.RSState, dm.StateRec, stateNum);
            },
            [&dm](int cityNum) -> const TCityRec& {
                return FetchRecord(dm.RSCity, dm.CityRec, cityNum);
            }};
}

} // namespace

void CalculatePass(const TCalcInput& in) {
    ComputeTaxableWages(in);
    ComputeFICA(in);
    ComputeFederalTax(in);
    ComputeMedicare(in);
    ComputeFUTA(in);
    ComputeStateTax(in);
    ComputeCityTax(in);
    ComputeUnempTax(in);
    ComputeUnempLib(in);
    ComputeDisbTax(in);
    ComputeDisbLib(in);
    ComputeTotals(in);
}

void CalculateEmployee(const TCalcInput& in) {
    Run(in, true);
}

void RecalculateEmployee(const TCalcInput& in) {
    Run(in, false);
}

void CalculateEmployee(TEmployeeRec& employee, const TCompanyRec& company,
                       const TFederalRec& federal, const TCalcLookup& lookup) {
    RunWithLookup(employee, company, federal, lookup, true);
}

void RecalculateEmployee(TEmployeeRec& employee, const TCompanyRec& company,
                         const TFederalRec& federal, const TCalcLookup& lookup) {
    RunWithLookup(employee, company, federal, lookup, false);
}

void CalculateEmployee(TDataModule& dm) {
    CalculateEmployee(dm.EmployeeRec, dm.CompanyRec, dm.FederalRec, DataModuleLookup(dm));
}

void RecalculateEmployee(TDataModule& dm) {
    RecalculateEmployee(dm.EmployeeRec, dm.CompanyRec, dm.FederalRec, DataModuleLookup(dm));
}

double CapToLimit(double amount, double yearToDate, double limit) {
    const double total = amount + yearToDate;
    const double excess = total > limit ? total - limit : 0.0;
    return amount > excess ? amount - excess : 0.0;
}

int PeriodsPerYear(int frequency) {
    switch (frequency) {
    case 1:
        return 52;
    case 2:
        return 26;
    case 3:
        return 24;
    case 4:
        return 12;
    default:
        return 0;
    }
}
