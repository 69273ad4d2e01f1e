#include "core/payroll/CalcEngine.h"
#include "core/payroll/CalcSupport.h"

using namespace CalcSupport;

void ComputeFICA(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TFederalRec& f = in.Federal;
    if (e.FICAExempt) Cur(e, tdFICAEarnings) = 0;
    const double cur = Cur(e, tdFICAEarnings);
    if (cur == 0) {
        Cur(e, tdFICATax) = 0;
        Cur(e, tdFICALib) = 0;
        // Left over from an earlier computation it would be posted as withheld.
        Cur(e, tdTPSPFICATax) = 0;
        return;
    }
    const double total = cur + Ytd(e, tdFICAEarnings);
    const double base = WageLimitCut(cur, Ytd(e, tdFICAEarnings), f.MaxFICAWages);
    Cur(e, tdFICAEarnings) = base;
    double tax = base > 0 ? RoundCents(base * f.FICARate / 100) : 0.0;
    // The period that reaches the wage base makes the year's tax exactly the
    // maximum, whatever the rounding of the periods before left.
    const double ytdTax = Ytd(e, tdFICATax);
    if (f.MaxFICAWages > 0 && total >= f.MaxFICAWages && tax + ytdTax != f.MaxFICATax)
        tax = RoundCents(f.MaxFICATax - ytdTax);
    Cur(e, tdFICALib) = tax;
    // The third party withholds the employee share of its sick pay; the
    // employer's share stays.
    const double tpsp = RoundCents(Cur(e, tdTPSPTaxable) * f.FICARate / 100);
    Cur(e, tdTPSPFICATax) = tpsp;
    Cur(e, tdFICATax) = tax - tpsp;
}

void ComputeMedSurcharge(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TFederalRec& f = in.Federal;
    const double cur = Cur(e, tdMedEarnings);
    const double ytd = Ytd(e, tdMedEarnings);
    if (f.MedExclWages >= cur + ytd) {
        Cur(e, tdMedSurchargeWages) = 0;
        Cur(e, tdMedSurchargeTax) = 0;
        return;
    }
    const double wages = ytd <= f.MedExclWages ? cur + ytd - f.MedExclWages : cur;
    Cur(e, tdMedSurchargeWages) = wages;
    Cur(e, tdMedSurchargeTax) = RoundCents(wages * f.MedSurcharge / 100);
}

void ComputeMedicare(const TCalcInput& in) {
    TEmployeeRec& e = in.Employee;
    const TFederalRec& f = in.Federal;
    if (e.MedExempt) Cur(e, tdMedEarnings) = 0;
    const double cur = Cur(e, tdMedEarnings);
    if (cur == 0) {
        Cur(e, tdMedicareTax) = 0;
        Cur(e, tdMedicareLib) = 0;
        // Left over from an earlier computation they would be posted.
        Cur(e, tdMedSurchargeWages) = 0;
        Cur(e, tdMedSurchargeTax) = 0;
        Cur(e, tdTPSPMedicareTax) = 0;
        return;
    }
    // Medicare has no wage base; the additional tax is the employee's alone.
    const double tax = RoundCents(cur * f.MedicareRate / 100);
    Cur(e, tdMedicareLib) = tax;
    ComputeMedSurcharge(in);
    const double tpsp = RoundCents(Cur(e, tdTPSPTaxable) * f.MedicareRate / 100);
    Cur(e, tdTPSPMedicareTax) = tpsp;
    Cur(e, tdMedicareTax) = tax + Cur(e, tdMedSurchargeTax) - tpsp;
}
