#include "core/shell/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

QString Chosen(const QString& option, const char* variable) {
    return option.isEmpty() ? qEnvironmentVariable(variable) : option;
}

// The program changes its current directory, so relative folders are fixed now.
QString Absolute(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString ExecutableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Tools and tests may run without an application object.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return exe.exists() ? QFileInfo(exe.canonicalFilePath()).absolutePath() : QDir::currentPath();
}

QString WithSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString DefaultUserFolder(bool documentsChosen, const QString& documents) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (documentsChosen) return documents + QStringLiteral("/Salvora/2025/User");
    return (data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : data) +
           QStringLiteral("/salvora/2025");
}

QString UserCopyOr(const QString& userCopy, const QString& shipped) {
    return QFileInfo::exists(userCopy) ? userCopy : shipped;
}

} // namespace

TProgramPaths::TProgramPaths(const TPathOptions& options) {
    const QString program = Chosen(options.ProgramFolder, "SALVORA_PROGRAM_FOLDER");
    FProgramFolder =
        WithSlash(program.isEmpty() ? ProgramFolderBeside(ExecutableFolder()) : Absolute(program));

    const QString documents = Chosen(options.DocumentsFolder, "SALVORA_DOCUMENTS");
    FDocumentsFolder = documents.isEmpty()
                           ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           : Absolute(documents);
    if (FDocumentsFolder.size() > 1 && FDocumentsFolder.endsWith(QLatin1Char('/')))
        FDocumentsFolder.chop(1);

    const QString user = Chosen(options.UserFolder, "SALVORA_USER_FOLDER");
    FUserFolder =
        WithSlash(user.isEmpty() ? DefaultUserFolder(!documents.isEmpty(), FDocumentsFolder)
                                 : Absolute(user));
}

QString TProgramPaths::ProgramFolderBeside(const QString& executableFolder) {
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/salvora"));
    return QFileInfo(installed).isDir() ? installed : executableFolder;
}

QString TProgramPaths::DataFolder() const {
    return FDocumentsFolder + QStringLiteral("/Salvora/2025/Data/");
}

QString TProgramPaths::BackupFolder() const {
    return DataFolder() + QStringLiteral("Backup/");
}

QString TProgramPaths::QuarterlyFolder() const {
    return DataFolder() + QStringLiteral("Quarterly_Data/");
}

QString TProgramPaths::FederalTableFile() const {
    return UserCopyOr(UserFederalTableFile(), ShippedFile(QStringLiteral("SALVORA.FTT")));
}

QString TProgramPaths::StateTableFile() const {
    return UserCopyOr(UserStateTableFile(), ShippedFile(QStringLiteral("SALVORA.ST")));
}

QString TProgramPaths::CityTableFile() const {
    return UserCopyOr(UserCityTableFile(), ShippedFile(QStringLiteral("SALVORA.CIT")));
}

QString TProgramPaths::UserFederalTableFile() const {
    return FUserFolder + QStringLiteral("SALVORA.FTT");
}

QString TProgramPaths::UserStateTableFile() const {
    return FUserFolder + QStringLiteral("SALVORA.ST");
}

QString TProgramPaths::UserCityTableFile() const {
    return FUserFolder + QStringLiteral("SALVORA.CIT");
}

QString TProgramPaths::ShippedFile(const QString& name) const {
    return FProgramFolder + name;
}

QString TProgramPaths::SampleFile() const {
    return DataFolder() + QStringLiteral("Tovik PAYROLL") + QStringLiteral(".P25");
}

QString TProgramPaths::ReportProjectFile() const {
    return FProgramFolder + QStringLiteral("TAXFORMS.RAV");
}

QString TProgramPaths::W2SFile() const {
    return FUserFolder + QStringLiteral("Salvora.W2S");
}

QString TProgramPaths::ProcessedClientsFile() const {
    return FUserFolder + QStringLiteral("Salvora.CPF");
}

QString TProgramPaths::UpdateProgramFile() const {
    return FUserFolder + QStringLiteral("SALVORA25.EXE");
}

QString TProgramPaths::UpdateIniFile() const {
    return FUserFolder + QStringLiteral("update.ini");
}

void TProgramPaths::CreateFolders() const {
    // Without a documents folder the tree would land in the file system root.
    if (!FDocumentsFolder.isEmpty()) {
        // Unlike the desktop the program was designed on, a fresh Linux
        // account may have no documents folder yet.
        if (!QFileInfo(FDocumentsFolder).isDir()) QDir().mkpath(FDocumentsFolder);
        const QString levels[] = {
            FDocumentsFolder + QStringLiteral("/Salvora/"),
            FDocumentsFolder + QStringLiteral("/Salvora/2025"),
            DataFolder(),
            BackupFolder(),
            QuarterlyFolder(),
        };
        for (const QString& folder : levels) {
            // Client files hold social security and bank numbers.
            if (!QFileInfo(folder).isDir()) ::mkdir(QFile::encodeName(folder).constData(), 0700);
        }
    }
    // The XDG folders above the user folder are shared with other programs;
    // only the user folder itself is private.
    const QString parent = QFileInfo(FUserFolder.chopped(1)).path();
    if (!QFileInfo(parent).isDir()) QDir().mkpath(parent);
    if (!QFileInfo(FUserFolder).isDir()) ::mkdir(QFile::encodeName(FUserFolder).constData(), 0700);
}

bool TProgramPaths::EnterProgramFolder() const {
    return QDir::setCurrent(FProgramFolder);
}
