#pragma once

#include "core/data/EmployeeRec.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/storage/Settings.h"
#include "core/util/Prompt.h"
#include "gui/main/FrmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

// A started program with its main window, in a temporary documents folder,
// settings file and copy of the built program folder (tables, sample texts,
// help pages). Every box and picker is answered by the scripted prompt.
struct TShellFixture {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    std::unique_ptr<TProgram> Program;
    std::unique_ptr<TFrmMain> Main;

    explicit TShellFixture(bool installSample = true) {
        const QString folder = Dir.filePath(QStringLiteral("program"));
        CopyTree(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER), folder,
                 {QStringLiteral("SALVORA.FTT"), QStringLiteral("SALVORA.ST"),
                  QStringLiteral("SALVORA.CIT"), QStringLiteral("sample"), QStringLiteral("help")});
        TProgram::TOptions options;
        options.Paths.ProgramFolder = folder;
        options.Paths.DocumentsFolder = Dir.filePath(QStringLiteral("docs"));
        options.SettingsFile = SettingsFile();
        options.InstallSample = installSample;
        Program = std::make_unique<TProgram>(options);
        Program->Start();
        Main = std::make_unique<TFrmMain>(*Program);
    }

    QString SettingsFile() const { return Dir.filePath(QStringLiteral("settings.ini")); }
    TDataModule& Dm() { return Program->Data(); }
    const TProgramPaths& Paths() const { return Program->Paths(); }
    QString Data() const { return Program->Paths().DataFolder(); }
    QString Sample() const { return Program->Paths().SampleFile(); }

    QAction* Action(const char* name) const { return Main->Action(QString::fromLatin1(name)); }
    bool Enabled(const char* name) const { return Action(name)->isEnabled(); }

    // A copy of the sample client as folder + name + ".P25" (and its ".C25").
    QString CopySample(const QString& folder, const QString& name) const {
        QDir().mkpath(folder);
        const QString target = QDir(folder).filePath(name + QStringLiteral(".P25"));
        QFile::remove(target);
        QFile::remove(TDataModule::CompanyFileOf(target));
        QFile::copy(Sample(), target);
        QFile::copy(TDataModule::CompanyFileOf(Sample()), TDataModule::CompanyFileOf(target));
        return target;
    }

    // Gives the first employee of a closed client file month-, quarter- and
    // year-to-date pay, so that the month and the quarter can be closed.
    void GiveToDateTotals(const QString& file) {
        TDataModule& dm = Dm();
        dm.OpenClientFile(file);
        dm.RSEmployee.FirstRec();
        for (int element : {iMtd, iQtd, iYtd})
            dm.EmployeeRec.ToDate(tdGrossWages, element) = 1000;
        dm.RSEmployee.PostRec();
        dm.CloseClientFile();
    }

    // Chooses a file in the Open dialog.
    void Open(const QString& file) {
        Prompt.FileAnswers << file;
        Main->RunCommand(TCommandId::Open);
    }

    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }

private:
    static void CopyTree(const QString& from, const QString& to, const QStringList& names) {
        QDir().mkpath(to);
        for (const QString& name : names) {
            const QString source = QDir(from).filePath(name);
            if (QFileInfo(source).isDir()) {
                CopyTree(source, QDir(to).filePath(name), QDir(source).entryList(QDir::Files));
            } else {
                QFile::copy(source, QDir(to).filePath(name));
            }
        }
    }
};
