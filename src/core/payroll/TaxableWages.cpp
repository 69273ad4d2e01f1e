#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

#include "core/util/States.h"

#include <array>
#include <iterator>

using namespace CalcSupport;

namespace {

// 2025 elective deferral limits with the catch-up amounts: 50 and over, the
// higher catch-up of ages 60 to 63 (IRS Notice 2024-80).
struct TDeferralLimit {
    int FromAge;
    double Limit;
};
constexpr TDeferralLimit kElectiveLimits[] = {
    {64, 31000.00},
    {60, 34750.00},
    {50, 31000.00},
    {0, 23500.00},
};

// Without a date of birth no catch-up applies.
constexpr int kAgeWithoutBirthDate = 49;

// States and territories without a wage income tax.
constexpr const char* kNoIncomeTax[] = {"AK", "FL", "GU", "NH", "NV", "SD",
                                        "TN", "TX", "VI", "WA", "WY"};

bool HasNoIncomeTax(int stateNum) {
    struct TTable {
        std::array<bool, kStateCount + 1> NoTax{};
        TTable() {
            for (const char* code : kNoIncomeTax)
                NoTax[StateNumber(code)] = true;
        }
    };
    static const TTable table;
    return stateNum >= 1 && stateNum <= kStateCount && table.NoTax[stateNum];
}

int DeferralAge(const TEmployeeRec& e) {
    return IsValidDateText(e.DateOfBirth) ? kTaxYear - YearOfDateText(e.DateOfBirth)
                                          : kAgeWithoutBirthDate;
}

// The deferral flags of a state or city record, in plan order.
template <typename Rec> bool Allows(const Rec& r, int plan) {
    switch (plan) {
    case 0:
        return r.Allow401k;
    case 1:
        return r.Allow403b;
    case 2:
        return r.Allow408k6;
    case 3:
        return r.Allow457b;
    case 4:
        return r.AllowIRASimp;
    default:
        return r.AllowCafPlan;
    }
}

constexpr int kPlanItems[] = {tdPlan401k, tdPlan403b,  tdPlan408k6,
                              tdPlan457b, tdIRASimple, tdCafePlan};

// FedEarnings with every reduction the table does not allow added back.
template <typename Rec> double AddBacks(const TEmployeeRec& e, const Rec& table) {
    double base = Cur(e, tdFedEarnings);
    for (int plan = 0; plan < 6; ++plan)
        if (!Allows(table, plan)) base += Cur(e, kPlanItems[plan]);
    return base;
}

constexpr int kWageBases[] = {tdFedEarnings, tdStateEarning, tdCityEarnings, tdFICAEarnings,
                              tdMedEarnings, tdFUTAEarnings, tdUnempEarning, tdDisbEarnings,
                              tdUICompWages, tdDICompWages};

void SubtractFromAllBases(TEmployeeRec& e, double amount) {
    for (int item : kWageBases)
        Cur(e, item) -= amount;
}

} // namespace

double ElectiveDeferralLimit(int age) {
    for (const TDeferralLimit& l : kElectiveLimits)
        if (age >= l.FromAge) return l.Limit;
    return kElectiveLimits[std::size(kElectiveLimits) - 1].Limit;
}

void ComputePlanDeferrals(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const double elective = ElectiveDeferralLimit(DeferralAge(e));
    const struct {
        double Percent;
        int Item;
        double Limit;
    } plans[] = {
        {e.Plan401kPct, tdPlan401k, elective},
        {e.Plan403bPct, tdPlan403b, elective},
        {e.Plan408k6Pct, tdPlan408k6, kSimpleDeferralLimit},
        {e.Plan457bPct, tdPlan457b, elective},
        {e.IRASimplePct, tdIRASimple, kSimpleDeferralLimit},
    };
    const double base = Cur(e, tdFedEarnings);
    // A plan without a percent keeps the amount typed in manual entry.
    for (const auto& p : plans)
        if (p.Percent > 0)
            Cur(e, p.Item) =
                CapToLimit(RoundCents(base * p.Percent / 100), Ytd(e, p.Item), p.Limit);
}

void ComputeTaxableWages(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    ComputeGrossPay(in);
    const double gross = Cur(e, tdGrossWages);
    const double depCare = Cur(e, tdDepCareBen);
    const double gtli = Cur(e, tdGTLIAmount);
    const double tpsp = Cur(e, tdTPSPTaxable);

    Cur(e, tdFedEarnings) = gross - depCare + gtli;
    ComputePlanDeferrals(in);
    const double pension = Cur(e, tdPlan401k) + Cur(e, tdPlan403b) + Cur(e, tdPlan408k6) +
                           Cur(e, tdPlan457b) + Cur(e, tdIRASimple);
    // The nonqualified plan is withheld from the check like the elective
    // deferrals, as posting and the to-date totals count it, but it does not
    // lower the income tax wages; the W-2 takes it apart again (box 11, and
    // the elective deferrals of box 12 without it).
    Cur(e, tdPensionPlans) = pension + Cur(e, tdNonQualPlan);
    double cafe = 0;
    for (int k = 1; k <= 5; ++k)
        if (e.UserTaxFlags[10 + k]) cafe += Cur(e, tdUserDeduct1 + k - 1);
    Cur(e, tdCafePlan) = cafe;

    Cur(e, tdFedEarnings) = Cur(e, tdFedEarnings) - pension - cafe + tpsp;
    Cur(e, tdStateEarning) = AddBacks(e, in.State);
    Cur(e, tdCityEarnings) = AddBacks(e, in.City);
    const double social = gross - depCare - cafe + tpsp + gtli;
    Cur(e, tdFICAEarnings) = social;
    Cur(e, tdMedEarnings) = social;
    // Elective deferrals escape income tax only: they stay FUTA wages
    // (IRC 3306(r)(1)), like the social security wages above.
    Cur(e, tdFUTAEarnings) = Cur(e, tdFedEarnings) + pension - Cur(e, tdFringeBen) - gtli;
    const double unemp = gross - depCare;
    Cur(e, tdUnempEarning) = unemp;
    Cur(e, tdDisbEarnings) = unemp;
    Cur(e, tdUICompWages) = unemp;
    Cur(e, tdDICompWages) = unemp;

    for (int k = 1; k <= 5; ++k)
        if (e.UserTaxFlags[k]) SubtractFromAllBases(e, Cur(e, tdUserPay1 + k - 1));
    for (int k = 1; k <= 5; ++k)
        if (e.UserTaxFlags[5 + k]) SubtractFromAllBases(e, Cur(e, tdUserDeduct1 + k - 1));
    for (int k = 1; k <= 5; ++k)
        if (e.UserTaxFlags[15 + k]) {
            Cur(e, tdFedEarnings) -= Cur(e, tdUserDeduct1 + k - 1);
            Cur(e, tdStateEarning) -= Cur(e, tdUserDeduct1 + k - 1);
        }

    if (HasNoIncomeTax(e.WorkStateNum)) Cur(e, tdStateEarning) = 0;
}
