#include "core/yearend/BackupRestore.h"

#include "core/storage/BackupManifest.h"
#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"
#include "core/storage/RecordFileCheck.h"
#include "core/storage/Settings.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/OutputFile.h"
#include "core/util/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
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
        try {
            dm.ReopenClientFile(file);
        } catch (...) {
            if (!failure) throw; // a failed copy is the error to report
        }
    }
    if (failure) std::rethrow_exception(failure);
}

const QString kCopyError =
    QStringLiteral("The following error occurred during the copy file process:~");

[[noreturn]] void RaiseCopy(const QString& file, const QString& reason) {
    throw ECopyFileException(TildeToLineBreak(kCopyError + QDir::toNativeSeparators(file) +
                                              QStringLiteral(": ") + reason));
}

// The system's text of a copy error.
QString ReasonOf(const ECopyFileException& e) {
    const QString prefix = TildeToLineBreak(kCopyError);
    return e.Message().startsWith(prefix) ? e.Message().mid(prefix.size()) : e.Message();
}

// The journal reports the system's text alone; the user needs to know where.
void NamingFailures(const QString& where, const std::function<void()>& copy) {
    try {
        copy();
    } catch (const ECopyFileException& e) {
        RaiseCopy(where, ReasonOf(e));
    }
}

// The backup was read whole before the restore began: the client's side is
// what a busy file or a full disk points at, not the backup.
void ClientSideFailures(const QString& client, const QString& backup,
                        const std::function<void()>& copy) {
    try {
        copy();
    } catch (const ECopyFileException& e) {
        const QString reason = ReasonOf(e);
        const QString where = QDir::toNativeSeparators(client);
        if (reason == qt_error_string(EBUSY))
            throw ECopyFileException(TildeToLineBreak(
                QStringLiteral("%1 is open in another program. Nothing was restored.~Close the "
                               "client there, then restore it again.")
                    .arg(where)));
        if (reason == qt_error_string(ENOSPC) || reason == qt_error_string(EDQUOT))
            throw ECopyFileException(TildeToLineBreak(
                QStringLiteral("There is not enough free space on the disk of %1 to restore the "
                               "client (%2). Nothing was restored.~Free some space, then restore "
                               "it again.")
                    .arg(where, reason)));
        RaiseCopy(backup, reason);
    }
}

// Reads a whole record file of recSize-byte records the way an open checks
// it: a whole number of records, at least one, at most maxRec.
QByteArray ReadRecords(const QString& path, qint64 recSize, qint64 maxRec) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        RaiseCopy(path, QFileInfo::exists(path) ? file.errorString()
                                                : QStringLiteral("No such file or directory"));
    const qint64 size = file.size();
    if (size <= 0 || size % recSize != 0 || size / recSize > maxRec)
        RaiseCopy(path, QStringLiteral("the file is damaged or is not a backup of this client "
                                       "(%1 bytes is not a whole number of %2-byte records).")
                            .arg(size)
                            .arg(recSize));
    QByteArray bytes = file.read(size);
    if (bytes.size() != size) RaiseCopy(path, file.errorString());
    return bytes;
}

[[noreturn]] void RaiseDamaged(const QString& path, const QString& why) {
    RaiseCopy(path, QStringLiteral("the file is damaged or is not a backup of this client (%1). "
                                   "Nothing was restored.")
                        .arg(why));
}

// The backup set must open as the client's files would, and its two files
// must be of one time: posting writes the company's period count with the
// employees' history, so no employee holds history past that count. A
// backup with a manifest must match it; one without (made before
// manifests) must not have been cut off, which its journal file tells.
TCompanyRec CheckBackupSet(const QString& employeeFile, int maxEmployees) {
    const QString companyFile = TDataModule::CompanyFileOf(employeeFile);
    const QByteArray employees = ReadRecords(employeeFile, sizeof(TEmployeeRec), maxEmployees);
    const QByteArray company = ReadRecords(companyFile, sizeof(TCompanyRec), 1000);
    int periods = 0;
    if (const QString why = RecordFileCheck::CompanyProblem(company, &periods); !why.isEmpty())
        RaiseDamaged(companyFile, why);
    if (const QString why = RecordFileCheck::EmployeeProblem(employees, periods); !why.isEmpty())
        RaiseDamaged(employeeFile, why);
    if (const QString why = BackupManifest::Mismatch(employeeFile); !why.isEmpty())
        RaiseCopy(employeeFile, why + QStringLiteral(". Nothing was restored."));
    if (!QFileInfo::exists(BackupManifest::FileOf(employeeFile)) && TJournal::Pending(employeeFile))
        RaiseCopy(employeeFile,
                  QStringLiteral("the backup was cut off while it was being made (its journal "
                                 "file %1 is still there). Nothing was restored.")
                      .arg(TJournal::MarkerFileOf(employeeFile)));
    TCompanyRec rec;
    std::memcpy(&rec, company.constData(), sizeof rec);
    return rec;
}

// The posted pay periods of a set and the last one's pay date.
struct TPostedState {
    int Periods = 0;
    QDate LastPayDate;
};

TPostedState PostedStateOf(const TCompanyRec& company) {
    TPostedState state;
    state.Periods = std::clamp(company.PayPeriodCount, 0, MaxPayPeriods);
    if (state.Periods > 0) state.LastPayDate = ParseMDY(company.PPPPayDate[state.Periods].Str());
    return state;
}

QString Describe(const TPostedState& state) {
    if (state.Periods == 0) return QStringLiteral("no posted pay periods");
    QString text = state.Periods == 1 ? QStringLiteral("1 posted pay period")
                                      : QStringLiteral("%1 posted pay periods").arg(state.Periods);
    if (state.LastPayDate.isValid())
        text += QStringLiteral(", the last paid %1").arg(FormatMDY(state.LastPayDate));
    return text;
}

// Work posted since the backup was made would be lost by restoring it.
bool BackupIsOlder(const TPostedState& open, const TPostedState& backup) {
    if (backup.Periods != open.Periods) return backup.Periods < open.Periods;
    return open.LastPayDate.isValid() && backup.LastPayDate.isValid() &&
           backup.LastPayDate < open.LastPayDate;
}

// The files a restore replaces go beside the backup (beside the client when
// the backup is on read-only media), in a folder a later restore can bring
// them back from.
QString SafetyFolderOf(const QString& folder, const QString& employeeFile) {
    const QString parent =
        QFileInfo(folder).isWritable() ? folder : QFileInfo(employeeFile).absolutePath();
    return WithDelimiter(parent) +
           QStringLiteral("%1 before restore %2")
               .arg(QFileInfo(employeeFile).completeBaseName(),
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
}

// Says what the restore replaces with what; asks, with No the default, when
// the backup holds less posted work than the open client.
bool ConfirmReplace(const TDataModule& dm, const TCompanyRec& backup, const QString& folder,
                    const QString& safety) {
    const TPostedState open = PostedStateOf(dm.CompanyRec);
    const TPostedState copy = PostedStateOf(backup);
    const bool older = BackupIsOlder(open, copy);
    QString text = QStringLiteral("Restoring replaces the open client (%1) with the backup in %2 "
                                  "(%3).")
                       .arg(Describe(open), QDir::toNativeSeparators(folder), Describe(copy));
    if (older)
        text += QStringLiteral("~~The backup is older than the open client: what was posted "
                               "since it was made will be lost.");
    text += QStringLiteral("~~The open client's files will be kept as a safety copy in %1.~~"
                           "Restore the backup?")
                .arg(QDir::toNativeSeparators(safety));
    const unsigned flags = older ? mb::YesNo | mb::IconWarning | mb::DefButton2
                                 : mb::OKCancel | mb::IconQuestion | mb::DefButton1;
    const int answer = MsgBox(text, RestoreDialogText().Caption, flags);
    return answer == id::Yes || answer == id::OK;
}

// The client's own two files, which a backup or restore must not copy onto
// themselves.
QStringList ClientFiles(const TDataModule& dm) {
    return {dm.CurrentFileName, dm.CompanyFileName};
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

QString RestoreDialogPath(const TSettings& settings, const QString& programFolder) {
    return settings.KeyExists(SettingsKey) ? settings.ReadString(SettingsKey, SettingsName)
                                           : programFolder + QStringLiteral("Backup");
}

bool StorePath(TSettings& settings, const QString& path) {
    if (IsBlank(path)) return false;
    settings.WriteString(SettingsKey, SettingsName, path);
    return true;
}

bool Backup(TDataModule& dm, const QString& folder) {
    BackupSucceeded = false;
    if (IsBlank(folder) || !dm.ClientFileOpen) return false;
    const QString target = WithDelimiter(folder) + QFileInfo(dm.CurrentFileName).fileName();
    for (const QString& copy : {target, TDataModule::CompanyFileOf(target)})
        CheckOutputFile(copy, ClientFiles(dm));
    CloseCopyReopen(dm, [&](const QString& file) {
        NamingFailures(target, [&] { TJournal(target).ReplaceFrom(file, true); });
    });
    MsgBox(QStringLiteral("Backup completed successfully"), QString(), mb::OK);
    BackupSucceeded = true;
    return true;
}

bool Restore(TDataModule& dm, const QString& folder) {
    if (IsBlank(folder) || !dm.ClientFileOpen) return false;
    const QString copy = WithDelimiter(folder) + QFileInfo(dm.CurrentFileName).fileName();
    for (const QString& source : {copy, TDataModule::CompanyFileOf(copy)})
        if (!InputNamedBy(source, ClientFiles(dm)).isEmpty())
            RaiseCopy(source, QStringLiteral("this is the open client's own file; choose the "
                                             "folder that holds its backup."));
    // A journal file in the backup's folder is never obeyed: whoever could
    // write there could name any file in it.
    const TCompanyRec backup = CheckBackupSet(copy, dm.RSEmployee.MaxRec());
    const QString safety = SafetyFolderOf(folder, dm.CurrentFileName);
    const QString safetyFile = WithDelimiter(safety) + QFileInfo(dm.CurrentFileName).fileName();
    if (!ConfirmReplace(dm, backup, folder, safety)) return false;
    CloseCopyReopen(dm, [&](const QString& file) {
        if (!QDir().mkpath(safety))
            RaiseCopy(safety, QStringLiteral("the folder for the safety copy cannot be made. "
                                             "Nothing was restored."));
        NamingFailures(safetyFile, [&] { TJournal(safetyFile).ReplaceFrom(file, true); });
        ZeroRecord(dm.CompanyRec);
        ZeroRecord(dm.EmployeeRec);
        ClientSideFailures(file, copy, [&] { TJournal(file).ReplaceFrom(copy); });
    });
    MsgBox(QStringLiteral("File restore completed successfully~~The files it replaced were kept "
                          "in %1.")
               .arg(QDir::toNativeSeparators(safety)),
           QString(), mb::OK);
    return true;
}

} // namespace BackupRestore
