#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

namespace {

// Monthly cost per $1,000 of group-term life coverage by age (IRS Uniform
// Premium Table, Publication 15-B).
struct TGTLIRate {
    int FromAge, ToAge;
    double Rate;
};
constexpr TGTLIRate kGTLIRates[] = {
    {0, 24, 0.05},  {25, 29, 0.06}, {30, 34, 0.08}, {35, 39, 0.09}, {40, 44, 0.10},  {45, 49, 0.15},
    {50, 54, 0.23}, {55, 59, 0.43}, {60, 64, 0.66}, {65, 69, 1.27}, {70, 150, 2.06},
};

double GTLIMonthlyRate(int age) {
    for (const TGTLIRate& r : kGTLIRates)
        if (age >= r.FromAge && age <= r.ToAge) return r.Rate;
    return 0.0;
}

} // namespace

void ComputeGTLI(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    if (!e.GTLIAutoCalc) return;
    // A blank date of birth gives an age no rate covers, so no cost.
    const int age = kTaxYear - YearOfDateText(e.DateOfBirth);
    double annual = (e.GTLIFaceAmt - 50000) / 1000 * GTLIMonthlyRate(age) * 12;
    annual = e.GTLIEmpPmt < annual ? annual - e.GTLIEmpPmt : 0.0;
    const int periods = PeriodsPerYear(e.Frequency);
    Cur(e, tdGTLIAmount) = periods > 0 ? RoundCents(annual / periods) : 0.0;
}

void ComputeGrossPay(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const double wages = RoundCents(e.RegularRate * e.RegularTime);
    const double overTime = RoundCents(e.OverTimeRate * e.OverTime);
    const double holiday = RoundCents(e.RegularRate * e.HolidayTime);
    const double vacation = RoundCents(e.RegularRate * e.VacationTime);
    const double sick = RoundCents(e.RegularRate * e.SickTime);
    const double other = RoundCents(e.OtherRate * e.OtherTime);
    Cur(e, tdWages) = wages;
    Cur(e, tdOverTimePay) = overTime;
    Cur(e, tdHolidayPay) = holiday;
    Cur(e, tdVacationPay) = vacation;
    Cur(e, tdSickPay) = sick;
    Cur(e, tdOtherTimePay) = other;
    ComputeGTLI(in);
    // The life insurance cost is taxable but not paid. Tips always count
    // here; the totals take them out of pay when the company does not pay
    // them, after the taxes were figured on them.
    double gross = wages + overTime + holiday + vacation + sick + other + Cur(e, tdBonus) +
                   Cur(e, tdTips) + Cur(e, tdDepCareBen) + Cur(e, tdFringeBen);
    for (int k = 0; k < 5; ++k)
        gross += Cur(e, tdUserPay1 + k);
    Cur(e, tdGrossWages) = gross;
}
