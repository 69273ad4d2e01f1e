#pragma once

#include <QString>

#include <utility>

// Folders that replace the defaults; an empty one leaves the choice to the
// environment variable (SALVORA_PROGRAM_FOLDER, SALVORA_DOCUMENTS,
// SALVORA_USER_FOLDER) and then to the system.
struct TPathOptions {
    TPathOptions(QString program = {}, QString documents = {}, QString user = {})
        : ProgramFolder(std::move(program)), DocumentsFolder(std::move(documents)),
          UserFolder(std::move(user)) {}

    QString ProgramFolder;
    QString DocumentsFolder;
    QString UserFolder;
};

// Where the program finds its shipped files and keeps the client files.
// The program folder is only read: installed for everyone it belongs to the
// system. What the program writes besides client files (its own copies of the
// tax tables, the update, the wage file submitter) goes to the user folder,
// the user's XDG data folder unless a documents folder was chosen, which then
// holds it too so that a scripted run touches nothing of the user's.
// Folder names end with "/"; DocumentsFolder does not, and is empty when the
// system cannot name it.
class TProgramPaths {
public:
    explicit TProgramPaths(const TPathOptions& options = {});

    const QString& ProgramFolder() const { return FProgramFolder; }
    const QString& DocumentsFolder() const { return FDocumentsFolder; }
    const QString& UserFolder() const { return FUserFolder; }
    QString DataFolder() const;
    QString BackupFolder() const;
    QString QuarterlyFolder() const;

    // The tables to read: the user's own copy when there is one, else the
    // shipped table of the program folder.
    QString FederalTableFile() const;
    QString StateTableFile() const;
    QString CityTableFile() const;
    // Where the user's copies are written.
    QString UserFederalTableFile() const;
    QString UserStateTableFile() const;
    QString UserCityTableFile() const;
    QString SampleFile() const;
    QString ReportProjectFile() const;
    QString W2SFile() const;
    QString ProcessedClientsFile() const;
    QString UpdateProgramFile() const;
    QString UpdateIniFile() const;

    // Creates the folder tree under the documents folder and the user folder
    // one level at a time, each level only when missing and readable by the
    // user only. Failures are left to the later file operations to report.
    void CreateFolders() const;

    // Installed, the programs sit in .../bin and their files in
    // .../share/salvora; in the build tree both are the same folder.
    static QString ProgramFolderBeside(const QString& executableFolder);

    // Makes ProgramFolder the current directory; false when it cannot.
    bool EnterProgramFolder() const;

private:
    QString ShippedFile(const QString& name) const;

    QString FProgramFolder;
    QString FDocumentsFolder;
    QString FUserFolder;
};
