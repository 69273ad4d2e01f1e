#pragma once

#include "core/util/States.h"

#include "core/shell/ClientFileCommands.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A started program in a folder of its own (a copy of the built tables, so
// the build tree is never written) with one new client file open.
class CycleFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    std::unique_ptr<TProgram> program;

    void SetUp() override {
        const QDir built(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER));
        const QString folder = dir.filePath("program");
        QDir().mkpath(folder);
        for (const char* f : {"SALVORA.FTT", "SALVORA.ST", "SALVORA.CIT"})
            ASSERT_TRUE(QFile::copy(built.filePath(f), folder + "/" + f)) << f;
        TProgram::TOptions options;
        options.Paths.ProgramFolder = folder;
        options.Paths.DocumentsFolder = dir.filePath("docs");
        QDir().mkpath(options.Paths.DocumentsFolder);
        options.SettingsFile = dir.filePath("settings.ini");
        options.InstallSample = false;
        program = std::make_unique<TProgram>(options);
        program->Start();
        ASSERT_TRUE(ClientFileCommands::NewClientFile(Dm(), program->Paths().DataFolder(),
                                                      QStringLiteral("Acme")));
        prompt.Shown.clear();
    }

    TDataModule& Dm() { return program->Data(); }
    QString File() const { return program->Paths().DataFolder() + "Acme.P25"; }

    // Replaces the employees by one record per setup, in this order. Each
    // starts as a new employee named "Employee n", weekly, single, $20 an hour.
    void SetEmployees(const std::vector<std::function<void(TEmployeeRec&)>>& setups) {
        TRecordSet& rs = Dm().RSEmployee;
        for (std::size_t i = 0; i < setups.size(); ++i) {
            if (i < std::size_t(rs.RecordCount())) {
                rs.SetCurrentRecord(int(i) + 1);
                rs.GetRec();
                TEmployeeRec::InitNew(Dm().EmployeeRec);
            } else {
                rs.NewRec();
            }
            TEmployeeRec& e = Dm().EmployeeRec;
            e.EmployeeNum = int(i) + 1;
            e.FullName = QStringLiteral("Employee %1").arg(i + 1);
            e.Frequency = 1;
            e.Single = true;
            e.RegularRate = 20;
            e.OverTimeRate = 30;
            // A state without income tax: the runs compute with a real state
            // record, as an employee the windows accept would.
            e.WorkState = "FL";
            e.WorkStateNum = StateIndex(QStringLiteral("FL")) + 1;
            setups[i](e);
            rs.PostRec();
        }
        Dm().EmployeeCount = rs.RecordCount();
        rs.FirstRec();
    }

    // Runs visit on every employee record as the file holds it, in order.
    void ForEachEmployee(const std::function<void(int record, const TEmployeeRec&)>& visit) {
        TRecordSet& rs = Dm().RSEmployee;
        rs.RootRec();
        for (int i = 0, n = rs.RecordCount(); i < n; ++i) {
            rs.NextRec();
            visit(rs.CurrentRecord(), Dm().EmployeeRec);
        }
        rs.PopRec();
    }

    // Closes and reopens the set, so that what follows reads the files.
    void Reopen() {
        Dm().CloseClientFile();
        ASSERT_TRUE(Dm().OpenClientFile(File()));
    }

    QList<QString> ShownTexts() const {
        QList<QString> texts;
        for (const auto& box : prompt.Shown)
            texts << box.Text;
        return texts;
    }
};
