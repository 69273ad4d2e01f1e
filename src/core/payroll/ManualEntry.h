#pragma once

#include "core/data/EmployeeRec.h"

#include <QString>

class TDataModule;

// What manual entry does to the open client file besides computing: it walks
// only the employees who take part in the pay period, re-adds totals without
// computing a tax, removes an employee from the payroll, renumbers the checks
// and, when it closes, decides whether a payroll waits to be posted.
namespace ManualEntry {

extern const QString NoEligibleMessage;
extern const QString ReprocessQuestion;
extern const QString DeleteQuestion;
extern const QString RenumberQuestion;

// Employees of the file who take part in the pay period.
int CountEligibleEmployees(TDataModule& dm);

// Makes the nearest eligible employee current, moving step (1 next, -1
// prior) through the file and wrapping at its ends; with includeCurrent the
// current employee counts when eligible. False (the current employee stays
// current) when the file holds none.
bool MoveToEligible(TDataModule& dm, int step, bool includeCurrent);

// Re-adds GrossWages, PensionPlans, TotalDeduct, NetPay and TotalLib of the
// pay period from their parts; taxes typed over the computed ones stand.
void TotalsOnly(TEmployeeRec& employee, bool includeTips);

// Takes the employee out of this payroll: hours, check number and every
// current-period amount become 0.
void DeleteFromPayroll(TEmployeeRec& employee);

// Writes the current employee, then numbers the checks of every employee with
// gross pay in file order from StartChkNum, writing each record and the
// company's LastChkNum. Nothing happens while checks are not numbered
// (StartChkNum 0).
void RenumberChecks(TDataModule& dm);

// Leaving manual entry: a payroll waits to be posted exactly when some
// employee was processed. Writes the company record.
void FinishManualEntry(TDataModule& dm);

} // namespace ManualEntry
