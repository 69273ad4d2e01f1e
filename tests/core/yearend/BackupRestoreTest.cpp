#include "core/payroll/PostingFixture.h"

#include "core/shell/ProgramPaths.h"
#include "core/storage/Journal.h"
#include "core/storage/Settings.h"
#include "core/util/Exceptions.h"
#include "core/util/OutputFile.h"
#include "core/util/Prompt.h"
#include "core/yearend/BackupRestore.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

using namespace PostingFixture;

class BackupRestoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString acme = dir.filePath("Acme.P25");
    QString folder = dir.filePath("Copies");
    std::unique_ptr<TDataModule> dm = Module(dir.path());

    void SetUp() override {
        Build(*dm, acme, {1000, 0});
        QDir().mkpath(folder);
    }
    QByteArray SetBytes() { return Bytes(acme) + Bytes(dir.filePath("Acme.C25")); }
    QByteArray CopyBytes() { return Bytes(folder + "/Acme.P25") + Bytes(folder + "/Acme.C25"); }
    static int Mode(const QString& path) {
        struct stat st;
        return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
};

TEST_F(BackupRestoreTest, BackupThenRestoreBringsBackBothFiles) {
    QFile dep(dir.filePath("Acme.Dep"));
    ASSERT_TRUE(dep.open(QIODevice::WriteOnly));
    dep.close();
    const QByteArray saved = SetBytes();
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    EXPECT_TRUE(BackupRestore::BackupSucceeded);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, "Backup completed successfully");
    EXPECT_EQ(prompt.Shown[0].Flags, unsigned(mb::OK));
    EXPECT_EQ(CopyBytes(), saved);
    EXPECT_EQ(Mode(folder + "/Acme.P25"), 0600);
    EXPECT_EQ(Mode(folder + "/Acme.C25"), 0600);
    EXPECT_FALSE(QFile::exists(folder + "/Acme.Dep")) << "lists are not copied";
    EXPECT_TRUE(dm->ClientFileOpen);

    dm->CompanyRec.Name = "Renamed";
    dm->RSCompany.PostRec();
    dm->EmployeeRec.LastName = "Renamed";
    dm->RSEmployee.PostRec();
    ASSERT_TRUE(BackupRestore::Restore(*dm, folder + "/"));
    EXPECT_EQ(prompt.Shown[1].Flags, unsigned(mb::OKCancel | mb::IconQuestion))
        << "a backup as recent as the client is restored after a plain question";
    EXPECT_TRUE(prompt.Shown.last().Text.startsWith("File restore completed successfully"));
    EXPECT_EQ(SetBytes(), saved);
    EXPECT_TRUE(dm->ClientFileOpen);
    EXPECT_EQ(dm->CompanyRec.Name.Str(), "Acme Tools") << "the records are read again";

    EXPECT_FALSE(BackupRestore::Backup(*dm, "  "));
    EXPECT_FALSE(BackupRestore::BackupSucceeded);
    EXPECT_FALSE(BackupRestore::Restore(*dm, ""));
}

TEST_F(BackupRestoreTest, AMissingBackupRestoresNothing) {
    const QByteArray before = SetBytes();
    const auto expectMissing = [&] {
        try {
            BackupRestore::Restore(*dm, folder);
            ADD_FAILURE() << "restored";
        } catch (const ECopyFileException& e) {
            EXPECT_EQ(e.Message(), "The following error occurred during the copy file process:\r" +
                                       folder + "/Acme.P25: No such file or directory");
        }
        EXPECT_EQ(SetBytes(), before);
        EXPECT_TRUE(dm->ClientFileOpen);
        EXPECT_TRUE(prompt.Shown.isEmpty()) << "no success message";
    };
    expectMissing();
    // Only the employee file of the backup: still nothing, not half a restore.
    QFile::copy(dir.filePath("Acme.C25"), folder + "/Other.C25");
    QFile::copy(acme, folder + "/Acme.P25");
    dm->EmployeeRec.LastName = "Newer";
    dm->RSEmployee.PostRec();
    const QByteArray newer = SetBytes();
    try {
        BackupRestore::Restore(*dm, folder);
        ADD_FAILURE();
    } catch (const ECopyFileException&) {
    }
    EXPECT_EQ(SetBytes(), newer);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.new", "*.J25*"}, QDir::Files), QStringList());
}

// A backup set that would not open as the client's files, or whose two files
// are not of one time, is refused before the client is touched; so is the
// client's own folder, for backup and restore alike.
TEST_F(BackupRestoreTest, OnlyASoundBackupSetIsRestored) {
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    const QByteArray goodP25 = Bytes(folder + "/Acme.P25"), goodC25 = Bytes(folder + "/Acme.C25");
    QByteArray laterP25 = goodP25;
    const double one = 1;
    // Pay period 3 in the history of an employee: the company file says none was posted.
    std::memcpy(laterP25.data() + offsetof(TEmployeeRec, History) + 8 * (3 - 1), &one, sizeof one);
    const struct {
        const char* Name;
        QByteArray P25, C25;
        const char* Message;
    } cases[] = {
        {"cut", goodP25.left(goodP25.size() - 100), goodC25, "Acme.P25: the file is damaged"},
        {"empty company", goodP25, {}, "Acme.C25: the file is damaged"},
        {"foreign bytes", goodP25, QByteArray(goodC25.size(), '\xff'),
         "Acme.C25: the file is damaged"},
        {"not of one time", laterP25, goodC25, "holds pay period 3, the company file only 0"},
    };
    dm->EmployeeRec.LastName = "Current";
    dm->RSEmployee.PostRec();
    const QByteArray current = SetBytes();
    for (const auto& c : cases) {
        for (const auto& [name, bytes] : {std::pair{"/Acme.P25", c.P25}, {"/Acme.C25", c.C25}}) {
            QFile f(folder + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        try {
            BackupRestore::Restore(*dm, folder);
            ADD_FAILURE() << c.Name << ": restored";
        } catch (const ECopyFileException& e) {
            EXPECT_TRUE(e.Message().contains(c.Message)) << c.Name << ": " << e.what();
        }
        EXPECT_EQ(SetBytes(), current) << c.Name;
        EXPECT_TRUE(dm->ClientFileOpen) << c.Name;
    }
    EXPECT_TRUE(prompt.Shown.size() == 1) << "only the backup's success message";

    EXPECT_THROW(BackupRestore::Backup(*dm, dir.path()), EOutputFileException);
    EXPECT_THROW(BackupRestore::Restore(*dm, dir.path()), ECopyFileException);
    EXPECT_EQ(SetBytes(), current);
    EXPECT_TRUE(dm->ClientFileOpen);
}

// A backup knows its files: one cut at a record boundary (still whole
// records of one time) is refused, and so is one whose journal file says
// it was cut off before manifests were written.
TEST_F(BackupRestoreTest, ABackupThatIsNotWholeIsRefused) {
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    const QByteArray whole = Bytes(folder + "/Acme.P25");
    dm->EmployeeRec.LastName = "Current";
    dm->RSEmployee.PostRec();
    const QByteArray current = SetBytes();
    const auto refused = [&](const char* why, const char* message) {
        try {
            BackupRestore::Restore(*dm, folder);
            ADD_FAILURE() << why << ": restored";
        } catch (const ECopyFileException& e) {
            EXPECT_TRUE(e.Message().contains(message)) << why << ": " << e.what();
        }
        EXPECT_EQ(SetBytes(), current) << why;
    };
    ASSERT_TRUE(QFile::resize(folder + "/Acme.P25", qint64(sizeof(TEmployeeRec))));
    refused("cut", "is not the file its manifest");

    ASSERT_TRUE(QFile::remove(folder + "/Acme.M25"));
    QFile marker(TJournal::MarkerFileOf(folder + "/Acme.P25"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("Salvora journal redo\n");
    marker.close();
    refused("cut before manifests", "was cut off");
}

// A journal file in the backup folder is never obeyed, by a restore or a
// backup: the backup's own files are restored, and a link named like a
// client file there is replaced, not the file it points to.
TEST_F(BackupRestoreTest, TheBackupFolderIsNeverTrustedBeyondItsFiles) {
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    const QByteArray backup = CopyBytes();
    // A marker of the older form, whose images are another client's.
    {
        auto other = Module(dir.path());
        Build(*other, dir.filePath("Other.P25"), {700, 800, 900});
    }
    QFile::copy(dir.filePath("Other.P25"), folder + "/Acme.P25.new");
    QFile::copy(dir.filePath("Other.C25"), folder + "/Acme.C25.new");
    QFile marker(TJournal::MarkerFileOf(folder + "/Acme.P25"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("Salvora journal redo\n");
    marker.close();
    dm->EmployeeRec.LastName = "Current";
    dm->RSEmployee.PostRec();
    ASSERT_TRUE(BackupRestore::Restore(*dm, folder));
    EXPECT_EQ(SetBytes(), backup);
    EXPECT_EQ(CopyBytes(), backup);

    QTemporaryDir outside;
    const QString sentinel = outside.filePath("Acme.P25");
    QFile::copy(dir.filePath("Other.P25"), sentinel);
    const QByteArray kept = Bytes(sentinel);
    QFile::remove(folder + "/Acme.P25");
    ASSERT_TRUE(QFile::link(sentinel, folder + "/Acme.P25"));
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    EXPECT_EQ(Bytes(sentinel), kept);
    EXPECT_FALSE(QFileInfo(folder + "/Acme.P25").isSymLink());
    EXPECT_EQ(CopyBytes(), SetBytes());
    EXPECT_FALSE(TJournal::Pending(folder + "/Acme.P25"));
}

// The folder refuses writing (as a user without rights; root ignores them).
TEST_F(BackupRestoreTest, AReadOnlyBackupFolderGetsTheSystemsMessage) {
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder)); // an earlier backup
    const QByteArray earlier = CopyBytes();
    dm->EmployeeRec.LastName = "Newer";
    dm->RSEmployee.PostRec();
    dm->CloseClientFile();
    const QByteArray before = SetBytes();
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(system(("chown -R 65534:65534 '" + dir.path() + "'").toLocal8Bit().constData()),
                  0);
    }

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
        auto module = Module(dir.path());
        if (!module->OpenClientFile(acme)) _exit(8);
        try {
            BackupRestore::Backup(*module, folder);
            _exit(0);
        } catch (const ECopyFileException& e) {
            const bool text = e.Message() == "The following error occurred during the copy "
                                             "file process:\r" +
                                                 folder + "/Acme.P25: Permission denied";
            _exit(!text ? 7 : module->ClientFileOpen && !BackupRestore::BackupSucceeded ? 3 : 6);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(CopyBytes(), earlier);
    EXPECT_EQ(SetBytes(), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3) << "and the manifest";
}

// The backup is sound; what stops the restore is the client's side, and the
// message says so instead of blaming the backup.
TEST_F(BackupRestoreTest, ARestoreRefusedForAClientHeldElsewhereSaysSo) {
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    dm->EmployeeRec.LastName = "Newer";
    dm->RSEmployee.PostRec();
    // dm writes the client; this program only browses it.
    auto browsing = Module(dir.path());
    ASSERT_TRUE(browsing->OpenClientFile(acme));
    ASSERT_TRUE(browsing->RSEmployee.BrowseOnly());
    const QByteArray before = SetBytes();
    try {
        BackupRestore::Restore(*browsing, folder);
        ADD_FAILURE() << "restored under another program";
    } catch (const ECopyFileException& e) {
        EXPECT_TRUE(e.Message().startsWith(acme + " is open in another program. Nothing was "
                                                  "restored."))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(folder)) << "the backup is not at fault";
    }
    EXPECT_EQ(SetBytes(), before);
    EXPECT_TRUE(browsing->ClientFileOpen);
}

// Restoring a backup made before the last posting would lose that posting:
// the question names both sides, No is the default, and a restore that goes
// on first keeps the replaced files where a later restore finds them.
TEST_F(BackupRestoreTest, AnOlderBackupIsRestoredOnlyWhenConfirmedAndKeepsASafetyCopy) {
    ASSERT_TRUE(BackupRestore::Backup(*dm, folder));
    dm->CompanyRec.PayPeriodCount = 1;
    dm->CompanyRec.PPPPayDate[1] = "01/17/2025";
    dm->RSCompany.PostRec();
    const QByteArray posted = SetBytes();

    prompt.Shown.clear();
    EXPECT_FALSE(BackupRestore::Restore(*dm, folder));
    ASSERT_EQ(prompt.Shown.size(), 1);
    const auto& question = prompt.Shown[0];
    EXPECT_EQ(question.Flags, unsigned(mb::YesNo | mb::IconWarning | mb::DefButton2));
    EXPECT_TRUE(question.Text.contains("open client (1 posted pay period, the last paid "
                                       "01/17/2025) with the backup in " +
                                       folder + " (no posted pay periods)"))
        << question.Text.toStdString();
    EXPECT_TRUE(question.Text.contains("The backup is older than the open client"));
    EXPECT_EQ(SetBytes(), posted) << "No restores nothing";
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);

    prompt.Answers = {id::Yes};
    ASSERT_TRUE(BackupRestore::Restore(*dm, folder));
    EXPECT_EQ(dm->CompanyRec.PayPeriodCount, 0);
    const QStringList kept = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith("Acme before restore ")) << kept[0].toStdString();
    const QString safety = folder + "/" + kept[0];
    EXPECT_TRUE(prompt.Shown.last().Text.contains(safety)) << "the message names the copy";
    EXPECT_TRUE(prompt.Shown[1].Text.contains(safety)) << "and so does the question";
    EXPECT_EQ(Bytes(safety + "/Acme.P25") + Bytes(safety + "/Acme.C25"), posted);

    // The safety copy is itself a backup: restoring it undoes the restore.
    ASSERT_TRUE(BackupRestore::Restore(*dm, safety));
    EXPECT_EQ(SetBytes(), posted);
}

TEST(BackupRestorePaths, DialogsShareTheLastConfirmedFolder) {
    QTemporaryDir dir;
    TSettings settings(dir.filePath("settings.ini"));
    TPathOptions options;
    options.ProgramFolder = dir.path() + "/program/";
    const TProgramPaths paths(options);
    EXPECT_EQ(BackupRestore::BackupDialogPath(settings), "");
    EXPECT_EQ(BackupRestore::RestoreDialogPath(settings, paths.ProgramFolder()),
              paths.ProgramFolder() + "Backup");
    EXPECT_FALSE(BackupRestore::StorePath(settings, " "));
    EXPECT_FALSE(settings.KeyExists("Backup"));
    EXPECT_TRUE(BackupRestore::StorePath(settings, "/media/usb"));
    EXPECT_EQ(BackupRestore::BackupDialogPath(settings), "/media/usb");
    EXPECT_EQ(BackupRestore::RestoreDialogPath(settings, paths.ProgramFolder()), "/media/usb");
}

} // namespace
