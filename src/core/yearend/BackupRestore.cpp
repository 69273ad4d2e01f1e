#include "core/yearend/BackupRestore.h"

#include "core/shell/ProgramPaths.h"
#include "core/shell/Settings.h"
#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <functional>

namespace BackupRestore {

const QString SettingsKey = QStringLiteral("Backup");
const QString SettingsName = QStringLiteral("Path");
bool BackupSucceeded = false;

namespace {

QString WithDelimiter(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Close, copy, always reopen (without the password prompt); the copy's
// failure is raised after the reopen.
void CloseCopyReopen(TDataModule& dm, const std::function<void(const QString& file)>& copy) {
    const QString file = dm.CurrentFileName;
    std::exception_ptr failure;
    {
        TWaitCursor wait;
        dm.CloseClientFile();
        try {
            copy(file);
        } catch (const ECustomException&) {
            failure = std::current_exception();
        }
        const bool skip = dm.SkipPasswordPrompt;
        dm.SkipPasswordPrompt = true;
        try {
            dm.OpenClientFile(file);
        } catch (...) {
            dm.SkipPasswordPrompt = skip;
            throw;
        }
        dm.SkipPasswordPrompt = skip;
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace

const TDialogText& BackupDialogText() {
    static const TDialogText text{
        QStringLiteral("Salvora Client Backup"),
        QStringLiteral("You are about to make a backup of your current client file. If you are "
                       "backing-up to a removable storage device (such as a USB flash drive), "
                       "connect it to your system before clicking OK. Use the Restore command "
                       "to retrieve your backup."),
        QStringLiteral(" Backup Current Client To: ")};
    return text;
}

const TDialogText& RestoreDialogText() {
    static const TDialogText text{
        QStringLiteral("Salvora Restore Client Backup"),
        QStringLiteral("You are about to restore your current client file from a previous "
                       "backup. If you are restoring from a removable storage device (such as a "
                       "USB flash drive), connect it to your system before clicking OK."),
        QStringLiteral(" Restore Current Client Backup From: ")};
    return text;
}

QString BackupDialogPath(const TSettings& settings) {
    return settings.KeyExists(SettingsKey) ? settings.ReadString(SettingsKey, SettingsName)
                                           : QString();
}

QString RestoreDialogPath(const TSettings& settings, const TProgramPaths& paths) {
    return settings.KeyExists(SettingsKey) ? settings.ReadString(SettingsKey, SettingsName)
                                           : paths.ProgramFolder() + QStringLiteral("Backup");
}

bool StorePath(TSettings& settings, const QString& path) {
    if (IsBlank(path)) return false;
    settings.WriteString(SettingsKey, SettingsName, path);
    return true;
}

bool Backup(TDataModule& dm, const QString& folder) {
    BackupSucceeded = false;
    if (IsBlank(folder) || !dm.ClientFileOpen) return false;
    const QString target = WithDelimiter(folder);
    CloseCopyReopen(dm, [&](const QString& file) {
        TJournal(target + QFileInfo(file).fileName()).ReplaceFrom(file);
    });
    MsgBox(QStringLiteral("Backup completed successfully"), QString(), mb::OK);
    BackupSucceeded = true;
    return true;
}

bool Restore(TDataModule& dm, const QString& folder) {
    if (IsBlank(folder) || !dm.ClientFileOpen) return false;
    const QString source = WithDelimiter(folder);
    CloseCopyReopen(dm, [&](const QString& file) {
        ZeroRecord(dm.CompanyRec);
        ZeroRecord(dm.EmployeeRec);
        const QString copy = source + QFileInfo(file).fileName();
        // A backup cut off halfway is finished before it is read.
        TJournal::Recover(copy);
        TJournal(file).ReplaceFrom(copy);
    });
    MsgBox(QStringLiteral("File restore completed successfully"), QString(), mb::OK);
    return true;
}

} // namespace BackupRestore
