#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

namespace {

enum TUserItemMethod {
    umNone = 0,
    umPctRegularWages = 1,
    umPctGrossWages = 2,
    umRegularHours = 3,
    umTotalHours = 4,
    umPctNetPay = 5,
    umPctFederalWages = 6,
    umPctMedicareWages = 7,
};

enum TUserItemKind { ukEarnings, ukDeduction, ukEmployer };

// To-date item of user item k (1..15).
int ItemOf(int k) {
    if (k <= 5) return tdUserPay1 + k - 1;
    if (k <= 10) return tdUserDeduct1 + k - 6;
    return tdUserLib1 + k - 11;
}

TUserItemKind KindOf(int k) {
    return k <= 5 ? ukEarnings : k <= 10 ? ukDeduction : ukEmployer;
}

// The new amount of one item from the bases the previous pass left; an
// unknown method keeps the amount.
double MethodAmount(const TEmployeeRec& e, int method, double rate, TUserItemKind kind,
                    double self) {
    switch (method) {
    case umPctRegularWages:
        return rate / 100 * Cur(e, tdWages);
    case umPctGrossWages:
        // Pay figured on gross pay must not count itself.
        return rate / 100 * (Cur(e, tdGrossWages) - (kind == ukEarnings ? self : 0.0));
    case umRegularHours:
        return rate * e.RegularTime;
    case umTotalHours:
        return rate * (e.RegularTime + e.OverTime + e.HolidayTime + e.VacationTime + e.SickTime +
                       e.OtherTime);
    case umPctNetPay:
        // The employer's share is figured on the net pay as it stands.
        return rate / 100 * (Cur(e, tdNetPay) + (kind == ukEmployer ? 0.0 : self));
    case umPctFederalWages:
        return rate / 100 * Cur(e, tdFedEarnings);
    case umPctMedicareWages:
        return rate / 100 * Cur(e, tdMedEarnings);
    default:
        return self;
    }
}

} // namespace

void ComputeUserItems(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    for (int k = 1; k <= 15; ++k) {
        const int method = e.UserItemMethod[k];
        if (method == umNone) continue;
        const int item = ItemOf(k);
        const double amount = MethodAmount(e, method, e.UserItemRate[k], KindOf(k), Cur(e, item));
        Cur(e, item) = CapToLimit(RoundCents(amount), Ytd(e, item), e.UserItemLimit[k]);
    }
}
