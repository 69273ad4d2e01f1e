#include "core/storage/RecordSet.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSize = 40;

// Root writes read-only files and folders: while this lives the test runs as
// nobody, who may still read what the folder of the test holds.
class TAsNobody {
public:
    explicit TAsNobody(const QString& folder) {
        if (::geteuid() != 0) return;
        if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0 || ::seteuid(65534) != 0)
            std::abort();
        FDropped = true;
    }
    ~TAsNobody() {
        if (FDropped && ::seteuid(0) != 0) std::abort();
    }
    TAsNobody(const TAsNobody&) = delete;
    TAsNobody& operator=(const TAsNobody&) = delete;

private:
    bool FDropped = false;
};

class RecordSetTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString path = dir.filePath("records.dat");

    // A file of records whose first byte is its number ('A' = 1 ...).
    void WriteFile(int records, int extraBytes = 0) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int r = 1; r <= records; ++r) {
            QByteArray rec(kSize, '\0');
            rec[0] = char('A' + r - 1);
            f.write(rec);
        }
        f.write(QByteArray(extraBytes, 'x'));
    }
    QByteArray FirstBytes() {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray all = f.readAll(), firsts;
        for (qsizetype i = 0; i + kSize <= all.size(); i += kSize)
            firsts.append(all[i]);
        return firsts;
    }
    void Setup(TRecordSet& rs) {
        rs.SetRecSize(kSize);
        rs.SetFileName(path);
    }
    static char Cur(const TRecordSet& rs) { return char(rs.RecordBuffer()[0]); }
};

TEST_F(RecordSetTest, MissingFileIsCreatedWithOneZeroRecordUserOnly) {
    TRecordSet rs;
    Setup(rs);
    QStringList events;
    rs.OnBeforeOpen = [&](TRecordSet&) { events << "BeforeOpen"; };
    rs.OnCreateFile = [&](TRecordSet& s) {
        events << "CreateFile";
        s.RecordBuffer()[0] = 'Z';
        s.PostRec();
    };
    rs.OnAfterOpen = [&](TRecordSet&) { events << "AfterOpen"; };
    rs.OpenRecSet();
    ASSERT_TRUE(rs.Active());
    EXPECT_EQ(events, QStringList({"BeforeOpen", "CreateFile", "AfterOpen"}));
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(QFileInfo(path).size(), kSize);
    EXPECT_EQ(FirstBytes(), QByteArray("Z"));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(RecordSetTest, OpenErrorsRaiseTheMessageAndLeaveTheSetClosed) {
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    struct Case {
        const char* name;
        QString file;
        bool autoCreate;
        QString message;
    } cases[] = {
        {"blank name", "  ", true, "Unable to open database file"},
        {"missing, no auto-create", path, false, "Unable to open database file"},
        // A file that cannot be made is named with the system's reason.
        {"folder missing", dir.filePath("no/such/dir/x.dat"), true,
         "Unable to create " + dir.filePath("no/such/dir/x.dat") + ":~No such file or directory"},
        {"read-only folder", locked + "/x.dat", true,
         "Unable to create " + locked + "/x.dat:~Permission denied"},
        {"a folder", dir.path(), true, "Unable to open database file"},
    };
    TAsNobody nobody(dir.path());
    for (const Case& c : cases) {
        TRecordSet rs;
        rs.SetFileName(c.file);
        rs.SetAutoCreate(c.autoCreate);
        rs.OpenErrText = "Unable to open database file";
        bool afterOpen = false;
        rs.OnAfterOpen = [&](TRecordSet&) { afterOpen = true; };
        try {
            rs.OpenRecSet();
            ADD_FAILURE() << c.name << " opened";
        } catch (const ERecordSetException& e) {
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
        EXPECT_FALSE(rs.Active()) << c.name;
        EXPECT_FALSE(afterOpen) << c.name;
    }
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RecordSetTest, CancelledOpenStaysClosedSilentlyAndTheFlagIsOneShot) {
    WriteFile(2);
    TRecordSet rs;
    Setup(rs);
    rs.OnBeforeOpen = [](TRecordSet& s) { s.Cancel(); };
    rs.OpenRecSet();
    EXPECT_FALSE(rs.Active());
    rs.OnBeforeOpen = nullptr;
    rs.OpenRecSet();
    EXPECT_TRUE(rs.Active());
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(RecordSetTest, NavigationWrapsAndIgnoresAPartialTail) {
    WriteFile(3, kSize / 2);
    TRecordSet rs;
    Setup(rs);
    rs.OpenRecSet();
    ASSERT_EQ(rs.RecordCount(), 3);
    ASSERT_EQ(rs.LastRecord(), 3);
    int reads = 0;
    rs.OnAfterRead = [&](TRecordSet&) { ++reads; };

    struct Step {
        void (TRecordSet::*op)();
        char expect;
    } steps[] = {
        {&TRecordSet::FirstRec, 'A'}, {&TRecordSet::PriorRec, 'C'}, {&TRecordSet::NextRec, 'A'},
        {&TRecordSet::NextRec, 'B'},  {&TRecordSet::LastRec, 'C'},  {&TRecordSet::NextRec, 'A'},
    };
    for (const Step& s : steps) {
        (rs.*s.op)();
        EXPECT_EQ(Cur(rs), s.expect);
    }
    EXPECT_EQ(reads, 6);
    EXPECT_TRUE(rs.IsFirstRecord());

    rs.NextRec(); // on B
    rs.RootRec();
    EXPECT_EQ(rs.CurrentRecord(), 0);
    EXPECT_EQ(rs.PriorRecord(), 2u);
    rs.NextRec();
    EXPECT_EQ(Cur(rs), 'A');
    rs.NextRec();
    rs.NextRec();
    rs.PopRec();
    EXPECT_EQ(rs.CurrentRecord(), 2);
    EXPECT_EQ(Cur(rs), 'B');
}

TEST_F(RecordSetTest, AssignmentsOutsideTheRulesChangeNothing) {
    WriteFile(3);
    TRecordSet rs;
    Setup(rs);
    rs.SetCurrentRecord(2); // inactive
    EXPECT_EQ(rs.CurrentRecord(), 0);
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenRecSet();
    rs.SetCurrentRecord(2);
    EXPECT_EQ(rs.CurrentRecord(), 2);
    for (int bad : {0, -1, 4})
        rs.SetCurrentRecord(bad);
    EXPECT_EQ(rs.CurrentRecord(), 2);
    rs.SetRecSize(16);
    EXPECT_EQ(rs.RecSize(), kSize);
    rs.SetRecSize(64);
    EXPECT_EQ(rs.RecSize(), 64);
    EXPECT_EQ(int(std::count(rs.RecordBuffer(), rs.RecordBuffer() + 64, 0)), 64);
}

TEST_F(RecordSetTest, PostWritesTheCurrentRecordAndHonoursCancel) {
    WriteFile(3);
    TRecordSet rs;
    Setup(rs);
    rs.OpenRecSet();
    rs.SetCurrentRecord(2);
    rs.GetRec();
    bool cancel = true;
    rs.OnBeforePost = [&](TRecordSet& s) {
        s.RecordBuffer()[0] = 'q';
        if (cancel) s.Cancel();
    };
    rs.PostRec();
    EXPECT_EQ(FirstBytes(), QByteArray("ABC"));
    cancel = false;
    rs.PostRec();
    EXPECT_EQ(FirstBytes(), QByteArray("AqC"));
}

// A posting changes a few kilobytes of records ten times that size: only the
// bytes that differ from the file go out, and nothing for an unchanged record.
// Bytes changed behind the set's back show what was written.
TEST_F(RecordSetTest, PostWritesOnlyTheBytesThatDifferFromTheFile) {
    WriteFile(3);
    const auto poke = [&](int at, char c) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(at);
        f.write(&c, 1);
    };
    const auto peek = [&](int at) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        f.seek(at);
        const QByteArray got = f.read(1);
        return got.isEmpty() ? char(0) : got[0];
    };
    TRecordSet rs;
    Setup(rs);
    rs.OpenRecSet();
    rs.SetCurrentRecord(2);
    rs.GetRec();
    poke(kSize + 10, 'x');
    poke(kSize + 30, 'y');
    rs.RecordBuffer()[20] = 'q';
    rs.PostRec();
    EXPECT_EQ(peek(kSize + 20), 'q');
    EXPECT_EQ(peek(kSize + 10), 'x');
    EXPECT_EQ(peek(kSize + 30), 'y');
    poke(kSize + 20, 'r');
    rs.PostRec();
    EXPECT_EQ(peek(kSize + 20), 'r') << "an unchanged record was written again";

    // Once records have moved, what the file holds is read anew before a post
    // trusts it: the whole record written equals the buffer.
    rs.SetCurrentRecord(1);
    rs.GetRec();
    rs.DeleteRec();
    ASSERT_EQ(Cur(rs), 'B');
    rs.RecordBuffer()[5] = 's';
    rs.PostRec();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(kSize), QByteArray(reinterpret_cast<const char*>(rs.RecordBuffer()), kSize));
}

TEST_F(RecordSetTest, NewRecAppendsAZeroRecordWithinCapacity) {
    WriteFile(2);
    TRecordSet rs;
    Setup(rs);
    rs.SetMaxRec(3);
    rs.OnAfterNewRec = [](TRecordSet& s) {
        s.RecordBuffer()[0] = 'N';
        s.PostRec();
    };
    rs.OpenRecSet();
    rs.NewRec();
    EXPECT_EQ(rs.CurrentRecord(), 3);
    EXPECT_EQ(FirstBytes(), QByteArray("ABN"));
    try {
        rs.NewRec();
        ADD_FAILURE() << "a record past the capacity";
    } catch (const ERecordSetException& e) {
        EXPECT_TRUE(e.Message().startsWith("Unable to create new record.~You have reached"));
    }
    EXPECT_EQ(FirstBytes(), QByteArray("ABN"));
    EXPECT_EQ(rs.CurrentRecord(), 3);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(RecordSetTest, NewRecRefusedByItsOwnerLeavesTheFileAsBefore) {
    WriteFile(2);
    TRecordSet rs;
    Setup(rs);
    rs.OpenRecSet();
    rs.OnAfterNewRec = [](TRecordSet&) { throw ERecordSetException("refused"); };
    EXPECT_THROW(rs.NewRec(), ERecordSetException);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.LastRecord(), 2);
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(FirstBytes(), QByteArray("AB"));
}

TEST_F(RecordSetTest, DeleteMovesTheFollowingRecordsDown) {
    struct Case {
        int records, deleted;
        bool vetoed;
        const char* after;
        char current;
    } cases[] = {
        {3, 2, false, "AC", 'C'}, {3, 3, false, "AB", 'A'}, {3, 1, false, "BC", 'B'},
        {3, 2, true, "ABC", 'B'}, {1, 1, false, "A", 'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.records << " delete " << c.deleted << (c.vetoed ? " vetoed" : ""));
        WriteFile(c.records);
        TRecordSet rs;
        Setup(rs);
        rs.OnBeforeDelete = [&](TRecordSet&) {
            if (c.vetoed) throw ERecordSetException("This record cannot be deleted.");
        };
        bool afterDelete = false;
        rs.OnAfterDelete = [&](TRecordSet&) { afterDelete = true; };
        rs.OpenRecSet();
        rs.SetCurrentRecord(c.deleted);
        rs.GetRec();
        rs.DelErrText = "only record";
        if (c.records == 1) {
            EXPECT_THROW(rs.CheckCanDelete(), ERecordSetException);
            try {
                rs.DeleteRec();
                ADD_FAILURE() << "deleted the only record";
            } catch (const ERecordSetException& e) {
                EXPECT_EQ(e.Message(), "only record");
            }
        } else if (c.vetoed) {
            EXPECT_NO_THROW(rs.CheckCanDelete());
            EXPECT_THROW(rs.DeleteRec(), ERecordSetException);
        } else {
            rs.DeleteRec();
        }
        EXPECT_EQ(FirstBytes(), QByteArray(c.after));
        EXPECT_EQ(Cur(rs), c.current);
        EXPECT_EQ(rs.LastRecord(), int(std::strlen(c.after)));
        EXPECT_EQ(afterDelete, std::strlen(c.after) < std::size_t(c.records));
        EXPECT_TRUE(prompt.Shown.isEmpty()) << "the deleting command asks";
        rs.CloseRecSet();
    }
}

TEST_F(RecordSetTest, DamagedFilesOpenWithoutHarm) {
    // An empty file: no records, a zero buffer, and the first post gives it record 1.
    WriteFile(0);
    TRecordSet rs;
    Setup(rs);
    rs.OpenRecSet();
    ASSERT_TRUE(rs.Active());
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.RecordBuffer()[0] = 'x';
    rs.GetRec();
    EXPECT_EQ(Cur(rs), '\0');
    rs.RecordBuffer()[0] = 'A';
    rs.PostRec();
    EXPECT_EQ(FirstBytes(), QByteArray("A"));
    rs.NextRec();
    rs.PriorRec();
    EXPECT_EQ(Cur(rs), 'A');
    rs.CloseRecSet();

    // More records than the capacity: readable, but no new record.
    WriteFile(5);
    TRecordSet big;
    Setup(big);
    big.SetMaxRec(3);
    big.OpenRecSet();
    big.LastRec();
    EXPECT_EQ(Cur(big), 'E');
    EXPECT_THROW(big.NewRec(), ERecordSetException);
    EXPECT_EQ(big.RecordCount(), 5);
}

TEST_F(RecordSetTest, FailedWritesAndReadsAreReportedNotSwallowed) {
    // A full disk.
    TRecordSet full;
    full.SetRecSize(kSize);
    full.SetFileName("/dev/full");
    try {
        full.OpenRecSet();
    } catch (const ERecordSetException&) {
        // a machine without a writable /dev/full
    }
    if (full.Active()) {
        try {
            full.PostRec();
            ADD_FAILURE() << "a write to a full disk was reported as done";
        } catch (const ERecordSetException& e) {
            EXPECT_TRUE(e.Message().contains("Unable to write record 1 of /dev/full"));
            EXPECT_TRUE(e.Message().contains("space")) << e.Message().toStdString();
        }
    }

    // The file cut short behind the set's back.
    WriteFile(3);
    TRecordSet rs;
    Setup(rs);
    rs.OpenRecSet();
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), kSize), 0);
    rs.SetCurrentRecord(3);
    EXPECT_THROW(rs.GetRec(), ERecordSetException);
}

TEST_F(RecordSetTest, SecondWriterFallsBackToBrowseOnlyAcrossProcesses) {
    WriteFile(2);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TRecordSet holder;
        Setup(holder);
        holder.SetFileShareMode(smShareDenyWrite);
        holder.OpenRecSet();
        char c = holder.Active() && !holder.BrowseOnly() ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    TRecordSet rs;
    Setup(rs);
    rs.SetFileShareMode(smShareDenyWrite);
    rs.OpenRecSet();
    ASSERT_TRUE(rs.Active());
    EXPECT_TRUE(rs.BrowseOnly());
    rs.LastRec();
    EXPECT_EQ(Cur(rs), 'B');
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "the opening command shows the note";
    EXPECT_EQ(rs.OpenModeNote(),
              path + " is already in use!~~The file has been opened in browse only mode. You "
                     "will not be able to record any changes.");
    rs.SetShowOpenMode(false);
    EXPECT_EQ(rs.OpenModeNote(), "");
    EXPECT_THROW(rs.PostRec(), ERecordSetException);
    EXPECT_EQ(FirstBytes(), QByteArray("AB"));

    // Other share modes do not fall back.
    TRecordSet exclusive;
    Setup(exclusive);
    exclusive.SetFileShareMode(smShareExclusive);
    EXPECT_THROW(exclusive.OpenRecSet(), ERecordSetException);
    EXPECT_FALSE(exclusive.Active());

    c = 'x';
    ASSERT_EQ(write(release[1], &c, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    rs.CloseRecSet();
    rs.OpenRecSet();
    EXPECT_TRUE(rs.Active());
    EXPECT_FALSE(rs.BrowseOnly());
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        close(fd);
}

// A file the user may not write opens browse-only too, but nobody is using it.
TEST_F(RecordSetTest, AReadOnlyFileIsCalledReadOnlyNotInUse) {
    WriteFile(1);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    TAsNobody nobody(dir.path());
    TRecordSet rs;
    Setup(rs);
    rs.SetFileShareMode(smShareDenyWrite);
    rs.OpenRecSet();
    const bool browseOnly = rs.BrowseOnly();
    const QString note = rs.OpenModeNote();
    rs.CloseRecSet();
    EXPECT_TRUE(browseOnly);
    EXPECT_EQ(note.toStdString(),
              (path + " is read-only!~~The file has been opened in browse only mode. You will "
                      "not be able to record any changes.")
                  .toStdString());
}

TEST_F(RecordSetTest, ShareModesBetweenTwoOpensOfOneProgram) {
    WriteFile(1);
    struct Case {
        TFileOpenMode firstOpen;
        TFileShareMode firstShare;
        TFileOpenMode secondOpen;
        TFileShareMode secondShare;
        bool secondOpens;
    } cases[] = {
        {omOpenReadWrite, smShareDenyNone, omOpenReadWrite, smShareDenyNone, true},
        {omOpenReadWrite, smShareDenyWrite, omOpenRead, smShareDenyNone, true},
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareDenyNone, false},
        {omOpenRead, smShareDenyNone, omOpenReadWrite, smShareDenyWrite, true},
        {omOpenReadWrite, smShareDenyNone, omOpenRead, smShareDenyWrite, false},
        {omOpenRead, smShareDenyRead, omOpenRead, smShareDenyNone, false},
        {omOpenRead, smShareExclusive, omOpenRead, smShareDenyNone, false},
        {omOpenRead, smShareDenyNone, omOpenRead, smShareCompat, false},
    };
    for (const Case& c : cases) {
        TRecordSet a, b;
        Setup(a);
        Setup(b);
        a.SetFileOpenMode(c.firstOpen);
        a.SetFileShareMode(c.firstShare);
        b.SetFileOpenMode(c.secondOpen);
        b.SetFileShareMode(c.secondShare);
        a.OpenRecSet();
        ASSERT_TRUE(a.Active());
        try {
            b.OpenRecSet();
        } catch (const ERecordSetException&) {
            EXPECT_FALSE(b.Active());
        }
        EXPECT_EQ(b.Active() && !b.BrowseOnly(), c.secondOpens)
            << c.firstOpen << c.firstShare << " then " << c.secondOpen << c.secondShare;
    }
}

} // namespace
