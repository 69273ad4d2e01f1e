#include "core/payroll/CycleState.h"

#include "core/payroll/Cycle.h"
#include "core/shell/ProgramPaths.h"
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

TProcessingMenuState ProcessingMenuState(const TCompanyRec& company, const TCycleCounts& counts,
                                         const QString& employeeFile,
                                         const TCycleFolders& folders) {
    TProcessingMenuState m;
    const bool posted = company.PayrollPosted;
    const bool processed = counts.Processed > 0;
    m.Express = m.PayPeriod = posted && counts.Rated > 0;
    m.Automatic = m.ManualEntry = IsValidDate(company.PayDate);
    m.Cancel = m.Reports = m.Checks = m.Posting = processed;
    m.CloseMonth = posted && counts.MonthToDate > 0;
    m.CloseQuarter = posted && counts.QuarterToDate > 0;
    m.TaxLiabilities = m.PriorPeriods = company.PayPeriodCount != 0;

    m.BtnExpress = m.Express;
    m.BtnPayPeriod = m.PayPeriod;
    m.BtnAutomatic = m.Automatic;
    m.BtnManual = m.ManualEntry;
    m.BtnReports = m.Reports;
    m.BtnChecks = m.Checks;
    m.BtnPost = m.Posting;

    if (SameFile(employeeFile, folders.SampleFile)) {
        m.CloseQuarter = m.Automatic = m.Cancel = m.Posting = m.Efw2Module = false;
        m.BtnAutomatic = m.BtnPost = false;
    }
    if (SameFolder(employeeFile, folders.BackupFolder)) {
        m.Restore = m.CloseMonth = m.CloseQuarter = m.Automatic = m.ManualEntry = m.Cancel =
            m.Posting = m.Recurring = m.Efw2Module = false;
        m.BtnRestore = m.BtnManual = m.BtnAutomatic = m.BtnPost = false;
    }
    if (SameFolder(employeeFile, folders.QuarterlyFolder)) {
        m.Restore = m.CloseMonth = m.CloseQuarter = m.Express = m.PayPeriod = m.Recurring =
            m.Efw2Module = false;
        m.BtnRestore = m.BtnAutomatic = m.BtnExpress = m.BtnPayPeriod = false;
    }

    m.PrintRoster = counts.Rated > 0;
    m.PrintMonthToDate = counts.MonthToDate > 0;
    m.PrintQuarterToDate = counts.QuarterToDate > 0;
    m.PrintYearToDate = counts.YearToDate > 0;
    m.PrintPostedPeriods = company.PayPeriodCount != 0;
    return m;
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

TCycleFolders CycleFoldersOf(const TProgramPaths& paths) {
    return {paths.SampleFile(), paths.BackupFolder(), paths.QuarterlyFolder()};
}

TProcessingMenuState SetupProcessingMenu(TDataModule& dm, const TProgramPaths& paths) {
    if (!dm.ClientFileOpen) {
        TProcessingMenuState none;
        none.Restore = none.Recurring = none.Efw2Module = none.BtnRestore = false;
        return none;
    }
    return ProcessingMenuState(dm.CompanyRec, CountCycle(dm), dm.CurrentFileName,
                               CycleFoldersOf(paths));
}
