#include "core/payroll/PostingFixture.h"

#include "core/payroll/Posting.h"
#include "core/shell/ClientFileCommands.h"
#include "core/storage/BackupManifest.h"
#include "core/storage/EmployeeImport.h"
#include "core/storage/Journal.h"
#include "core/storage/JournalFaults.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"
#include "core/yearend/BackupRestore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace PostingFixture;
using TSnapshot = QMap<QString, QByteArray>; // relative name -> bytes; a missing file is absent

TSnapshot Snapshot(const QString& folder, const QStringList& names) {
    TSnapshot s;
    for (const QString& name : names)
        if (QFile::exists(QDir(folder).filePath(name)))
            s[name] = Bytes(QDir(folder).filePath(name));
    return s;
}

void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

QStringList Leftovers(const QString& folder) {
    return QDir(folder).entryList({"*.J25", "*.tmp", "*.undo", "*.new", "*.staged"}, QDir::Files);
}

// Opens the set as the program would after a restart (which recovers it)
// and closes it again.
void OpenAndClose(const QString& folder, const QString& employeeFile) {
    auto dm = Module(folder);
    ASSERT_TRUE(dm->OpenClientFile(QDir(folder).filePath(employeeFile)));
    dm->CloseClientFile();
}

struct TScenario {
    const char* Name;
    std::function<void(const QString& folder)> Prepare;
    std::function<void(const QString& folder)> Operate; // raises on failure
    QStringList Watched; // files that must be all before or all after
    QString Reopen;      // the set whose next open must recover
};

void Post(const QString& folder) {
    auto dm = Module(folder);
    if (!dm->OpenClientFile(QDir(folder).filePath("Acme.P25"))) throw std::runtime_error("open");
    Posting::PostPayroll(*dm, {QDir(folder).filePath("Backup/"), {}, {}});
}

void BuildAcme(const QString& folder) {
    QDir().mkpath(QDir(folder).filePath("Backup"));
    auto dm = Module(folder);
    Build(*dm, QDir(folder).filePath("Acme.P25"), {1000, 2500});
}

// Acme with a backup that differs from it.
void BuildAcmeAndBackup(const QString& folder) {
    BuildAcme(folder);
    for (const char* f : {"Acme.P25", "Acme.C25"})
        QFile::copy(QDir(folder).filePath(f), QDir(folder).filePath(QString("Backup/") + f));
    auto dm = Module(folder);
    dm->OpenClientFile(QDir(folder).filePath("Acme.P25"));
    dm->CompanyRec.Name = "Acme Tools Changed";
    dm->RSCompany.PostRec();
    dm->EmployeeRec.LastName = "Changed";
    dm->RSEmployee.PostRec();
}

// Acme paying employee 1 by direct deposit, with the bank file of an
// earlier payroll still there.
void BuildAcmeWithDeposits(const QString& folder) {
    BuildAcme(folder);
    auto dm = Module(folder);
    dm->OpenClientFile(QDir(folder).filePath("Acme.P25"));
    dm->CompanyRec.DirDeposit = true;
    dm->CompanyRec.AccountID = "A7";
    dm->RSCompany.PostRec();
    dm->EmployeeRec.DirDeposit = true;
    dm->EmployeeRec.BankAcctNum = "000123456789";
    dm->EmployeeRec.BankRouting = "021000021";
    dm->RSEmployee.PostRec();
    QFile old(QDir(folder).filePath("Acme.txt"));
    if (!old.open(QIODevice::WriteOnly)) throw std::runtime_error("Acme.txt");
    old.write("last week's payroll\r\n");
}

void BuildAcmeAndStaff(const QString& folder) {
    BuildAcme(folder);
    QFile csv(QDir(folder).filePath("staff.csv"));
    if (!csv.open(QIODevice::WriteOnly)) throw std::runtime_error("staff.csv");
    csv.write("FirstName,LastName,Address,City,State,ZipCode,EmployeeNum,WorkState,PhoneNumber,"
              "Gender,SocSecNum,Department,Position,Frequency,Single,Married,RegularRate,"
              "OverTimeRate,StdRegTime\n");
    for (int n = 3; n <= 6; ++n)
        csv.write(QString("Lee,Number%1,%1 Oak St,Newark,NJ,07102,%1,NJ,973-555-000%1,F,"
                          "219-09-999%1,Shop,Clerk,1,1,0,16,24,40\n")
                      .arg(n)
                      .toLatin1());
}

void Import(const QString& folder) {
    auto dm = Module(folder);
    if (!dm->OpenClientFile(QDir(folder).filePath("Acme.P25"))) throw std::runtime_error("open");
    if (ImportEmployees(*dm, QDir(folder).filePath("staff.csv")) != 4)
        throw std::runtime_error("import");
}

std::vector<TScenario> Scenarios() {
    const QStringList acme = {"Acme.P25", "Acme.C25"};
    return {
        {"post",
         BuildAcme,
         Post,
         {"Acme.P25", "Acme.C25", "Backup/Acme.P25", "Backup/Acme.C25"},
         "Acme.P25"},
        {"restore", BuildAcmeAndBackup,
         [](const QString& folder) {
             auto dm = Module(folder);
             dm->OpenClientFile(QDir(folder).filePath("Acme.P25"));
             BackupRestore::Restore(*dm, QDir(folder).filePath("Backup"));
         },
         acme, "Acme.P25"},
        {"backup",
         BuildAcmeAndBackup,
         [](const QString& folder) {
             auto dm = Module(folder);
             dm->OpenClientFile(QDir(folder).filePath("Acme.P25"));
             BackupRestore::Backup(*dm, QDir(folder).filePath("Backup"));
         },
         {"Backup/Acme.P25", "Backup/Acme.C25", "Acme.P25", "Acme.C25"},
         "Backup/Acme.P25"},
        {"save as over another client",
         [](const QString& folder) {
             BuildAcmeAndBackup(folder);
             for (const char* f : {"Acme.P25", "Acme.C25"})
                 QFile::copy(QDir(folder).filePath(QString("Backup/") + f),
                             QDir(folder).filePath(QString("Other") + (f + 4)));
         },
         [](const QString& folder) {
             auto dm = Module(folder);
             dm->OpenClientFile(QDir(folder).filePath("Acme.P25"));
             ClientFileCommands::SaveClientFileAs(*dm, QDir(folder).filePath("Other.x"));
         },
         {"Other.P25", "Other.C25", "Acme.P25", "Acme.C25"},
         "Other.P25"},
        {"import", BuildAcmeAndStaff, Import, acme, "Acme.P25"},
        {"post with direct deposit",
         BuildAcmeWithDeposits,
         Post,
         {"Acme.P25", "Acme.C25", "Backup/Acme.P25", "Backup/Acme.C25", "Acme.txt"},
         "Acme.P25"},
    };
}

// The stops are what is tested here, not fsync: on a RAM disk it costs nothing.
QString ScratchTemplate() {
    const QFileInfo shm("/dev/shm");
    return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) +
           "/salvora-journal-XXXXXX";
}

class JournalFaultTest : public ::testing::Test {
protected:
    QTemporaryDir root{ScratchTemplate()};
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    void SetUp() override { prompt.AnswerYes = true; }
    void TearDown() override { JournalFaults::Disarm(); }

    QString Fresh(const QString& pristine, const QString& name) {
        const QString folder = root.filePath(name);
        CopyTree(pristine, folder);
        return folder;
    }
    // Steps of the whole operation, and the state it leaves.
    long CountSteps(const TScenario& s, const QString& pristine, TSnapshot& after) {
        const QString folder = Fresh(pristine, QString(s.Name) + "-full");
        JournalFaults::Arm(1L << 40, JournalFaults::TAction::Exit);
        s.Operate(folder);
        const long steps = JournalFaults::Steps();
        JournalFaults::Disarm();
        after = Snapshot(folder, s.Watched);
        return steps;
    }
    // Runs op in a child process stopped abruptly at step `step`.
    static void CrashAt(long step, const std::function<void()>& op) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            JournalFaults::Arm(step, JournalFaults::TAction::Exit);
            try {
                op();
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), JournalFaults::ExitCode) << "step " << step;
    }
};

class JournalStopTest : public JournalFaultTest, public ::testing::WithParamInterface<int> {};

// A stop after any single step of a posting, restore, backup or Save As, then
// a fresh open: every byte of the watched files is as before or as after.
TEST_P(JournalStopTest, AStopAtAnyStepLeavesBeforeOrAfter) {
    const TScenario s = Scenarios()[std::size_t(GetParam())];
    const QString pristine = root.filePath("pristine");
    s.Prepare(pristine);
    const TSnapshot before = Snapshot(pristine, s.Watched);
    TSnapshot after;
    const long steps = CountSteps(s, pristine, after);
    ASSERT_NE(before, after);
    ASSERT_GT(steps, 10);

    int sawBefore = 0, sawAfter = 0;
    for (long k = 1; k <= steps; ++k) {
        const QString folder = Fresh(pristine, QString("stop-%1").arg(k));
        CrashAt(k, [&] { s.Operate(folder); });
        const QString reopen = QDir(folder).filePath(s.Reopen);
        EXPECT_TRUE(QFileInfo::exists(reopen) &&
                    QFileInfo::exists(TDataModule::CompanyFileOf(reopen)))
            << "a name of the set is missing after a stop at step " << k;
        OpenAndClose(folder, s.Reopen);
        const TSnapshot now = Snapshot(folder, s.Watched);
        if (now == before)
            ++sawBefore;
        else if (now == after)
            ++sawAfter;
        else
            ADD_FAILURE() << "half-changed after a stop at step " << k << " of " << steps;
        EXPECT_EQ(Leftovers(QFileInfo(QDir(folder).filePath(s.Reopen)).path()), QStringList())
            << "step " << k;
        QDir(folder).removeRecursively();
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
}

std::string ScenarioName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {
        "Post", "Restore", "Backup", "SaveAsOverAnotherClient", "Import", "PostWithDirectDeposit"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Commands, JournalStopTest, ::testing::Range(0, 6), ScenarioName);

class JournalRaiseTest : public JournalFaultTest, public ::testing::WithParamInterface<int> {};

// A fault that raises (a full disk, a failed write) is rolled back at once:
// the failure is reported and the files are as before; no failure, as after.
TEST_P(JournalRaiseTest, AFailureAtAnyStepIsRolledBackInProcess) {
    const TScenario s = Scenarios()[std::size_t(GetParam())];
    const QString pristine = root.filePath("pristine");
    s.Prepare(pristine);
    const TSnapshot before = Snapshot(pristine, s.Watched);
    TSnapshot after;
    const long steps = CountSteps(s, pristine, after);
    for (long k = 1; k <= steps; ++k) {
        const QString folder = Fresh(pristine, QString("raise-%1").arg(k));
        JournalFaults::Arm(k, JournalFaults::TAction::Raise);
        bool failed = false;
        try {
            s.Operate(folder);
        } catch (const ECustomException&) {
            failed = true;
        }
        JournalFaults::Disarm();
        EXPECT_EQ(Snapshot(folder, s.Watched), failed ? before : after) << "step " << k;
        OpenAndClose(folder, s.Reopen);
        EXPECT_EQ(Snapshot(folder, s.Watched), failed ? before : after) << "step " << k;
        EXPECT_EQ(Leftovers(folder), QStringList()) << "step " << k;
        QDir(folder).removeRecursively();
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, JournalRaiseTest, ::testing::Values(0, 4, 5), ScenarioName);

// A stop during the recovery itself is recovered by the next open.
TEST_F(JournalFaultTest, AStopDuringRecoveryIsRecoveredNextTime) {
    const TScenario s = Scenarios().front();
    const QString pristine = root.filePath("pristine");
    s.Prepare(pristine);
    const TSnapshot before = Snapshot(pristine, s.Watched);
    TSnapshot after;
    const long steps = CountSteps(s, pristine, after);

    // The last stop that leaves the files torn with the marker there.
    QString crashed;
    for (long k = steps; k > 0 && crashed.isEmpty(); --k) {
        const QString folder = Fresh(pristine, QString("crash-%1").arg(k));
        CrashAt(k, [&] { s.Operate(folder); });
        const TSnapshot now = Snapshot(folder, s.Watched);
        if (QFile::exists(QDir(folder).filePath("Acme.J25")) && now != before && now != after)
            crashed = folder;
    }
    ASSERT_FALSE(crashed.isEmpty());

    const QString counted = Fresh(crashed, "recovery-count");
    JournalFaults::Arm(1L << 40, JournalFaults::TAction::Exit);
    OpenAndClose(counted, "Acme.P25");
    const long recoverySteps = JournalFaults::Steps();
    JournalFaults::Disarm();
    // Back for a change undone, forward for one made on copies.
    const TSnapshot recovered = Snapshot(counted, s.Watched);
    EXPECT_TRUE(recovered == before || recovered == after);
    for (long j = 1; j <= recoverySteps; ++j) {
        const QString folder = Fresh(crashed, QString("recover-%1").arg(j));
        CrashAt(j, [&] { OpenAndClose(folder, "Acme.P25"); });
        OpenAndClose(folder, "Acme.P25");
        EXPECT_EQ(Snapshot(folder, s.Watched), recovered) << "stop at recovery step " << j;
        EXPECT_EQ(Leftovers(folder), QStringList());
    }
}

class JournalTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString acme = dir.filePath("Acme.P25");
    void SetUp() override {
        prompt.AnswerYes = true;
        auto dm = Module(dir.path());
        Build(*dm, acme, {1000});
    }
};

TEST_F(JournalTest, AJournalStillRunningIsNotRecoveredByAnotherOpen) {
    auto dm = Module(dir.path());
    ASSERT_TRUE(dm->OpenClientFile(acme));
    const QByteArray before = Bytes(acme);
    TJournal journal(acme);
    journal.Begin();
    dm->EmployeeRec.LastName = "Midway";
    dm->RSEmployee.PostRec();
    const QByteArray midway = Bytes(acme);

    TJournal::Recover(acme);
    EXPECT_EQ(Bytes(acme), midway) << "the running change is left alone";
    EXPECT_TRUE(TJournal::Pending(acme));

    journal.Commit();
    EXPECT_FALSE(TJournal::Pending(acme));
    EXPECT_EQ(Leftovers(dir.path()), QStringList());
    EXPECT_NE(before, midway);
}

TEST_F(JournalTest, AChangeThatRaisesIsRolledBackAndTheSetReopened) {
    auto dm = Module(dir.path());
    ASSERT_TRUE(dm->OpenClientFile(acme));
    const QByteArray before = Bytes(acme) + Bytes(dm->CompanyFileName);
    EXPECT_THROW(TJournal::RunGuarded(*dm,
                                      [&] {
                                          dm->CompanyRec.Name = "Half";
                                          dm->RSCompany.PostRec();
                                          throw EInOutError("disk full");
                                      }),
                 EInOutError);
    EXPECT_TRUE(dm->ClientFileOpen);
    EXPECT_EQ(dm->CompanyRec.Name.Str(), "Acme Tools");
    EXPECT_EQ(Bytes(acme) + Bytes(dm->CompanyFileName), before);
    EXPECT_EQ(Leftovers(dir.path()), QStringList());
}

// A change that keeps the set as it was (posting's backup) is made on copies
// where the kept pair shares the set's file system, and on the set itself
// after a copy elsewhere: either way the kept pair is the set before, the
// program goes on writing the changed set, and another program stays out.
TEST_F(JournalTest, AKeptPairHoldsTheSetAsItWasWhereverItIs) {
    QTemporaryDir shm(QFileInfo("/dev/shm").isWritable() ? "/dev/shm/salvora-kept-XXXXXX"
                                                         : dir.filePath("kept-XXXXXX"));
    for (const QString& folder : {dir.filePath("Backup"), shm.path()}) {
        SCOPED_TRACE(folder.toStdString());
        QDir().mkpath(folder);
        const QString kept = QDir(folder).filePath("Acme.P25");
        auto dm = Module(dir.path());
        ASSERT_TRUE(dm->OpenClientFile(acme));
        const QByteArray before = Bytes(acme), companyBefore = Bytes(dm->CompanyFileName);
        // Shared with the team: the changed set stays so.
        const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                            QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;
        for (const QString& file : {acme, dm->CompanyFileName})
            ASSERT_TRUE(QFile::setPermissions(file, shared));

        // A change that fails leaves the set, and no kept pair, behind.
        TJournal failing(acme);
        failing.BeginWithCopy(*dm, kept);
        EXPECT_THROW(TJournal::RunGuarded(*dm, failing,
                                          [&] {
                                              dm->EmployeeRec.LastName = "Half";
                                              dm->RSEmployee.PostRec();
                                              throw EInOutError("disk full");
                                          }),
                     EInOutError);
        EXPECT_EQ(Bytes(acme), before);
        EXPECT_TRUE(dm->ClientFileOpen);

        TJournal journal(acme);
        journal.BeginWithCopy(*dm, kept);
        TJournal::RunGuarded(*dm, journal, [&] {
            dm->EmployeeRec.LastName = "Posted";
            dm->RSEmployee.PostRec();
            dm->CompanyRec.Name = "Acme Posted";
            dm->RSCompany.PostRec();
        });
        EXPECT_EQ(Bytes(kept), before);
        EXPECT_EQ(Bytes(TDataModule::CompanyFileOf(kept)), companyBefore);
        EXPECT_TRUE(QFile::exists(BackupManifest::FileOf(kept)));
        EXPECT_EQ(BackupManifest::Mismatch(kept), "") << "the kept pair is a whole backup";
        EXPECT_TRUE(Bytes(acme).contains("Posted"));
        for (const QString& file : {acme, TDataModule::CompanyFileOf(acme)})
            EXPECT_EQ(QFile::permissions(file), shared) << file.toStdString();
        EXPECT_EQ(Leftovers(dir.path()), QStringList());
        EXPECT_EQ(Leftovers(folder), QStringList());

        auto other = Module(dir.path());
        ASSERT_TRUE(other->OpenClientFile(acme));
        EXPECT_TRUE(other->RSEmployee.BrowseOnly());
        other->CloseClientFile();

        dm->EmployeeRec.LastName = "Later";
        dm->RSEmployee.PostRec();
        dm->CloseClientFile();
        EXPECT_TRUE(Bytes(acme).contains("Later"));
        EXPECT_EQ(Bytes(kept), before);
    }
}

// Size and hash of each file of the set, as a marker of its own records them.
QList<QByteArray> Prints(const QString& employeeFile) {
    TJournal journal(employeeFile);
    journal.Begin();
    QFile marker(TJournal::MarkerFileOf(employeeFile));
    if (!marker.open(QIODevice::ReadOnly)) throw std::runtime_error("no marker");
    const QList<QByteArray> lines = marker.readAll().split('\n');
    journal.Commit();
    QList<QByteArray> prints;
    for (int i = 1; i <= 2; ++i)
        prints << lines[i].split(' ')[1] + ' ' + lines[i].split(' ')[2];
    return prints;
}

// A marker planted beside a client, with the right sizes and hashes, that
// names anything but the set's own files and kept copies, or a set whose
// files are links out of its folder: the open is refused, and no file
// inside or outside the set is moved.
TEST_F(JournalTest, AMarkerActsOnlyInsideItsOwnSet) {
    const QList<QByteArray> prints = Prints(acme);
    QTemporaryDir outside;
    {
        auto dm = Module(dir.path());
        Build(*dm, dir.filePath("Other.P25"), {700, 800});
    }
    const struct {
        const char* Name;
        const char* Mode;
        const char* Kind;
        QString Image, Keep; // %2: the outside folder, %3: the extension, %4: %2 from the set
        bool Linked;         // the set's files are links to the outside ones
    } cases[] = {
        {"absolute kept path", "redo", "swap", "Acme.%3.new", "%2/Acme.%3", false},
        {"kept path up and out", "redo", "swap", "Acme.%3.new", "%4/Acme.%3", false},
        {"another client's name", "redo", "swap", "Acme.%3.new", "Other.%3", false},
        {"image from outside", "undo", "rename", "%4/planted.%3", "", false},
        {"files outside the set", "undo", "rename", "Acme.%3.undo", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString set = dir.filePath(QString("case-%1").arg(&c - cases));
        const QString out = outside.filePath(QFileInfo(set).fileName());
        QDir().mkpath(set);
        QDir().mkpath(out);
        QString text = QString("Salvora journal %1\n").arg(c.Mode);
        for (int i = 0; i < 2; ++i) {
            const QString ext = i == 0 ? "P25" : "C25";
            const QString own = dir.filePath("Acme." + ext);
            // Sentinels: another client's files outside and beside the set.
            QFile::copy(dir.filePath("Other." + ext), out + "/Acme." + ext);
            QFile::copy(dir.filePath("Other." + ext), set + "/Other." + ext);
            // Images the marker's prints fit, where the planter put them.
            QFile::copy(own, out + "/planted." + ext);
            QFile::copy(own, set + "/Acme." + ext + (c.Kind == QString("swap") ? ".new" : ".undo"));
            if (c.Linked)
                QFile::link(out + "/Acme." + ext, set + "/Acme." + ext);
            else
                QFile::copy(own, set + "/Acme." + ext);
            const auto path = [&](const QString& p) {
                return QString(p).replace("%2", out).replace("%3", ext).replace(
                    "%4", QDir(set).relativeFilePath(out));
            };
            text += QString("%1 %2 %3").arg(c.Kind, QString(prints[i]), path(c.Image));
            text += c.Keep.isEmpty() ? "\n" : " " + path(c.Keep) + "\n";
        }
        QFile marker(set + "/Acme.J25");
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(text.toUtf8());
        marker.close();
        const QStringList names = {"Acme.P25",  "Acme.C25",    "Other.P25",
                                   "Other.C25", "planted.P25", "planted.C25"};
        const TSnapshot inside = Snapshot(set, names), beyond = Snapshot(out, names);

        auto dm = Module(dir.path());
        try {
            dm->OpenClientFile(set + "/Acme.P25");
            ADD_FAILURE() << "opened";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains("not a file of this client") ||
                        e.Message().contains("outside the client's folder"))
                << e.what();
        }
        EXPECT_EQ(Snapshot(set, names), inside);
        EXPECT_EQ(Snapshot(out, names), beyond);
        EXPECT_TRUE(QFile::exists(set + "/Acme.J25"));
    }
}

// A marker of the older form records no hashes: its images are checked as
// records, so bytes of the right size that are no client's are refused
// while a true image still puts the set back.
TEST_F(JournalTest, AnOlderMarkersImagesAreCheckedAsRecords) {
    const QString company = TDataModule::CompanyFileOf(acme);
    const QByteArray saved[2] = {Bytes(acme), Bytes(company)};
    {
        auto dm = Module(dir.path());
        ASSERT_TRUE(dm->OpenClientFile(acme));
        dm->CompanyRec.Name = "Changed Since";
        dm->RSCompany.PostRec();
    }
    const QByteArray changed = Bytes(acme) + Bytes(company);
    QRandomGenerator random(29);
    const auto noise = [&](qsizetype size) {
        QByteArray bytes(size, 0);
        for (char& b : bytes)
            b = char(random.generate());
        return bytes;
    };
    const struct {
        const char* Name;
        QByteArray Images[2];
        bool Recovered;
    } cases[] = {
        {"random bytes", {noise(saved[0].size()), noise(saved[1].size())}, false},
        {"the set as it was", {saved[0], saved[1]}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int i = 0; i < 2; ++i) {
            QFile image((i == 0 ? acme : company) + ".undo");
            ASSERT_TRUE(image.open(QIODevice::WriteOnly));
            image.write(c.Images[i]);
        }
        QFile marker(TJournal::MarkerFileOf(acme));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("Salvora journal undo\n");
        marker.close();
        if (c.Recovered) {
            TJournal::Recover(acme);
            EXPECT_EQ(Bytes(acme) + Bytes(company), saved[0] + saved[1]);
            EXPECT_FALSE(TJournal::Pending(acme));
        } else {
            EXPECT_THROW(TJournal::Recover(acme), EInOutError);
            EXPECT_EQ(Bytes(acme) + Bytes(company), changed);
            EXPECT_TRUE(TJournal::Pending(acme));
        }
    }
}

TEST_F(JournalTest, ADamagedMarkerStopsTheOpenAndTouchesNothing) {
    const QByteArray before = Bytes(acme);
    QFile marker(TJournal::MarkerFileOf(acme));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("garbage");
    marker.close();
    QFile::copy(acme, acme + ".undo");
    auto dm = Module(dir.path());
    EXPECT_THROW(dm->OpenClientFile(acme), EInOutError);
    EXPECT_FALSE(dm->ClientFileOpen);
    EXPECT_EQ(Bytes(acme), before);
    EXPECT_TRUE(QFile::exists(acme + ".undo"));
}

// A client file reached through a symbolic link: the file it points to is
// put back and the link stays a link.
TEST_F(JournalTest, RecoveryThroughALinkRestoresTheFileItPointsTo) {
    const QString real = dir.filePath("real");
    QDir().mkpath(real);
    for (const char* f : {"Acme.P25", "Acme.C25"})
        ASSERT_TRUE(QFile::rename(dir.filePath(f), QDir(real).filePath(f)));
    const QString link = dir.filePath("Linked.P25");
    ASSERT_TRUE(QFile::link(QDir(real).filePath("Acme.P25"), link));
    ASSERT_TRUE(QFile::link(QDir(real).filePath("Acme.C25"), dir.filePath("Linked.C25")));
    const QByteArray before = Bytes(link);
    {
        auto dm = Module(dir.path());
        ASSERT_TRUE(dm->OpenClientFile(link));
        TJournal journal(link);
        journal.Begin();
        dm->EmployeeRec.LastName = "Midway";
        dm->RSEmployee.PostRec();
        dm->AbandonClientFile();
    } // stopped before its commit
    ASSERT_TRUE(TJournal::Pending(link));
    TJournal::Recover(link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Bytes(QDir(real).filePath("Acme.P25")), before);
    EXPECT_FALSE(TJournal::Pending(link));
}

// Recovery puts back only the image the journal recorded: a truncated image
// of its own, or a kept copy (the posting's backup) replaced meanwhile by
// another client's, stops the open and changes nothing.
TEST_F(JournalTest, RecoveryRefusesAnImageThatIsNotTheOneRecorded) {
    const QString other = dir.filePath("Other.P25");
    {
        auto dm = Module(dir.path());
        Build(*dm, other, {700, 800});
    }
    const QString backup = dir.filePath("Backup/Acme.P25");
    QDir().mkpath(dir.filePath("Backup"));
    const struct {
        const char* Name;
        bool Kept;
        std::function<void()> Spoil;
    } cases[] = {
        {"truncated own image", false,
         [&] { QFile::resize(acme + ".undo", QFileInfo(acme + ".undo").size() - 100); }},
        {"replaced backup", true,
         [&] {
             QFile::remove(backup);
             QFile::copy(other, backup);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto dm = Module(dir.path());
        ASSERT_TRUE(dm->OpenClientFile(acme));
        {
            TJournal journal(acme);
            if (c.Kept)
                journal.BeginWithCopy(backup);
            else
                journal.Begin();
            dm->EmployeeRec.LastName = "Midway";
            dm->RSEmployee.PostRec();
            dm->AbandonClientFile();
        }
        const QByteArray midway = Bytes(acme);
        c.Spoil();
        EXPECT_THROW(TJournal::Recover(acme), EInOutError);
        EXPECT_EQ(Bytes(acme), midway);
        EXPECT_TRUE(TJournal::Pending(acme));
        // Put right by hand for the next case.
        QFile::remove(TJournal::MarkerFileOf(acme));
        QFile::remove(acme + ".undo");
        QFile::remove(TDataModule::CompanyFileOf(acme) + ".undo");
    }
}

// A copy cut off leaves its hidden temporary file; the next open of a client
// in that folder removes it, but not one a running copy still holds.
TEST_F(JournalTest, TheNextOpenRemovesTemporaryFilesOfCopiesCutOff) {
    const QString abandoned = dir.filePath(".salvora-copy-AbC123");
    const QString running = dir.filePath(".salvora-copy-XyZ789");
    for (const QString& path : {abandoned, running}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("part of a copy");
    }
    const int fd = ::open(QFile::encodeName(running).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);

    auto dm = Module(dir.path());
    ASSERT_TRUE(dm->OpenClientFile(acme));
    EXPECT_FALSE(QFile::exists(abandoned));
    EXPECT_TRUE(QFile::exists(running));
    ::close(fd);
}

TEST_F(JournalTest, ReplacingASetThatAnotherProgramWritesIsRefused) {
    auto other = Module(dir.path());
    const QString otherFile = dir.filePath("Other.P25");
    Build(*other, otherFile, {500});
    const QByteArray before = Bytes(otherFile);
    auto dm = Module(dir.path());
    ASSERT_TRUE(dm->OpenClientFile(acme));
    EXPECT_THROW(ClientFileCommands::SaveClientFileAs(*dm, otherFile), ECopyFileException);
    EXPECT_EQ(Bytes(otherFile), before);
    EXPECT_EQ(dm->CurrentFileName, acme) << "the old set is open again";
    EXPECT_EQ(Leftovers(dir.path()), QStringList());
}

} // namespace
