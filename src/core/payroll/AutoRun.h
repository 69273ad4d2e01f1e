#pragma once

#include <QStringList>

class TDataModule;
struct TCompanyRec;

// The automatic run: every employee who takes part in the pay period is
// computed from standard hours, in file order, and numbered checks follow
// the starting check number.

struct TAutoRunResult {
    bool Ran = false; // false when the question was declined
    int Eligible = 0;
    int Processed = 0; // employees left with a computed pay period
    // Work states of computed employees that tax wages but whose state
    // record holds no withholding rates: no state tax was withheld there.
    QStringList StatesWithoutRates;
};

// Hours of a pay period from weekly hours: x1 weekly, x52/26 biweekly,
// x52/24 semimonthly, x52/12 monthly; 0 for any other frequency.
double PeriodHours(double weeklyHours, int frequency);

// Days of the pay period set up, both ends counted; 0 without one.
int PeriodDays(const TCompanyRec& company);

// The eligible employees the run would pay more hours (entered, or the
// standard hours converted) than the period's days hold, as "Name: N hours":
// usually standard hours entered per pay period instead of per week.
QStringList HoursBeyondPeriod(const TDataModule& dm);

// What a run did, for the window to say as the command line does:
// "The automatic run computed 4 employees: 3 were paid, 1 had no pay."
QString AutoRunReport(const TAutoRunResult& result);

// Asks first, and again, with No the default, before paying the employees
// of HoursBeyondPeriod; with no eligible employee shows "Unable to find any valid
// employees for processing", and after the run names the work states where
// no state tax was withheld for want of rates. Raises ERecordSetException in
// browse mode.
TAutoRunResult RunAutomatic(TDataModule& dm);
