#include "core/payroll/ManualEntry.h"

#include "core/data/EmployeeRules.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/Eligibility.h"
#include "core/payroll/Posting.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"

#include <cstdint>

namespace ManualEntry {

const QString NoEligibleMessage = QStringLiteral(
    "Unable to display manual entry form~There are no valid employees for processing");
const QString ReprocessQuestion =
    QStringLiteral("You have modified a field which requires that the~payroll be "
                   "re-processed. Do you wish to re-process~this employee's payroll now?");
const QString DeleteQuestion =
    QStringLiteral("Confirm request.~Delete current employee from payroll process?");
const QString RenumberQuestion = QStringLiteral("Would you like to re-adjust the check numbers?");

int CountEligibleEmployees(TDataModule& dm) {
    int count = 0;
    ForEachEmployee(dm, [&](TEmployeeRec&) {
        if (CheckEligibility(dm, false) == elEligible) ++count;
    });
    return count;
}

bool MoveToEligible(TDataModule& dm, int step, bool includeCurrent) {
    TRecordSet& rs = dm.RSEmployee;
    const int start = rs.CurrentRecord();
    if (includeCurrent && start > 0 && CheckEligibility(dm, false) == elEligible) return true;
    for (int i = 0, n = rs.RecordCount(); i < n; ++i) {
        if (step < 0)
            rs.PriorRec();
        else
            rs.NextRec();
        if (CheckEligibility(dm, false) == elEligible) return true;
    }
    rs.SetCurrentRecord(start);
    if (start > 0) rs.GetRec();
    return false;
}

void TotalsOnly(TEmployeeRec& employee, bool includeTips) {
    EmployeeRules::RecalcTotals(employee, iCur, includeTips);
}

void DeleteFromPayroll(TEmployeeRec& employee) {
    Posting::ClearCurrentPeriod(employee);
}

void RenumberChecks(TDataModule& dm) {
    TCompanyRec& company = dm.CompanyRec;
    if (company.StartChkNum == 0) return;
    TRecordSet& rs = dm.RSEmployee;
    rs.PostRec();
    company.LastChkNum = company.StartChkNum - 1;
    ForEachEmployee(dm, [&](TEmployeeRec& e) {
        if (e.ToDate(tdGrossWages, iCur) <= 0) return;
        // A damaged start may sit anywhere; never step past the largest number.
        if (company.LastChkNum < INT32_MAX) ++company.LastChkNum;
        e.CheckNumber = company.LastChkNum;
        rs.PostRec();
    });
    dm.RSCompany.PostRec();
}

void FinishManualEntry(TDataModule& dm) {
    dm.CompanyRec.PayrollPosted = CountProcessedEmployees(dm) == 0;
    dm.RSCompany.PostRec();
}

} // namespace ManualEntry
