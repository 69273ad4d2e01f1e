#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

void ComputeTotals(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    // Tips the company does not pay were taxed but are not part of the check.
    if (!in.Company.IncludeTips) Cur(e, tdGrossWages) -= Cur(e, tdTips);
    double deduct = Cur(e, tdFICATax) + Cur(e, tdFederalTax) + Cur(e, tdMedicareTax) +
                    Cur(e, tdStateTax) + Cur(e, tdCityTax) + Cur(e, tdUnempTax) +
                    Cur(e, tdDisbTax) + Cur(e, tdHealthIns) + Cur(e, tdPensionPlans);
    for (int k = 0; k < 5; ++k)
        deduct += Cur(e, tdUserDeduct1 + k);
    Cur(e, tdTotalDeduct) = deduct;
    Cur(e, tdNetPay) = Cur(e, tdGrossWages) - deduct;
    double lib = Cur(e, tdFICALib) + Cur(e, tdMedicareLib) + Cur(e, tdFUTALib) +
                 Cur(e, tdUnempLib) + Cur(e, tdDisbLib);
    for (int k = 0; k < 5; ++k)
        lib += Cur(e, tdUserLib1 + k);
    Cur(e, tdTotalLib) = lib;
}
