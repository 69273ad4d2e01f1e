#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <QStringList>
#include <functional>

class TDataModule;

// Posting closes a computed pay period: backup copy, history, to-date totals,
// the quarter's tax liabilities, the W-2 entries, the next period's dates. The
// whole change is one journal (storage/Journal.h): a fault anywhere leaves the
// client file as before or as after.
namespace Posting {

// The confirmation dialog, kept as data so that the window and the command
// line show the same words.
struct TPostPayrollText {
    QString Caption;
    QString Title;
    QStringList Lines;
};
const TPostPayrollText& PostPayrollText();

extern const QString NothingToPostMessage;
extern const QString HistoryFullQuestion;
extern const QString BlankPayDate; // the pay date mask left for the next period

struct TOptions {
    // Where the copies of the files as they were before posting are left.
    QString BackupFolder;
    // The dialog; true posts. Empty: its text is asked through the prompt as
    // an OK/Cancel question whose default is Cancel.
    std::function<bool()> Confirm;
    // Called after a posting, with the pay date's month and day (the reminder
    // and the menu state of the shell).
    std::function<void(int month, int day)> OnPosted;
};

struct TResult {
    bool Posted = false;
    int Period = 0; // history slot filled; 0 when the history was full
    int Employees = 0;
    int Processed = 0;
    double FederalLiability = 0; // added to the pay date's day
    double FutaLiability = 0;    // added to the pay date's quarter
    QString DirectDepositFile;   // empty when none was written
    int DirectDepositLines = 0;
};

// What a posting did, for the window to say as the command line does: the
// period and its employees, the liabilities, the direct deposit file, and
// the next pay period of company (as the posting left it).
QString PostingReport(const TResult& result, const TCompanyRec& company);

// The command on the open client file set. Raises ERecordSetException in
// browse mode and ECustomException with NothingToPostMessage or the pay
// date's refusal before asking anything; ECopyFileException when the backup
// copy fails. Result.Posted is false when the user declined.
TResult PostPayroll(TDataModule& dm, const TOptions& options);

// The pieces, on records in memory.

// 1, 2 or 3: the pay date's month within its quarter.
int MonthOfQuarter(int month);
int QuarterOf(int month);
// Days the period dates move for a pay frequency filter.
int PeriodStepDays(int payFrequencyFilter);

// Element 0 of the hours-paid items from the hours entered.
void SetHoursPaid(TEmployeeRec& employee);
// The federal deposit liability of the employee's current period.
double FederalLiabilityOf(const TEmployeeRec& employee);
// Adds the period's liabilities to the company's quarter for a pay date.
void AddLiabilities(TCompanyRec& company, int month, int day, double federal, double futa);

// Stores the employee's current period in history slot `slot` (1..65).
void SavePeriodHistory(TEmployeeRec& employee, int slot);
// Elements 1..3 of every item += element 0.
void Accumulate(TEmployeeRec& employee);
// Weeks the period adds for an employee of a state with baseWages.
int WeeksWorkedFor(const TEmployeeRec& employee, bool includeTips, double baseWages);
// Box 12 codes D/E/F/G/S, C and J with box 13 from the year-to-date totals.
void SetW2Entries(TEmployeeRec& employee);
// The current period, its hours and check number back to 0.
void ClearCurrentPeriod(TEmployeeRec& employee);

} // namespace Posting
