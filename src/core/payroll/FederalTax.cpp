#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

namespace {

// Reductions of a 2020-or-later Form W-4 without the step 2 box checked
// (Publication 15-T, Worksheet 1A, line 1g).
constexpr double kW4MarriedReduction = 12900.00;
constexpr double kW4OtherReduction = 8600.00;

using TColumn = TArrayOf<double, 1, 7>;

// Tax on annual wages by a seven-row schedule. Each row covers
// over <= wages < notOver; the first row starts the 10 % band and adds no
// amount, the last one is open at the top. A gap between rows taxes nothing.
double ScheduleTax(double annual, const TColumn& over, const TColumn& notOver,
                   const TColumn& amount, const TColumn& rate) {
    if (annual < over[1]) return 0.0;
    if (annual < notOver[1]) return (annual - over[1]) * rate[1] / 100;
    for (int r = 2; r <= 6; ++r)
        if (over[r] <= annual && annual < notOver[r])
            return (annual - over[r]) * rate[r] / 100 + amount[r];
    if (annual >= over[7]) return (annual - over[7]) * rate[7] / 100 + amount[7];
    return 0.0;
}

} // namespace

void ComputeFederalTax(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TFederalRec& f = in.Federal;
    if (e.FedExempt) Cur(e, tdFedEarnings) = 0;
    const double wages = Cur(e, tdFedEarnings);
    // No wages, no withholding: not even the extra amount the employee asked
    // for, which would only make net pay negative.
    if (wages <= 0) {
        Cur(e, tdFederalTax) = 0;
        return;
    }
    const int periods = PeriodsPerYear(e.Frequency);
    if (e.FedWithExempt || periods == 0) {
        Cur(e, tdFederalTax) = e.FedAddTax;
        return;
    }

    double annual = (wages - Cur(e, tdTPSPTaxable)) * periods;
    const double reduction = e.Married ? kW4MarriedReduction : kW4OtherReduction;
    // The multiple-jobs box withholds by the checkbox schedules (Publication
    // 15-T, Worksheet 1A, step 2). Their tax on a wage is half the standard
    // schedule's tax on twice the wage less the reduction, so the standard
    // table serves both.
    const bool checkbox = e.FW4Process && e.FW4Box2c;
    if (e.FW4Process) {
        annual += e.FW4Box4a - e.FW4Box4b;
        annual = checkbox ? 2 * annual - reduction : annual - reduction;
    } else {
        annual -= e.FedWithAllow * f.ExemptionVal;
    }

    double tax;
    if (e.Married)
        tax = ScheduleTax(annual, f.MWagesOver, f.MWagesNotOver, f.MTaxAmount, f.MTaxRate);
    else if (e.HOH)
        tax = ScheduleTax(annual, f.HOHWagesOver, f.HOHWagesNotOver, f.HOHTaxAmount, f.HOHTaxRate);
    else
        tax = ScheduleTax(annual, f.SWagesOver, f.SWagesNotOver, f.STaxAmount, f.STaxRate);
    if (checkbox) tax /= 2;

    if (e.FW4Process) {
        tax -= e.FW4Box3;
        if (tax < 0) tax = 0;
    }
    Cur(e, tdFederalTax) = RoundDollars(tax / periods) + e.FedAddTax;
}
