#include "core/shell/ProgramPaths.h"

#include "EnvScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

unsigned Mode(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

} // namespace

TEST(ProgramPathsTest, FileNamesAreBuiltFromTheTwoFolders) {
    const TProgramPaths paths({"/opt/salvora", "/home/pat/Documents/"});
    EXPECT_EQ(paths.ProgramFolder(), "/opt/salvora/");
    EXPECT_EQ(paths.DocumentsFolder(), "/home/pat/Documents");
    EXPECT_EQ(paths.DataFolder(), "/home/pat/Documents/Salvora/2025/Data/");
    EXPECT_EQ(paths.BackupFolder(), "/home/pat/Documents/Salvora/2025/Data/Backup/");
    EXPECT_EQ(paths.QuarterlyFolder(), "/home/pat/Documents/Salvora/2025/Data/Quarterly_Data/");
    EXPECT_EQ(paths.SampleFile(), "/home/pat/Documents/Salvora/2025/Data/Tovik PAYROLL.P25");
    EXPECT_EQ(paths.FederalTableFile(), "/opt/salvora/SALVORA.FTT");
    EXPECT_EQ(paths.StateTableFile(), "/opt/salvora/SALVORA.ST");
    EXPECT_EQ(paths.CityTableFile(), "/opt/salvora/SALVORA.CIT");
    EXPECT_EQ(paths.ReportProjectFile(), "/opt/salvora/TAXFORMS.RAV");
}

TEST(ProgramPathsTest, OptionsBeatEnvironmentWhichBeatsTheSystem) {
    TEnvScope program("SALVORA_PROGRAM_FOLDER", "/env/program");
    TEnvScope documents("SALVORA_DOCUMENTS", "/env/docs");
    const TProgramPaths fromEnv;
    EXPECT_EQ(fromEnv.ProgramFolder(), "/env/program/");
    EXPECT_EQ(fromEnv.DocumentsFolder(), "/env/docs");
    const TProgramPaths fromOptions({"/opt/p", "/opt/d"});
    EXPECT_EQ(fromOptions.ProgramFolder(), "/opt/p/");
    EXPECT_EQ(fromOptions.DocumentsFolder(), "/opt/d");
}

TEST(ProgramPathsTest, WithoutOverridesTheProgramFolderHoldsTheExecutable) {
    TEnvScope program("SALVORA_PROGRAM_FOLDER", QString());
    TEnvScope documents("SALVORA_DOCUMENTS", "/env/docs"); // keeps the real one out
    const TProgramPaths paths;
    EXPECT_TRUE(paths.ProgramFolder().endsWith('/'));
    EXPECT_TRUE(QFileInfo::exists(paths.ProgramFolder() + "salvora_core_tests"));
}

TEST(ProgramPathsTest, CreateFoldersMakesPrivateFoldersAndKeepsExistingOnes) {
    QTemporaryDir documents;
    const TProgramPaths paths({"/opt/p", documents.path()});
    ASSERT_TRUE(QDir().mkpath(paths.DataFolder()));
    ::chmod(QFile::encodeName(paths.DataFolder()).constData(), 0750);
    // A file where a folder belongs is left alone and not reported.
    QFile blocker(paths.BackupFolder().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    paths.CreateFolders();

    EXPECT_EQ(Mode(paths.DataFolder()), 0750u);
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
    EXPECT_EQ(Mode(paths.QuarterlyFolder()), 0700u);
}

TEST(ProgramPathsTest, TheUserFolderIsChosenLikeTheOthersAndFollowsAChosenDocumentsFolder) {
    TEnvScope user("SALVORA_USER_FOLDER", QString());
    TEnvScope documents("SALVORA_DOCUMENTS", QString());
    TEnvScope xdg("XDG_DATA_HOME", "/home/pat/.data");
    EXPECT_EQ(TProgramPaths({"/p", "/d", "/u"}).UserFolder(), "/u/");
    // A chosen documents folder keeps a scripted run out of the user's own files.
    EXPECT_EQ(TProgramPaths({"/p", "/d"}).UserFolder(), "/d/Salvora/2025/User/");
    {
        TEnvScope fromEnv("SALVORA_USER_FOLDER", "/env/user");
        EXPECT_EQ(TProgramPaths({"/p", "/d"}).UserFolder(), "/env/user/");
    }
    const TProgramPaths system({"/p"});
    EXPECT_EQ(system.UserFolder(), "/home/pat/.data/salvora/2025/");
    EXPECT_EQ(system.W2SFile(), "/home/pat/.data/salvora/2025/Salvora.W2S");
    EXPECT_EQ(system.ProcessedClientsFile(), "/home/pat/.data/salvora/2025/Salvora.CPF");
    EXPECT_EQ(system.UpdateIniFile(), "/home/pat/.data/salvora/2025/update.ini");
    EXPECT_EQ(system.UpdateProgramFile(), "/home/pat/.data/salvora/2025/SALVORA25.EXE");
}

TEST(ProgramPathsTest, TheUsersCopyOfATableIsReadBeforeTheShippedOne) {
    QTemporaryDir dir;
    const TProgramPaths paths({dir.filePath("program"), dir.filePath("docs")});
    paths.CreateFolders();
    EXPECT_EQ(Mode(paths.UserFolder()), 0700u);
    EXPECT_EQ(paths.FederalTableFile(), paths.ProgramFolder() + "SALVORA.FTT");
    for (const QString& copy :
         {paths.UserFederalTableFile(), paths.UserStateTableFile(), paths.UserCityTableFile()}) {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(paths.FederalTableFile(), paths.UserFederalTableFile());
    EXPECT_EQ(paths.StateTableFile(), paths.UserStateTableFile());
    EXPECT_EQ(paths.CityTableFile(), paths.UserCityTableFile());
    EXPECT_TRUE(paths.UserFederalTableFile().startsWith(paths.UserFolder()));
}

TEST(ProgramPathsTest, InstalledTheProgramFolderIsShareSalvoraBesideBin) {
    QTemporaryDir root;
    const QString bin = root.filePath("usr/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(TProgramPaths::ProgramFolderBeside(bin), bin);
    ASSERT_TRUE(QDir().mkpath(root.filePath("usr/share/salvora")));
    EXPECT_EQ(TProgramPaths::ProgramFolderBeside(bin), root.filePath("usr/share/salvora"));
}
