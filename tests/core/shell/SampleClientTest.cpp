#include "core/shell/SampleClient.h"
#include "core/shell/Program.h"
#include "core/storage/ListFile.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder of our own: the built tables and sample texts, copied so
// that the tables' first-record fixes never touch the build tree.
QString CopyProgramFolder(const QTemporaryDir& dir) {
    const QDir built(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER));
    const QString program = dir.filePath("program");
    QDir().mkpath(program + "/sample");
    for (const char* f : {"SALVORA.FTT", "SALVORA.ST", "SALVORA.CIT"})
        QFile::copy(built.filePath(f), program + "/" + f);
    for (const QString& f : QDir(built.filePath("sample")).entryList(QDir::Files))
        QFile::copy(built.filePath("sample/" + f), program + "/sample/" + f);
    return program;
}

TEST(SampleClient, FirstStartInstallsTheSampleClientOnce) {
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    TProgram::TOptions options;
    options.Paths.ProgramFolder = CopyProgramFolder(dir);
    options.Paths.DocumentsFolder = dir.filePath("docs");
    QDir().mkpath(options.Paths.DocumentsFolder);
    options.SettingsFile = dir.filePath("settings.ini");
    TProgram program(options);
    program.Start();

    const QString sample = program.Paths().SampleFile();
    ASSERT_TRUE(QFile::exists(sample));
    EXPECT_EQ(QFileInfo(sample).fileName(), "Tovik PAYROLL.P25");
    EXPECT_EQ(LoadListFile(TDataModule::DepartmentFileOf(sample)).size(), 5);
    EXPECT_EQ(LoadListFile(TDataModule::PositionFileOf(sample)).size(), 7);
    EXPECT_EQ(QDir(program.Paths().DataFolder()).entryList(QDir::Files).size(), 4)
        << "nothing but the four files of the set is left behind";
    EXPECT_DOUBLE_EQ(program.Data().FederalRec.MaxFICAWages, 176100);

    TDataModule& dm = program.Data();
    ASSERT_TRUE(dm.OpenClientFile(sample));
    EXPECT_EQ(dm.CompanyRec.Name.Str(), "Tovik PAYROLL");
    EXPECT_EQ(dm.EmployeeCount, 12);
    // The sample exercises every frequency and filing status.
    QSet<int> frequencies;
    int single = 0, married = 0, hoh = 0, oldW4 = 0, directDeposit = 0;
    dm.RSEmployee.RootRec();
    for (int i = 0; i < dm.EmployeeCount; ++i) {
        dm.RSEmployee.NextRec();
        const TEmployeeRec& e = dm.EmployeeRec;
        frequencies.insert(e.Frequency);
        single += e.Single ? 1 : 0;
        married += e.Married ? 1 : 0;
        hoh += e.HOH ? 1 : 0;
        oldW4 += e.FW4Process ? 0 : 1;
        directDeposit += e.DirDeposit ? 1 : 0;
        EXPECT_EQ(e.CityName.Str(), "NONE");
        EXPECT_EQ(e.WorkStateNum, 33);
    }
    dm.RSEmployee.PopRec();
    EXPECT_EQ(frequencies, (QSet<int>{1, 2, 3, 4}));
    EXPECT_GT(single, 0);
    EXPECT_GT(married, 0);
    EXPECT_GT(hoh, 0);
    EXPECT_GT(oldW4, 0);
    EXPECT_GT(directDeposit, 0);
    dm.EmployeeRec.Comment2 = "edited";
    dm.CloseClientFile();

    // A second start leaves the user's sample alone.
    EXPECT_FALSE(SampleClient::InstallIfMissing(program.Paths(), sample));
    ASSERT_TRUE(dm.OpenClientFile(sample));
    dm.RSEmployee.FirstRec();
    EXPECT_EQ(dm.EmployeeRec.Comment2.Str(), "edited");
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

} // namespace
