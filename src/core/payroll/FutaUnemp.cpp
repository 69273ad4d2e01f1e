#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

namespace {

// New Jersey's 2025 yearly maxima of the employee contributions: the rates
// are made of several funds, so the rounded product of the combined rate and
// the wage base is not the published amount.
constexpr double kNJUnempMax = 184.03;
constexpr double kNJDisbMax = 926.24;

struct TEmployeeTax {
    bool Exempt;
    int BaseItem, TaxItem;
    double Rate, Limit, NJMax;
};

void ComputeEmployeeTax(TEmployeeRec& e, const TEmployeeTax& t) {
    if (t.Exempt) Cur(e, t.BaseItem) = 0;
    const double cur = Cur(e, t.BaseItem);
    if (cur == 0) {
        Cur(e, t.TaxItem) = 0;
        return;
    }
    const double ytd = Ytd(e, t.BaseItem);
    const double total = cur + ytd;
    const double base = WageLimitCut(cur, ytd, t.Limit);
    Cur(e, t.BaseItem) = base;
    double tax = base > 0 ? RoundCents(base * t.Rate / 100) : 0.0;
    static const int nj = StateNumber("NJ");
    const double yearlyMax = e.WorkStateNum == nj ? t.NJMax : RoundCents(t.Limit * t.Rate / 100);
    // Without a wage base there is no maximum to reach.
    const double ytdTax = Ytd(e, t.TaxItem);
    if (t.Limit > 0 && total >= t.Limit && tax + ytdTax != yearlyMax)
        tax = RoundCents(yearlyMax - ytdTax);
    Cur(e, t.TaxItem) = tax;
}

struct TEmployerTax {
    bool Exempt;
    int BaseItem, LibItem;
    const TArrayOf<double, 1, 54>& Rates;
    const TArrayOf<double, 1, 54>& Limits;
};

void ComputeEmployerTax(TEmployeeRec& e, const TEmployerTax& t) {
    if (t.Exempt) Cur(e, t.BaseItem) = 0;
    const double cur = Cur(e, t.BaseItem);
    if (cur == 0) {
        Cur(e, t.LibItem) = 0;
        return;
    }
    // The employer's rates are kept by the position of the work state code;
    // a code outside the table has no rate and no wage base.
    const int stateNum = StateNumberOf(e.WorkState);
    const double rate = stateNum > 0 ? t.Rates[stateNum] : 0.0;
    const double limit = stateNum > 0 ? t.Limits[stateNum] : 0.0;
    const double base = WageLimitCut(cur, Ytd(e, t.BaseItem), limit);
    Cur(e, t.BaseItem) = base;
    Cur(e, t.LibItem) = base > 0 ? RoundCents(rate / 100 * base) : 0.0;
}

} // namespace

void ComputeFUTA(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TFederalRec& f = in.Federal;
    if (e.FUTAExempt) Cur(e, tdFUTAEarnings) = 0;
    const double cur = Cur(e, tdFUTAEarnings);
    if (cur == 0) {
        Cur(e, tdFUTALib) = 0;
        return;
    }
    const double ytd = Ytd(e, tdFUTAEarnings);
    const double base = WageLimitCut(cur, ytd, f.MaxFUTAWages);
    Cur(e, tdFUTAEarnings) = base;
    double lib = base > 0 ? RoundCents(base * f.FUTARate / 100) : 0.0;
    const double ytdLib = Ytd(e, tdFUTALib);
    if (f.MaxFUTAWages > 0 && base + ytd >= f.MaxFUTAWages && lib + ytdLib != f.MaxFUTATax)
        lib = RoundCents(f.MaxFUTATax - ytdLib);
    Cur(e, tdFUTALib) = lib;
}

void ComputeUnempTax(const TCalcInput& in) {
    ComputeEmployeeTax(in.Employee, {in.Employee.UnempExempt, tdUnempEarning, tdUnempTax,
                                     in.State.UnempTaxRate, in.State.UnempMaxWage, kNJUnempMax});
}

void ComputeDisbTax(const TCalcInput& in) {
    ComputeEmployeeTax(in.Employee, {in.Employee.DisbExempt, tdDisbEarnings, tdDisbTax,
                                     in.State.DisbTaxRate, in.State.DisbMaxWage, kNJDisbMax});
}

void ComputeUnempLib(const TCalcInput& in) {
    ComputeEmployerTax(in.Employee, {in.Employee.UnempExempt, tdUICompWages, tdUnempLib,
                                     in.Company.UnempTaxRate, in.Company.UnempMaxWage});
}

void ComputeDisbLib(const TCalcInput& in) {
    ComputeEmployerTax(in.Employee, {in.Employee.DisbExempt, tdDICompWages, tdDisbLib,
                                     in.Company.DisbTaxRate, in.Company.DisbMaxWage});
}
