#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

#include "core/util/Numbers.h"

#include <algorithm>

using namespace CalcSupport;

namespace {

// Limits on the federal withholding a state lets its employees subtract.
constexpr double kMissouriFederalCap = 5000.00;
// Oregon's 2025 maximum: 8,500 a year (Oregon Withholding Tax Formulas,
// effective January 1, 2025, as reported in USDA National Finance Center
// bulletin NFC-25-1743009231, April 29, 2025: "increased from a maximum of
// $8,250 to $8,500"). Oregon's phase-out of the subtraction at high wages is
// not applied.
constexpr double kOregonFederalCap = 8500.00;

// Connecticut's personal exemption: the full amount up to a wage level,
// then 1,000 less for every 1,000 (or part of it) above it.
struct TCTExemption {
    int FullUpTo;
    double Amount;
};
constexpr TCTExemption kCTExemptionSingle = {24000, 12000.00};
constexpr TCTExemption kCTExemptionMarried = {38000, 19000.00};

// Connecticut's personal credit: the tax is multiplied by the factor of the
// first row whose upper bound the annual wages do not exceed; above the last
// row the factor is 1.
struct TCTCredit {
    int UpTo;
    double Factor;
};
constexpr TCTCredit kCTCreditSingle[] = {
    {12000, 0.00}, {15000, 0.25}, {15500, 0.30}, {16000, 0.35}, {16500, 0.40}, {17000, 0.45},
    {17500, 0.50}, {18000, 0.55}, {18500, 0.60}, {20000, 0.65}, {20500, 0.70}, {21000, 0.75},
    {21500, 0.80}, {25000, 0.85}, {25500, 0.86}, {26000, 0.87}, {26500, 0.88}, {27000, 0.89},
    {48000, 0.90}, {48500, 0.91}, {49000, 0.92}, {49500, 0.93}, {50000, 0.94}, {50500, 0.95},
    {51000, 0.96}, {51500, 0.97}, {52000, 0.98}, {52500, 0.99},
};
constexpr TCTCredit kCTCreditMarried[] = {
    {19000, 0.00}, {24000, 0.25}, {24500, 0.30}, {25000, 0.35}, {25500, 0.40}, {26000, 0.45},
    {26500, 0.50}, {27000, 0.55}, {27500, 0.60}, {34000, 0.65}, {34500, 0.70}, {35000, 0.75},
    {35500, 0.80}, {44000, 0.85}, {44500, 0.86}, {45000, 0.87}, {45500, 0.88}, {46000, 0.89},
    {74000, 0.90}, {74500, 0.91}, {75000, 0.92}, {75500, 0.93}, {76000, 0.94}, {76500, 0.95},
    {77000, 0.96}, {77500, 0.97}, {78000, 0.98}, {78500, 0.99},
};

// Standard deduction: a percent of the annual wages within a minimum and a
// maximum. The minimum wins before the maximum is looked at, and a maximum
// of 0 is a maximum: a percent with no maximum deducts nothing.
double StdDeduction(double annual, double percent, double minimum, double maximum) {
    double d = percent > 0 ? annual * percent / 100 : 0.0;
    if (minimum > d)
        d = minimum;
    else if (d > maximum)
        d = maximum;
    return d;
}

// Tax of the first row with over < taxable <= butNotOver; none matches: 0.
template <int Rows>
double BracketTax(double taxable, const TArrayOf<double, 1, Rows>& over,
                  const TArrayOf<double, 1, Rows>& butNotOver,
                  const TArrayOf<double, 1, Rows>& amount, const TArrayOf<double, 1, Rows>& rate) {
    if (taxable < 0.01) return 0.0;
    for (int r = 1; r <= Rows; ++r)
        if (over[r] < taxable && taxable <= butNotOver[r])
            return (taxable - over[r]) * rate[r] / 100 + amount[r];
    return 0.0;
}

// New Jersey withholds from a head of household (status 4 of Form NJ-W4) by
// its rate table B, which is the married table (NJ-WT); only the table
// follows that status.
bool NewJerseyHeadOfHousehold(const TEmployeeRec& e, const TStateRec& s) {
    return e.HOH && IsStateCode(s.StateCode, "NJ");
}

// The computed withholding never goes below 0, so that unused credits do
// not eat into the additional amount the employee asked for.
double WithAdditional(double tax, double additional) {
    return std::max(std::max(tax, 0.0) + additional, 0.0);
}

} // namespace

double ConnecticutExemption(int annualWages, bool married) {
    const TCTExemption& x = married ? kCTExemptionMarried : kCTExemptionSingle;
    if (annualWages <= x.FullUpTo) return x.Amount;
    const int steps = (annualWages - x.FullUpTo + 999) / 1000;
    return std::max(x.Amount - 1000.0 * steps, 0.0);
}

double ConnecticutCreditFactor(int annualWages, bool married) {
    const auto& table = married ? kCTCreditMarried : kCTCreditSingle;
    for (const TCTCredit& row : table)
        if (annualWages <= row.UpTo) return row.Factor;
    return 1.0;
}

void ComputeStateTax(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TStateRec& s = in.State;
    if (e.StateExempt) Cur(e, tdStateEarning) = 0;
    const double wages = Cur(e, tdStateEarning);
    // No wages, no withholding, as for the federal tax.
    if (wages <= 0) {
        Cur(e, tdStateTax) = 0;
        return;
    }
    const int periods = PeriodsPerYear(e.Frequency);
    if (e.StWithExempt || periods == 0) {
        Cur(e, tdStateTax) = e.StAddTax;
        return;
    }

    const bool married = e.Married;
    const bool marriedTable = married || NewJerseyHeadOfHousehold(e, s);
    const double annual = (wages - Cur(e, tdTPSPTaxable)) * periods;
    double annualFederal = Cur(e, tdFederalTax) * periods;
    double deduction =
        married ? StdDeduction(annual, s.StdDeductPct2, s.MinStdDeduct2, s.MaxStdDeduct2)
                : StdDeduction(annual, s.StdDeductPct1, s.MinStdDeduct1, s.MaxStdDeduct1);
    const int wholeAnnual = RoundToInt(annual);
    const bool connecticut = IsStateCode(s.StateCode, "CT");
    if (connecticut) deduction = ConnecticutExemption(wholeAnnual, married);
    double allowances = e.StWithAllow * s.WithValue + deduction + e.StStdDeduct;
    if (IsStateCode(s.StateCode, "MO"))
        annualFederal = std::min(annualFederal, kMissouriFederalCap);
    if (IsStateCode(s.StateCode, "OR")) annualFederal = std::min(annualFederal, kOregonFederalCap);
    if (s.MinusFedTax) allowances += annualFederal;

    const double taxable = annual - allowances;
    double tax = marriedTable
                     ? BracketTax(taxable, s.M_Over, s.M_ButNotOver, s.M_TaxAmount, s.M_TaxRate)
                     : BracketTax(taxable, s.S_Over, s.S_ButNotOver, s.S_TaxAmount, s.S_TaxRate);
    tax -= married ? s.TaxCredit2 + s.TaxCreditPer2 * e.StWithAllow
                   : s.TaxCredit1 + s.TaxCreditPer1 * e.StWithAllow;
    if (connecticut) tax *= ConnecticutCreditFactor(wholeAnnual, married);

    const double perPeriod =
        s.WholeDollar ? RoundDollars(tax / periods) : RoundTenths(tax / periods);
    Cur(e, tdStateTax) = WithAdditional(perPeriod, e.StAddTax);
}

void ComputeCityTax(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TCityRec& c = in.City;
    // Record 1 of the city file is "NONE".
    if (e.CityNum == 1) {
        Cur(e, tdCityEarnings) = 0;
        Cur(e, tdCityTax) = 0;
        return;
    }
    const double wages = Cur(e, tdCityEarnings);
    // Without wages the additional amount alone would make net pay negative.
    if (wages <= 0) {
        Cur(e, tdCityTax) = 0;
        return;
    }
    const int periods = PeriodsPerYear(e.Frequency);
    if (periods == 0) {
        Cur(e, tdCityTax) = e.CityAddTax;
        return;
    }

    const bool married = e.Married;
    const double annual = (wages - Cur(e, tdTPSPTaxable)) * periods;
    const double deduction =
        married ? StdDeduction(annual, c.StdDeductPct2, c.MinStdDeduct2, c.MaxStdDeduct2)
                : StdDeduction(annual, c.StdDeductPct1, c.MinStdDeduct1, c.MaxStdDeduct1);
    const double taxable = annual - (e.CityWithAllow * c.WithValue + deduction + e.CityStdDeduct);
    double tax = married
                     ? BracketTax(taxable, c.M_Over, c.M_ButNotOver, c.M_TaxAmount, c.M_TaxRate)
                     : BracketTax(taxable, c.S_Over, c.S_ButNotOver, c.S_TaxAmount, c.S_TaxRate);
    tax -= married ? c.TaxCredit2 + c.TaxCreditPer2 * e.CityWithAllow
                   : c.TaxCredit1 + c.TaxCreditPer1 * e.CityWithAllow;
    Cur(e, tdCityTax) = WithAdditional(RoundTenths(tax / periods), e.CityAddTax);
}
