#pragma once

#include "core/data/CompanyRec.h"

#include <QString>

class TDataModule;

// The place of a client file in its payroll cycle: it follows from the
// company record, a few employee counts and where the open file lies. What
// each command makes of it is core/shell/Commands.h.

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

// Where the open file lies: a copy offers fewer commands than the client
// itself. Bits, as several can apply.
using TFileKinds = unsigned;
inline constexpr TFileKinds fkNone = 0;
inline constexpr TFileKinds fkSample = 1;    // the sample client file
inline constexpr TFileKinds fkBackup = 2;    // a file in the backup folder
inline constexpr TFileKinds fkQuarterly = 4; // a file in the quarterly data folder

TCycleState CycleStateOf(const TCompanyRec& company, const TCycleCounts& counts);

// Names and folders compare ignoring case.
TFileKinds FileKindsOf(const QString& employeeFile, const TCycleFolders& folders);

// The counts of the open client file.
TCycleCounts CountCycle(const TDataModule& dm);
