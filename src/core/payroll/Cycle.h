#pragma once

#include "core/data/EmployeeRec.h"

#include <QString>

class TDataModule;

// Where the open client file stands in its payroll cycle, read from the
// employee records.

// An employee whose pay period holds gross pay, net pay or third-party sick
// pay: the payroll that waits to be printed and posted.
bool IsProcessedEmployee(const TEmployeeRec& employee);

// The current employee against the open company's pay period
// (Eligibility.h); with showMessage a refusal is shown as an error box.
int CheckEligibility(const TDataModule& dm, bool showMessage);

int CountProcessedEmployees(const TDataModule& dm);
// Employees with a regular rate above 0.
int CountRatedEmployees(const TDataModule& dm);
// Employees with a non-zero GrossWages in element iMtd, iQtd or iYtd.
int CountToDateNonZero(const TDataModule& dm, int element);

// The columns ResetPayroll clears: the pay period, month to date, quarter to date.
enum TResetPeriod : int { rpCurrent = 1, rpMonth = 2, rpQuarter = 3 };

// Zeroes element period - 1 of all 75 to-date items of every employee and
// writes each record. The current period also loses its hours and check
// number, the quarter its weeks worked. Raises std::out_of_range for any
// other period.
void ResetPayroll(TDataModule& dm, int period);

// The Cancel command: after "Cancel processed payroll?" is confirmed, clears
// the computed payroll and the pay date; the starting check number stays, so
// the next run gives the same numbers. False when the question is declined.
bool CancelPayroll(TDataModule& dm);

// The reminder after a posting paid on month/day: close the month or the
// quarter. Empty when none applies.
QString ReminderText(int month, int day);
void ShowReminder(int month, int day);
