#pragma once

#include <QString>

// Folders that replace the defaults; an empty one leaves the choice to the
// environment variable (SALVORA_PROGRAM_FOLDER, SALVORA_DOCUMENTS) and then
// to the system.
struct TPathOptions {
    QString ProgramFolder;
    QString DocumentsFolder;
};

// Where the program finds its shipped files and keeps the client files.
// Folder names end with "/"; DocumentsFolder does not, and is empty when the
// system cannot name it.
class TProgramPaths {
public:
    explicit TProgramPaths(const TPathOptions& options = {});

    const QString& ProgramFolder() const { return FProgramFolder; }
    const QString& DocumentsFolder() const { return FDocumentsFolder; }
    QString DataFolder() const;
    QString BackupFolder() const;
    QString QuarterlyFolder() const;

    QString FederalTableFile() const;
    QString StateTableFile() const;
    QString CityTableFile() const;
    QString SampleFile() const;
    QString ReportProjectFile() const;
    QString W2SFile() const;
    QString UpdateProgramFile() const;
    QString UpdateIniFile() const;

    // Creates the folder tree under the documents folder one level at a time,
    // each level only when missing and readable by the user only. Failures are
    // left to the later file operations to report.
    void CreateFolders() const;

    // Makes ProgramFolder the current directory; false when it cannot.
    bool EnterProgramFolder() const;

private:
    QString FProgramFolder;
    QString FDocumentsFolder;
};
