#pragma once

#include "core/data/CompanyRec.h"

#include <QString>

class TDataModule;
class TProgramPaths;

// The place of a client file in its payroll cycle and what the Processing
// menu, its tool buttons and the Print menu offer there. Everything follows
// from the company record, a few employee counts and where the open file
// lies, so the main window and the command line only apply the result.

enum class TCycleState {
    Ready,       // posted, no pay date
    PeriodSetUp, // posted, valid pay date, nothing computed
    Computed,    // some employee holds a computed pay period
    // Not posted, yet nobody is computed: a run or manual entry that paid no
    // one. Only a new computation (then Cancel or Posting) leads out.
    Unfinished,
};

// "ready", "period-set-up", "computed", "unfinished".
QString CycleStateName(TCycleState state);

struct TCycleCounts {
    int Processed = 0;     // CountProcessedEmployees
    int Rated = 0;         // CountRatedEmployees
    int MonthToDate = 0;   // CountToDateNonZero(iMtd)
    int QuarterToDate = 0; // CountToDateNonZero(iQtd)
    int YearToDate = 0;    // CountToDateNonZero(iYtd)
};

// The open file's kind for the menu restrictions. Folders end with "/".
struct TCycleFolders {
    QString SampleFile;
    QString BackupFolder;
    QString QuarterlyFolder;
};

struct TProcessingMenuState {
    // Processing menu items
    bool Express = false;
    bool PayPeriod = false;
    bool Automatic = false;
    bool Cancel = false;
    bool ManualEntry = false;
    bool Reports = false;
    bool Checks = false;
    bool Posting = false;
    bool CloseMonth = false;
    bool CloseQuarter = false;
    bool TaxLiabilities = false;
    bool PriorPeriods = false;
    // Items elsewhere that the open file's kind withholds (false = withheld)
    bool Restore = true;
    bool Recurring = true;
    bool Efw2Module = true;

    // Tool buttons
    bool BtnExpress = false;
    bool BtnPayPeriod = false;
    bool BtnAutomatic = false;
    bool BtnManual = false;
    bool BtnReports = false;
    bool BtnChecks = false;
    bool BtnPost = false;
    bool BtnRestore = true;

    // Print menu
    bool PrintRoster = false;      // "Employee Roster"
    bool PrintMonthToDate = false; // the three month-to-date reports
    bool PrintQuarterToDate =
        false;                    // the quarter-to-date reports and the state unemployment report
    bool PrintYearToDate = false; // the year-to-date reports
    bool PrintPostedPeriods = false; // custom period, prior statements, register, individual

    bool operator==(const TProcessingMenuState&) const = default;
};

TCycleState CycleStateOf(const TCompanyRec& company, const TCycleCounts& counts);

// What the open file employeeFile offers. Names and folders compare ignoring case.
TProcessingMenuState ProcessingMenuState(const TCompanyRec& company, const TCycleCounts& counts,
                                         const QString& employeeFile, const TCycleFolders& folders);

// The counts of the open client file.
TCycleCounts CountCycle(TDataModule& dm);
TCycleFolders CycleFoldersOf(const TProgramPaths& paths);
// The menu state of the open client file; all false while none is open.
TProcessingMenuState SetupProcessingMenu(TDataModule& dm, const TProgramPaths& paths);
