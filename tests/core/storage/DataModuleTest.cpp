#include "core/storage/DataModule.h"
#include "core/storage/EmployeeDelete.h"
#include "core/storage/FilePassword.h"
#include "core/storage/JournalFaults.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {

class DataModuleTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString client = dir.filePath("Acme Co.P25");

    std::unique_ptr<TDataModule> NewModule() {
        auto dm = std::make_unique<TDataModule>();
        dm->SetTableFiles(dir.filePath("SALVORA.ST"), dir.filePath("SALVORA.CIT"));
        return dm;
    }
    QByteArray Digest(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    static int Mode(const QString& path) {
        struct stat st;
        return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
};

TEST_F(DataModuleTest, NewCreatesTheWholeSet) {
    QStringList closed; // outlives the module, whose destructor closes the set
    auto dm = NewModule();
    // Whatever the program held before must not leak into the new client.
    dm->EmployeeRec.LastName = "Previous";
    ASSERT_TRUE(dm->NewClientFile(client));
    EXPECT_TRUE(dm->ClientFileOpen);
    EXPECT_EQ(dm->CurrentFileName, client);
    EXPECT_EQ(dm->CompanyFileName, dir.filePath("Acme Co.C25"));
    EXPECT_EQ(QFile(client).size(), 44920);
    EXPECT_EQ(QFile(dm->CompanyFileName).size(), 13240);
    EXPECT_EQ(Mode(client), 0600);
    EXPECT_EQ(Mode(dm->CompanyFileName), 0600);
    EXPECT_TRUE(dm->CompanyRec.PayrollPosted);
    EXPECT_EQ(dm->CompanyRec.CurrentStateNum, 1);
    EXPECT_EQ(dm->EmployeeRec.CityName.Str(), "NONE");
    EXPECT_EQ(dm->EmployeeRec.CityNum, 1);
    EXPECT_EQ(dm->EmployeeRec.UserItemLimit[15], 999999.99);
    EXPECT_EQ(dm->EmployeeRec.LastName.Str(), "");
    EXPECT_EQ(dm->EmployeeCount, 1);
    EXPECT_EQ(dm->RSState.RecordCount(), 54);
    EXPECT_EQ(dm->RSCity.RecordCount(), 1);
    EXPECT_TRUE(prompt.Shown.isEmpty());

    dm->OnClientFileClosed = [&](const QString& f) { closed << f; };
    dm->EmployeeRec.LastName = "Rivera";
    dm->CloseClientFile();
    EXPECT_EQ(closed, QStringList{client});
    EXPECT_FALSE(dm->RSCompany.Active() || dm->RSState.Active() || dm->RSCity.Active());
    EXPECT_TRUE(dm->CurrentFileName.isEmpty());

    // Closing saved the current record.
    ASSERT_TRUE(dm->OpenClientFile(client));
    EXPECT_EQ(dm->EmployeeRec.LastName.Str(), "Rivera");
}

TEST_F(DataModuleTest, OnlyNewCreatesAClientFileSet) {
    auto dm = NewModule();
    EXPECT_THROW(dm->OpenClientFile(client), ERecordSetException);
    EXPECT_FALSE(QFile::exists(client));
    EXPECT_FALSE(QFile::exists(dir.filePath("Acme Co.C25")));

    // A set whose company file is lost is not given a blank one.
    ASSERT_TRUE(dm->NewClientFile(client));
    dm->CloseClientFile();
    ASSERT_TRUE(QFile::remove(dir.filePath("Acme Co.C25")));
    const QByteArray employees = Digest(client);
    try {
        dm->OpenClientFile(client);
        FAIL() << "opened a client without its company file";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.Message(), "The company file " + dir.filePath("Acme Co.C25") +
                                   " of this client is missing.~~The client file has not been "
                                   "opened.");
    }
    EXPECT_FALSE(dm->ClientFileOpen);
    EXPECT_FALSE(dm->RSEmployee.Active() || dm->RSCompany.Active() || dm->RSState.Active());
    EXPECT_FALSE(QFile::exists(dir.filePath("Acme Co.C25")));
    EXPECT_EQ(Digest(client), employees);
}

TEST_F(DataModuleTest, AnOpenThatOnlyReadsWritesNothing) {
    auto dm = NewModule();
    ASSERT_TRUE(dm->NewClientFile(client));
    dm->CloseClientFile();
    // Counting every write step of an open, a walk over the records and a close.
    JournalFaults::Arm(1000000, JournalFaults::TAction::Raise);
    ASSERT_TRUE(dm->OpenClientFile(client));
    dm->RSEmployee.FirstRec();
    dm->RSState.LastRec();
    dm->CloseClientFile();
    const long steps = JournalFaults::Steps();
    JournalFaults::Disarm();
    EXPECT_EQ(steps, 0);
}

TEST_F(DataModuleTest, AFailedFinalWriteIsRaisedByTheCloseAndTheSetIsClosed) {
    auto dm = NewModule();
    ASSERT_TRUE(dm->NewClientFile(client));
    dm->CloseClientFile();
    ASSERT_TRUE(dm->OpenClientFile(client));
    dm->CompanyRec.Name = "Changed, never posted";
    JournalFaults::Arm(1, JournalFaults::TAction::Raise);
    EXPECT_THROW(dm->CloseClientFile(), EInOutError);
    JournalFaults::Disarm();
    EXPECT_FALSE(dm->ClientFileOpen);
    EXPECT_FALSE(dm->RSEmployee.Active() || dm->RSCompany.Active() || dm->RSState.Active() ||
                 dm->RSCity.Active());

    // The same failure at destruction is swallowed, not a terminate.
    ASSERT_TRUE(dm->OpenClientFile(client));
    dm->CompanyRec.Name = "Changed again";
    JournalFaults::Arm(1, JournalFaults::TAction::Raise);
    EXPECT_NO_THROW(dm.reset());
    JournalFaults::Disarm();
    auto again = NewModule();
    ASSERT_TRUE(again->OpenClientFile(client));
    EXPECT_EQ(again->CompanyRec.Name.Str(), "");
}

TEST_F(DataModuleTest, EmployeesWithYearToDateNetPayCannotBeDeleted) {
    auto dm = NewModule();
    ASSERT_TRUE(dm->NewClientFile(client));
    dm->RSEmployee.NewRec();
    EXPECT_EQ(dm->EmployeeCount, 2);
    EXPECT_EQ(dm->EmployeeRec.CityName.Str(), "NONE");
    EXPECT_EQ(dm->EmployeeRec.UserItemLimit[1], 999999.99);
    dm->EmployeeRec.ToDate(tdNetPay, iYtd) = 0.01;
    dm->RSEmployee.PostRec();
    try {
        dm->RSEmployee.DeleteRec();
        FAIL() << "deleted an employee with year-to-date totals";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.Message(), "Unable to delete the current employee record!\r\rYou cannot "
                               "delete an employee with accumulated\ryear-to-date totals.");
    }
    EXPECT_EQ(dm->RSEmployee.RecordCount(), 2);
    // The check a command makes before its question says the same, so the
    // user is not asked to confirm a deletion that cannot happen.
    EXPECT_THROW(CheckEmployeeDeletable(dm->EmployeeRec), ERecordSetException);

    dm->EmployeeRec.ToDate(tdNetPay, iYtd) = 0;
    dm->RSEmployee.PostRec();
    dm->EmployeeListDirty = false;
    CheckEmployeeDeletable(dm->EmployeeRec);
    dm->RSEmployee.DeleteRec(); // the command asked before
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(dm->RSEmployee.RecordCount(), 1);
    EXPECT_EQ(dm->EmployeeCount, 1);
    EXPECT_TRUE(dm->EmployeeListDirty);
}

TEST_F(DataModuleTest, PasswordIsKeptAsASaltedDigestAndCheckedAtOpen) {
    auto dm = NewModule();
    ASSERT_TRUE(dm->NewClientFile(client));
    struct Refusal {
        const char *entry, *confirm, *message;
    } refusals[] = {
        {"Secret1", "secret1", "The Password and Confirmation fields don't match"},
        {"Ab1!", "Ab1!", "The Password cannot be less than 5 characters"},
        {"Abc de1", "Abc de1",
         "The password must be 5 to 15 of the characters a to z, A to Z, 0 "
         "to 9, !, @, # and $."},
        {"Abcdefghij123456", "Abcdefghij123456",
         "The password must be 5 to 15 of the characters a to z, A to Z, 0 to 9, !, @, # and $."},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(dm->SetFilePassword(r.entry, r.confirm), r.message) << r.entry;
    EXPECT_FALSE(dm->HasFilePassword());

    EXPECT_EQ(dm->SetFilePassword("Tovik", "Tovik"), "");
    EXPECT_TRUE(dm->HasFilePassword());
    dm->CloseClientFile();
    QFile company(dir.filePath("Acme Co.C25"));
    ASSERT_TRUE(company.open(QIODevice::ReadOnly));
    EXPECT_FALSE(company.readAll().contains("Tovik"));
    company.close();

    // The open leaves the decision to the program's check; without one the
    // set stays closed, and a refusal writes nothing.
    for (const bool accept : {true, false}) {
        QStringList checked;
        dm->OnPasswordCheck = [&](const TCompanyRec& company, const QString& companyFile) {
            checked << companyFile;
            EXPECT_TRUE(FilePassword::Matches(company.FilePassword, "Tovik"));
            return accept;
        };
        const QByteArray before = Digest(company.fileName());
        EXPECT_EQ(dm->OpenClientFile(client), accept);
        EXPECT_EQ(checked, QStringList{company.fileName()});
        if (!accept) {
            EXPECT_FALSE(dm->RSCompany.Active() || dm->RSEmployee.Active());
            EXPECT_TRUE(dm->CurrentFileName.isEmpty());
            EXPECT_EQ(Digest(company.fileName()), before);
        }
        dm->CloseClientFile();
    }
    dm->OnPasswordCheck = nullptr;
    EXPECT_FALSE(dm->OpenClientFile(client));

    // A program-made reopen skips the check; an empty entry clears the password.
    ASSERT_TRUE(dm->ReopenClientFile(client));
    EXPECT_FALSE(dm->SkipPasswordCheck) << "only that one open skips it";
    EXPECT_EQ(dm->SetFilePassword("", ""), "");
    dm->CloseClientFile();
    // Without a password no check is needed.
    ASSERT_TRUE(dm->OpenClientFile(client));
}

TEST_F(DataModuleTest, ASecondProgramOnTheSameClientBrowsesOnly) {
    auto first = NewModule();
    ASSERT_TRUE(first->NewClientFile(client));
    EXPECT_EQ(first->RSEmployee.OpenModeNote(), "");
    const QByteArray before = Digest(client);

    auto second = NewModule();
    ASSERT_TRUE(second->OpenClientFile(client));
    EXPECT_TRUE(second->RSEmployee.BrowseOnly());
    EXPECT_TRUE(second->RSCompany.BrowseOnly());
    // Only the employee file has a note, which the opening command shows.
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_TRUE(second->RSEmployee.OpenModeNote().startsWith(client + " is already in use!"));
    EXPECT_EQ(second->RSCompany.OpenModeNote(), "");
    try {
        second->CheckNotBrowseMode();
        FAIL() << "processing allowed in browse mode";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.Message(), "Function is not executable in browse mode.");
    }
    EXPECT_NO_THROW(first->CheckNotBrowseMode());
    second->EmployeeRec.LastName = "Changed";
    EXPECT_NO_THROW(second->CloseClientFile());
    EXPECT_EQ(Digest(client), before);
}

TEST_F(DataModuleTest, DamagedFilesAreNamedAndNothingIsWritten) {
    struct Case {
        const char* file;
        int size;
        const char* kind;
    } cases[] = {
        {"Acme Co.C25", 100, "a company"},
        {"Acme Co.C25", 0, "a company"},
        {"Acme Co.P25", 44920 + 7, "an employee"},
        {"SALVORA.ST", 920 * 3 + 1, "a state tax table"},
    };
    for (const Case& c : cases) {
        QTemporaryDir fresh;
        auto dm = std::make_unique<TDataModule>();
        dm->SetTableFiles(fresh.filePath("SALVORA.ST"), fresh.filePath("SALVORA.CIT"));
        const QString damaged = fresh.filePath(c.file);
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.size, '\xEE'));
        f.close();
        try {
            dm->NewClientFile(fresh.filePath("Acme Co.P25"));
            ADD_FAILURE() << "opened the damaged " << c.file;
        } catch (const ERecordSetException& e) {
            EXPECT_TRUE(e.Message().startsWith("The file " + damaged + " is damaged or is not " +
                                               c.kind + " file"))
                << c.file << ": " << e.Message().toStdString();
        }
        EXPECT_FALSE(dm->ClientFileOpen);
        EXPECT_EQ(QDir(fresh.path()).entryList(QDir::Files), QStringList{c.file});
        EXPECT_EQ(QFile(damaged).size(), c.size);
    }
}

// A damaged figure must not be computed, posted and paid: the employee file
// is checked record by record as it opens, and a file of more employees than
// a client holds is refused.
TEST_F(DataModuleTest, DamagedEmployeesAndTooManyAreRefusedAtOpen) {
    {
        auto dm = NewModule();
        ASSERT_TRUE(dm->NewClientFile(client));
        dm->RSEmployee.NewRec();
        dm->EmployeeRec.ToDate(tdNetPay, iYtd) = 1e157; // one bit of the exponent flipped
        dm->RSEmployee.PostRec();
        dm->CloseClientFile();
    }
    const auto expectRefused = [&](const QString& text) {
        const QByteArray before = Digest(client);
        auto dm = NewModule();
        try {
            dm->OpenClientFile(client);
            ADD_FAILURE() << "opened";
        } catch (const ERecordSetException& e) {
            EXPECT_TRUE(e.Message().contains(text)) << e.Message().toStdString();
        }
        EXPECT_FALSE(dm->ClientFileOpen);
        EXPECT_EQ(Digest(client), before);
    };
    expectRefused("the field NetPay[3] of record 2 holds no valid value");

    QFile employees(client);
    ASSERT_TRUE(employees.resize(qint64(sizeof(TEmployeeRec)) * 251));
    expectRefused("holds 251 employee records; this version of the program takes at most 250");
}

} // namespace
