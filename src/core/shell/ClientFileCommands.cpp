#include "core/shell/ClientFileCommands.h"

#include "core/storage/DataModule.h"
#include "core/storage/FilePassword.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <utility>

namespace ClientFileCommands {

const QString NewNameSymbols = QStringLiteral(" !@#$%&()-_{}");

bool AskFilePassword(const TCompanyRec& company, const QString& companyFile) {
    const QString caption = QFileInfo(companyFile).fileName();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QString entry;
        if (!Prompt().AskText(caption, QStringLiteral("Enter File Password"), entry, true))
            return false;
        if (FilePassword::Matches(company.FilePassword, entry)) return true;
        MsgBox(QStringLiteral("Incorrect Password"), ApplicationTitle(), mb::OK | mb::IconError);
    }
    return false;
}

bool OpenClientFileSet(TDataModule& dm, const QString& fileName) {
    if (!dm.OpenClientFile(fileName)) return false;
    const QString note = dm.RSEmployee.OpenModeNote();
    if (!note.isEmpty()) MsgBox(note, ApplicationTitle(), mb::OK | mb::IconInformation);
    return true;
}

namespace {

bool AllowedNameChar(QChar c) {
    return (c.isLetterOrNumber() && c.unicode() < 0x80) || NewNameSymbols.contains(c);
}

const QString kNameRule =
    QStringLiteral("A file name may hold up to 50 letters, digits, spaces and the characters "
                   "! @ # $ % & ( ) - _ { }.");

} // namespace

bool IsValidNewName(const QString& name) {
    if (IsBlank(name) || name.size() > MaxNewNameLength) return false;
    return RefusedNameChars(name).isEmpty();
}

QString RefusedNameChars(const QString& name) {
    QString refused;
    for (QChar c : name)
        if (!AllowedNameChar(c) && !refused.contains(c)) refused += c;
    return refused;
}

QString WithoutRefusedChars(const QString& name) {
    QString kept;
    for (QChar c : name)
        if (AllowedNameChar(c)) kept += c;
    return kept.trimmed();
}

QString NameRefusal(const QString& name) {
    const QString refused = RefusedNameChars(name);
    if (!refused.isEmpty()) {
        QStringList shown;
        for (QChar c : refused)
            shown << QString(c);
        return QStringLiteral("\"%1\" holds characters a file name cannot hold: %2~%3")
            .arg(name, shown.join(u' '), kNameRule);
    }
    if (IsBlank(name) || name.size() > MaxNewNameLength) return kNameRule;
    return {};
}

bool NewClientFile(TDataModule& dm, const QString& dataFolder, const QString& typed) {
    QString name = typed;
    if (IsBlank(name)) return false;
    if (!IsValidNewName(name)) throw EFieldException(NameRefusal(name), QStringLiteral("Name"));
    QString fileName = QDir(dataFolder).filePath(name + QStringLiteral(".P25"));
    // A company file left without its employee file is somebody's data too:
    // a new client never adopts either half of a set.
    const auto taken = [](const QString& file) {
        return QFileInfo::exists(file) || QFileInfo::exists(TDataModule::CompanyFileOf(file));
    };
    while (taken(fileName)) {
        MsgBox(QStringLiteral("File already exists!"), QString(), mb::OK | mb::IconError);
        // The user meant a new client: another name goes on with the command.
        QString refusal;
        do {
            if (!Prompt().AskText(
                    QStringLiteral("New Company/Employer Payroll File"),
                    QStringLiteral("Enter another name for the Company/Employer file"), name,
                    false) ||
                IsBlank(name))
                return false;
            name = name.trimmed();
            refusal = NameRefusal(name);
            if (!refusal.isEmpty()) MsgBox(refusal, QString(), mb::OK | mb::IconError);
        } while (!refusal.isEmpty());
        fileName = QDir(dataFolder).filePath(name + QStringLiteral(".P25"));
    }
    dm.CloseClientFile();
    ZeroRecord(dm.CompanyRec);
    ZeroRecord(dm.EmployeeRec);
    if (!dm.NewClientFile(fileName)) return false;
    dm.CompanyRec.Name = name.left(45);
    dm.RSCompany.PostRec();
    return true;
}

bool OpenClientFile(TDataModule& dm, const QString& fileName) {
    if (QFileInfo(fileName).suffix().toUpper() != QStringLiteral("P25")) {
        MsgBox(QStringLiteral("The selected file is not valid"), QString(), mb::OK | mb::IconError);
        return false;
    }
    return OpenClientFileSet(dm, fileName);
}

bool OpenRecentFile(TDataModule& dm, const QString& fileName) {
    if (!QFileInfo::exists(fileName) && !TJournal::Pending(fileName)) {
        MsgBox(QStringLiteral("File not found"), QString(), mb::OK | mb::IconError);
        return false;
    }
    return OpenClientFileSet(dm, fileName);
}

QString SaveAsTarget(const QString& chosenPath) {
    const QFileInfo info(chosenPath);
    QString name = info.fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return QDir(info.path()).filePath(name + QStringLiteral(".P25"));
}

bool SaveClientFileAs(TDataModule& dm, const QString& chosenPath) {
    const QString oldFile = dm.CurrentFileName;
    const QString newFile = SaveAsTarget(chosenPath);
    if (QFileInfo::exists(newFile) &&
        MsgBox(QStringLiteral("This file already exists. Do you want to replace it?"), QString(),
               mb::OKCancel | mb::IconQuestion | mb::DefButton2) != id::OK)
        return false;

    std::exception_ptr failure;
    {
        TStatusWindow status(ApplicationTitle(),
                             QStringLiteral("Saving %1 as %2").arg(oldFile, newFile));
        TWaitCursor wait;
        dm.CloseClientFile();
        try {
            // Both files or neither, even when the machine stops halfway.
            TJournal(newFile).ReplaceFrom(oldFile);
        } catch (const ECustomException&) {
            failure = std::current_exception();
        }
    }
    if (!failure) MsgBox(QStringLiteral("File save completed successfully"));
    dm.ReopenClientFile(failure ? oldFile : newFile);
    if (failure) std::rethrow_exception(failure);
    return true;
}

void CloseClientFile(TDataModule& dm) {
    dm.CloseClientFile();
}

TUnfinishedClient AskUnfinishedNewClient(const QString& clientName) {
    switch (MsgBox(QStringLiteral("The company data of the new client \"%1\" is not complete."
                                  "~~Remove the new client file?~~Yes removes it, No keeps it to "
                                  "be finished later, Cancel goes back to the company data.")
                       .arg(clientName.trimmed()),
                   QString(), mb::YesNoCancel | mb::IconQuestion)) {
    case id::Yes:
        return TUnfinishedClient::Remove;
    case id::No:
        return TUnfinishedClient::Keep;
    default:
        return TUnfinishedClient::Back;
    }
}

void RemoveClientFileSet(TDataModule& dm) {
    const QString file = dm.CurrentFileName;
    // A removed client does not enter the recent files.
    const auto onClosed = std::exchange(dm.OnClientFileClosed, nullptr);
    try {
        dm.CloseClientFile();
    } catch (...) {
        dm.OnClientFileClosed = onClosed;
        throw;
    }
    dm.OnClientFileClosed = onClosed;
    for (const QString& path :
         {TDataModule::DepartmentFileOf(file), TDataModule::PositionFileOf(file),
          TDataModule::CompanyFileOf(file), file}) {
        QFile f(path);
        if (f.exists() && !f.remove())
            throw ECustomException(
                TildeToLineBreak(QStringLiteral("%1 could not be removed:~%2")
                                     .arg(QDir::toNativeSeparators(path), f.errorString())));
    }
}

} // namespace ClientFileCommands
