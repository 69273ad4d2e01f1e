#include "core/shell/ClientFileCommands.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class ClientFileCommandsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    std::unique_ptr<TDataModule> dm = [this] {
        auto m = std::make_unique<TDataModule>();
        m->SetTableFiles(dir.filePath("SALVORA.ST"), dir.filePath("SALVORA.CIT"));
        return m;
    }();
    QStringList Shown() {
        QStringList texts;
        for (const auto& box : prompt.Shown)
            texts << box.Text;
        prompt.Shown.clear();
        return texts;
    }
};

TEST(ClientFileNames, NewNamesAndSaveAsTargets) {
    struct {
        QString name;
        bool valid;
    } names[] = {
        {"Tovik PAYROLL", true},  {"A&B (2025) {x}-_!@#$%", true},
        {QString(50, 'x'), true}, {QString(51, 'x'), false},
        {"a.b", false},           {"a/b", false},
        {"   ", false},           {QString::fromUtf8("Caf\u00e9"), false},
    };
    for (const auto& n : names)
        EXPECT_EQ(ClientFileCommands::IsValidNewName(n.name), n.valid) << n.name.toStdString();

    struct {
        const char *chosen, *target;
    } targets[] = {
        {"/data/Acme", "/data/Acme.P25"},        {"/data/Acme.xls", "/data/Acme.P25"},
        {"/data/Acme.tar.gz", "/data/Acme.P25"}, {"/my.folder/Acme.doc", "/my.folder/Acme.P25"},
        {"/data/Acme.P25", "/data/Acme.P25"},
    };
    for (const auto& t : targets)
        EXPECT_EQ(ClientFileCommands::SaveAsTarget(t.chosen), t.target);
}

TEST_F(ClientFileCommandsTest, NewOpenRecentAndClose) {
    const QString name = QString(50, 'N');
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), name));
    const QString file = dir.filePath(name + ".P25");
    EXPECT_EQ(dm->CurrentFileName, file);
    EXPECT_EQ(dm->CompanyRec.Name.Str(), QString(45, 'N'));
    EXPECT_TRUE(dm->CompanyRec.PayrollPosted);

    EXPECT_FALSE(ClientFileCommands::NewClientFile(*dm, dir.path(), name));
    EXPECT_EQ(Shown(), QStringList{"File already exists!"});
    EXPECT_EQ(prompt.Asked, QStringList{"Enter another name for the Company/Employer file"});
    EXPECT_TRUE(dm->ClientFileOpen) << "a refused New keeps the open file";
    EXPECT_FALSE(ClientFileCommands::NewClientFile(*dm, dir.path(), "  "));
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_THROW(ClientFileCommands::NewClientFile(*dm, dir.path(), "bad/name"), EFieldException);

    ClientFileCommands::CloseClientFile(*dm);
    EXPECT_FALSE(dm->ClientFileOpen);
    EXPECT_FALSE(ClientFileCommands::OpenClientFile(*dm, dir.filePath(name + ".C25")));
    EXPECT_EQ(Shown(), QStringList{"The selected file is not valid"});
    EXPECT_FALSE(ClientFileCommands::OpenRecentFile(*dm, dir.filePath("gone.P25")));
    EXPECT_EQ(Shown(), QStringList{"File not found"});
    EXPECT_FALSE(QFile::exists(dir.filePath("gone.P25")));

    ASSERT_TRUE(ClientFileCommands::OpenRecentFile(*dm, file));
    EXPECT_EQ(dm->CompanyRec.Name.Str(), QString(45, 'N'));
}

TEST_F(ClientFileCommandsTest, AnOpenAsksThePasswordUpToThreeTimes) {
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme"));
    ASSERT_EQ(dm->SetFilePassword("Tovik", "Tovik"), "");
    ClientFileCommands::CloseClientFile(*dm);
    dm->OnPasswordCheck = ClientFileCommands::AskFilePassword;
    const QString file = dir.filePath("Acme.P25");

    struct Attempt {
        QStringList entries;
        bool opens;
        int incorrectBoxes;
    } attempts[] = {
        {{"Tovik"}, true, 0},
        {{"tovik", "TOVIK", "Tovik"}, true, 2},
        {{"tovik", "x", "y"}, false, 3},
        {{}, false, 0}, // Cancel at the first prompt
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.entries.join(',').toStdString());
        prompt.Asked.clear();
        prompt.TextAnswers = a.entries;
        EXPECT_EQ(ClientFileCommands::OpenClientFile(*dm, file), a.opens);
        EXPECT_EQ(dm->ClientFileOpen, a.opens);
        EXPECT_EQ(prompt.Asked.size(), std::max<qsizetype>(a.entries.size(), 1));
        EXPECT_EQ(prompt.Asked.first(), "Enter File Password");
        for (const auto& box : prompt.Shown) {
            EXPECT_EQ(box.Text, "Incorrect Password");
            EXPECT_EQ(box.Caption, ApplicationTitle());
            EXPECT_EQ(box.Flags, unsigned(mb::OK | mb::IconError));
        }
        EXPECT_EQ(Shown().size(), a.incorrectBoxes);
        ClientFileCommands::CloseClientFile(*dm);
    }
}

TEST_F(ClientFileCommandsTest, AnOpenReportsBrowseOnlyAndRaisesForADamagedFile) {
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme"));
    const QString file = dir.filePath("Acme.P25");
    TDataModule second;
    second.SetTableFiles(dir.filePath("SALVORA.ST"), dir.filePath("SALVORA.CIT"));
    ASSERT_TRUE(ClientFileCommands::OpenClientFile(second, file));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, file + " is already in use!\r\rThe file has been opened in "
                                           "browse only mode. You will not be able to record "
                                           "any changes.");
    EXPECT_EQ(prompt.Shown[0].Caption, ApplicationTitle());
    EXPECT_EQ(prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconInformation));
    second.CloseClientFile();
    ClientFileCommands::CloseClientFile(*dm);

    // The error travels to the command's caller, which shows it.
    QFile damaged(file);
    ASSERT_TRUE(damaged.resize(damaged.size() - 1));
    Shown();
    try {
        ClientFileCommands::OpenRecentFile(*dm, file);
        ADD_FAILURE() << "a damaged file opened";
    } catch (const ERecordSetException& e) {
        EXPECT_TRUE(e.Message().startsWith("The file " + file + " is damaged"));
    }
    EXPECT_FALSE(dm->ClientFileOpen);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ClientFileCommandsTest, ATakenNameAsksForAnotherUntilOneIsFree) {
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme"));
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme West"));
    prompt.TextAnswers = {"Acme West", "Acme/East", "Acme East"};
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme"));
    EXPECT_EQ(dm->CurrentFileName, dir.filePath("Acme East.P25"));
    EXPECT_EQ(dm->CompanyRec.Name.Str(), "Acme East");
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 3) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0], "File already exists!");
    EXPECT_EQ(shown[1], "File already exists!");
    EXPECT_TRUE(shown[2].startsWith("\"Acme/East\" holds characters a file name cannot hold: /"));
}

TEST(ClientFileNames, RefusedCharactersAreNamedAndCanBeDropped) {
    using namespace ClientFileCommands;
    EXPECT_EQ(RefusedNameChars("Bad/Name:*?"), "/:*?");
    EXPECT_EQ(RefusedNameChars("a/b/c"), "/");
    EXPECT_EQ(WithoutRefusedChars("Bad/Name:*?"), "BadName");
    EXPECT_EQ(WithoutRefusedChars(" *Acme* "), "Acme");
    EXPECT_TRUE(NameRefusal("Acme & Sons").isEmpty());
    EXPECT_TRUE(NameRefusal("Bad/Name:*?")
                    .startsWith("\"Bad/Name:*?\" holds characters a file "
                                "name cannot hold: / : * ?"));
    EXPECT_FALSE(NameRefusal(QString(51, 'x')).isEmpty());
}

TEST_F(ClientFileCommandsTest, SaveAsCopiesTheSetAndReopensItWithoutAPassword) {
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme"));
    ASSERT_EQ(dm->SetFilePassword("Secret1", "Secret1"), "");
    dm->EmployeeRec.LastName = "Rivera";
    QDir(dir.path()).mkdir("archive.2025");
    const QString target = dir.filePath("archive.2025/Acme Copy.bak");

    ASSERT_TRUE(ClientFileCommands::SaveClientFileAs(*dm, target));
    const QString copy = dir.filePath("archive.2025/Acme Copy.P25");
    EXPECT_EQ(Shown(), QStringList{"File save completed successfully"});
    EXPECT_TRUE(prompt.Asked.isEmpty());
    EXPECT_EQ(dm->CurrentFileName, copy);
    EXPECT_TRUE(QFile::exists(dir.filePath("archive.2025/Acme Copy.C25")));
    EXPECT_EQ(dm->EmployeeRec.LastName.Str(), "Rivera") << "the current record was saved first";

    // Onto an existing file: Cancel copies nothing and keeps the file open.
    ClientFileCommands::CloseClientFile(*dm);
    dm->SkipPasswordCheck = true;
    ASSERT_TRUE(ClientFileCommands::OpenClientFile(*dm, dir.filePath("Acme.P25")));
    dm->SkipPasswordCheck = false;
    dm->EmployeeRec.LastName = "Changed";
    prompt.Answers = {id::Cancel};
    EXPECT_FALSE(ClientFileCommands::SaveClientFileAs(*dm, copy));
    EXPECT_EQ(Shown(), QStringList{"This file already exists. Do you want to replace it?"});
    EXPECT_EQ(dm->CurrentFileName, dir.filePath("Acme.P25"));
    EXPECT_TRUE(dm->RSEmployee.Active());
}

TEST_F(ClientFileCommandsTest, AFailedSaveAsReopensTheOldFileAndReports) {
    ASSERT_TRUE(ClientFileCommands::NewClientFile(*dm, dir.path(), "Acme"));
    // A "folder" that is a plain file cannot take the copy, whatever our rights.
    QFile notAFolder(dir.filePath("notes"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    EXPECT_THROW(ClientFileCommands::SaveClientFileAs(*dm, dir.filePath("notes/Copy")),
                 ECopyFileException);
    EXPECT_EQ(dm->CurrentFileName, dir.filePath("Acme.P25"));
    EXPECT_TRUE(dm->ClientFileOpen);
    EXPECT_TRUE(Shown().isEmpty());
}

} // namespace
