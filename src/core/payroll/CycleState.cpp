#include "core/payroll/CycleState.h"

#include "core/payroll/Cycle.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Files.h"

#include <QFileInfo>

namespace {

QString FolderOf(const QString& file) {
    return QFileInfo(file).absolutePath() + u'/';
}

bool SameFolder(const QString& file, const QString& folder) {
    if (folder.isEmpty()) return false;
    QString wanted = QFileInfo(folder).absoluteFilePath();
    if (!wanted.endsWith(u'/')) wanted += u'/';
    return FolderOf(file).compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace

QString CycleStateName(TCycleState state) {
    switch (state) {
    case TCycleState::Ready:
        return QStringLiteral("ready");
    case TCycleState::PeriodSetUp:
        return QStringLiteral("period-set-up");
    case TCycleState::Computed:
        return QStringLiteral("computed");
    case TCycleState::Unfinished:
        break;
    }
    return QStringLiteral("unfinished");
}

TCycleState CycleStateOf(const TCompanyRec& company, const TCycleCounts& counts) {
    if (counts.Processed > 0) return TCycleState::Computed;
    if (!company.PayrollPosted) return TCycleState::Unfinished;
    return IsValidDate(company.PayDate) ? TCycleState::PeriodSetUp : TCycleState::Ready;
}

TFileKinds FileKindsOf(const QString& employeeFile, const TCycleFolders& folders) {
    TFileKinds kinds = fkNone;
    if (SameFile(employeeFile, folders.SampleFile)) kinds |= fkSample;
    if (SameFolder(employeeFile, folders.BackupFolder)) kinds |= fkBackup;
    if (SameFolder(employeeFile, folders.QuarterlyFolder)) kinds |= fkQuarterly;
    return kinds;
}

TCycleCounts CountCycle(const TDataModule& dm) {
    // One walk instead of five: the menu is recomputed after every command.
    TCycleCounts c;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        c.Processed += IsProcessedEmployee(e) ? 1 : 0;
        c.Rated += e.RegularRate > 0 ? 1 : 0;
        c.MonthToDate += e.ToDate(tdGrossWages, iMtd) != 0 ? 1 : 0;
        c.QuarterToDate += e.ToDate(tdGrossWages, iQtd) != 0 ? 1 : 0;
        c.YearToDate += e.ToDate(tdGrossWages, iYtd) != 0 ? 1 : 0;
    });
    return c;
}
