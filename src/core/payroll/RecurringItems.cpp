#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

void ApplyRecurringItems(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TCompanyRec& c = in.Company;
    Cur(e, tdDepCareBen) = e.RDepCareBen;
    Cur(e, tdFringeBen) = e.RFringeBen;
    // An automatic life insurance cost is computed in every pass instead.
    if (!e.GTLIAutoCalc) Cur(e, tdGTLIAmount) = e.RGTLIAmount;
    // A user item exists only while the company gives it a caption.
    for (int k = 1; k <= 5; ++k)
        if (!IsBlankField(c.UserEarnings[k]))
            Cur(e, tdUserPay1 + k - 1) =
                CapToLimit(e.RUserPay[k], Ytd(e, tdUserPay1 + k - 1), e.UserItemLimit[k]);
    Cur(e, tdHealthIns) = e.RHealthIns;
    for (int k = 1; k <= 5; ++k)
        if (!IsBlankField(c.UserDeduct[k]))
            Cur(e, tdUserDeduct1 + k - 1) =
                CapToLimit(e.RUserDeduct[k], Ytd(e, tdUserDeduct1 + k - 1), e.UserItemLimit[5 + k]);
    for (int k = 1; k <= 5; ++k)
        if (!IsBlankField(c.UserLib[k]))
            Cur(e, tdUserLib1 + k - 1) =
                CapToLimit(e.RUserLib[k], Ytd(e, tdUserLib1 + k - 1), e.UserItemLimit[10 + k]);
    Cur(e, tdNonQualPlan) = e.RNonQualPlan;
}
