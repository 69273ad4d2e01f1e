#include "CycleFixture.h"

#include "core/payroll/Closing.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/CycleState.h"
#include "core/payroll/PayPeriod.h"
#include "core/shell/Commands.h"
#include "core/storage/Journal.h"
#include "core/storage/JournalFaults.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kCloseMonthQuestion =
    "Confirm request.~~You are about to close all MONTH-TO-DATE totals.~Be sure you have "
    "backed-up your data in case of~any incomplete termination of the payroll process.";
const char* const kCloseQuarterQuestion =
    "Confirm request.~~You are about to close all QUARTER-TO-DATE totals~as well as all "
    "MONTH-TO-DATE totals, and FORM 941~data.~~Be sure you have backed-up your data in case "
    "of~any incomplete termination of the payroll process.";
const char* const kMonthClosed =
    "Month-to-date totals have been closed.~Salvora is now ready to begin a new payroll month.";
const char* const kQuarterClosed =
    "Quarter-to-date totals have been closed.~Salvora is now ready to begin a new payroll "
    "quarter.~~NOTE: A copy of this file was saved to the Quarterly~Data folder prior to closing "
    "the quarter.";

TEST(Closing, QuarterlyCopiesTakeTheQuarterBeforeTheFirstDot) {
    const struct {
        const char* name;
        int quarter;
        const char* copy;
    } cases[] = {
        {"Client.C25", 2, "Client_2Q.C25"}, {"Client.P25", 4, "Client_4Q.P25"},
        {"Client.P25", 0, "Client.P25"},    {"Client.P25", 5, "Client.P25"},
        {"Client.P25", -1, "Client.P25"},   {"A.B Co.P25", 1, "A_1Q.B Co.P25"},
        {"NoDot", 3, "NoDot_3Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarterlyCopyName(c.name, c.quarter), c.copy) << c.name << " " << c.quarter;
}

// Two employees whose every column holds a distinct value, and a company with
// the quarter's working data filled in.
class ClosingFile : public CycleFixture {
protected:
    static double Value(int record, int item, int element) {
        return record * 1000 + element * 100 + item + 0.25;
    }
    void SetUp() override {
        CycleFixture::SetUp();
        const auto fill = [](int record) {
            return [record](TEmployeeRec& e) {
                for (int item = 0; item < tdItemCount; ++item)
                    for (int el = iMtd; el <= iYtd; ++el)
                        e.ToDate(item, el) = Value(record, item, el);
                e.WeeksWorked = 11;
            };
        };
        // Nothing computed waits: the closings are offered.
        SetEmployees({fill(1), fill(2)});
        TCompanyRec& c = Dm().CompanyRec;
        c.PayDate = kBlankPayDate;
        c.PayrollPosted = true;
        c.LastPostedMonth = 5;
        c.CurrentQuarter = 2;
        c.QtrEndDate = "06/30/2025";
        c.F941NumEmps = 2;
        for (int i = 1; i <= 22; ++i)
            c.F941Amount[i] = i;
        for (int i = 1; i <= 8; ++i)
            c.F941ChkMark[i] = true;
        c.F941EndDate = "06/15/2025";
        for (int i = 1; i <= 97; ++i)
            c.TaxLib[i] = i;
        for (int m = 1; m <= 3; ++m) {
            c.StateTaxByMonth[m] = m;
            c.EmpCountByMonth[m] = m;
            c.NJEmpCountByMonth[m] = m;
        }
        c.PayPeriodCount = 9;
        c.F940Amount[14] = 42;
        Dm().RSCompany.PostRec();
    }
    // Every column of every employee: cleared where `cleared` says, else as filled.
    void ExpectColumns(std::initializer_list<int> cleared, int weeksWorked) {
        int seen = 0;
        ForEachEmployee([&](int record, const TEmployeeRec& e) {
            ++seen;
            for (int item = 0; item < tdItemCount; ++item)
                for (int el = iMtd; el <= iYtd; ++el) {
                    const bool zero =
                        std::find(cleared.begin(), cleared.end(), el) != cleared.end();
                    ASSERT_EQ(e.ToDate(item, el), zero ? 0 : Value(record, item, el))
                        << ToDateItemName(item) << " element " << el << " of " << record;
                }
            EXPECT_EQ(e.WeeksWorked, weeksWorked);
        });
        EXPECT_EQ(seen, 2);
    }
    QString Quarterly() const { return program->Paths().QuarterlyFolder(); }
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ClosingFile, CloseMonthClearsOnlyTheMonthAndEndsTheNewMonthQuestion) {
    EXPECT_FALSE(CloseMonth(Dm())) << "Cancel is the default button";
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, TildeToLineBreak(kCloseMonthQuestion));
    EXPECT_EQ(prompt.Shown[0].Flags, mb::OKCancel | mb::IconQuestion | mb::DefButton2);
    ExpectColumns({}, 11);

    const TPayPeriodEntry june{"06/02/2025", "06/08/2025", "06/13/2025", "0", 0};
    TCommandContext menu = CommandContextOf(Dm(), program->Paths());
    ASSERT_TRUE(IsAvailable(TCommandId::CloseMonth, menu));
    ASSERT_TRUE(StartsNewMonth(Dm().CompanyRec, june.PayDate));

    prompt.Shown.clear();
    prompt.Answers = {id::OK};
    EXPECT_TRUE(CloseMonth(Dm()));
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[1].Text, TildeToLineBreak(kMonthClosed));
    EXPECT_EQ(prompt.Shown[1].Flags, mb::OK | mb::IconInformation);
    Reopen();
    ExpectColumns({iMtd}, 11);
    EXPECT_EQ(Dm().CompanyRec.CurrentQuarter, 2);

    // With the month closed the pay period no longer asks about it.
    menu = CommandContextOf(Dm(), program->Paths());
    EXPECT_FALSE(IsAvailable(TCommandId::CloseMonth, menu));
    EXPECT_TRUE(IsAvailable(TCommandId::CloseQuarter, menu));
    prompt.Shown.clear();
    const auto declined = [](const QString&) { return false; };
    EXPECT_TRUE(ProcessPayPeriod(Dm(), june, IsAvailable(TCommandId::CloseMonth, menu),
                                 IsAvailable(TCommandId::CloseQuarter, menu), declined));
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(ClosingFile, CloseQuarterCopiesTheFilesThenClearsTheQuarter) {
    const QByteArray employeesBefore = Bytes(File());
    const QByteArray companyBefore = Bytes(Dm().CompanyFileName);
    // The last pay period was paid in May: the quarter has a month to go.
    EXPECT_FALSE(CloseQuarter(Dm(), Quarterly()));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(
        "The last pay period posted was paid in May, before June, the last month of quarter 2"))
        << prompt.Shown[0].Text.toStdString();
    EXPECT_EQ(prompt.Shown[0].Flags, mb::YesNo | mb::IconWarning | mb::DefButton2);
    EXPECT_FALSE(QFile::exists(Quarterly() + "Acme_2Q.P25"));
    ExpectColumns({}, 11);

    // Paid in the quarter's last month, only the usual question is asked.
    Dm().CompanyRec.LastPostedMonth = 6;
    prompt.Shown.clear();
    EXPECT_FALSE(CloseQuarter(Dm(), Quarterly()));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, TildeToLineBreak(kCloseQuarterQuestion));
    Dm().CompanyRec.LastPostedMonth = 5;

    prompt.Shown.clear();
    prompt.Answers = {id::Yes, id::OK};
    EXPECT_TRUE(CloseQuarter(Dm(), Quarterly()));
    ASSERT_EQ(prompt.Shown.size(), 3);
    EXPECT_EQ(prompt.Shown[1].Text, TildeToLineBreak(kCloseQuarterQuestion));
    EXPECT_EQ(prompt.Shown[1].Flags, mb::OKCancel | mb::IconQuestion | mb::DefButton2);
    EXPECT_EQ(prompt.Shown[2].Text, TildeToLineBreak(kQuarterClosed));
    EXPECT_EQ(Bytes(Quarterly() + "Acme_2Q.P25"), employeesBefore);
    EXPECT_EQ(Bytes(Quarterly() + "Acme_2Q.C25"), companyBefore);
    // The pair and its manifest.
    EXPECT_EQ(QDir(Quarterly()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    Reopen();
    ExpectColumns({iMtd, iQtd}, 0);
    const TCompanyRec& c = Dm().CompanyRec;
    EXPECT_EQ(c.CurrentQuarter, 0);
    EXPECT_EQ(c.QtrEndDate.Str(), "");
    EXPECT_EQ(c.F941NumEmps, 0);
    for (int i = 1; i <= 22; ++i)
        EXPECT_EQ(c.F941Amount[i], 0) << i;
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(c.F941ChkMark[i]) << i;
    EXPECT_EQ(c.F941EndDate.Str(), "");
    for (int i = 1; i <= 97; ++i)
        EXPECT_EQ(c.TaxLib[i], 0) << i;
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(c.StateTaxByMonth[m], 0);
        EXPECT_EQ(c.EmpCountByMonth[m] + c.NJEmpCountByMonth[m], 0);
    }
    // The year goes on.
    EXPECT_EQ(c.PayPeriodCount, 9);
    EXPECT_EQ(c.F940Amount[14], 42);
    EXPECT_EQ(c.LastPostedMonth, 5);
    EXPECT_FALSE(IsAvailable(TCommandId::CloseQuarter, CommandContextOf(Dm(), program->Paths())));
}

TEST_F(ClosingFile, ClosingTheSameQuarterAgainReplacesItsCopies) {
    prompt.AnswerYes = true;
    ASSERT_TRUE(CloseQuarter(Dm(), Quarterly()));
    // Totals of the same quarter posted later, then closed again.
    SetEmployees({[](TEmployeeRec& e) { e.ToDate(tdGrossWages, iQtd) = 99; }});
    Dm().CompanyRec.CurrentQuarter = 2;
    Dm().RSCompany.PostRec();
    const QByteArray employeesNow = Bytes(File());
    ASSERT_TRUE(CloseQuarter(Dm(), Quarterly()));
    EXPECT_EQ(Bytes(Quarterly() + "Acme_2Q.P25"), employeesNow);

    // Nothing posted since: the copies keep the file's own names.
    ASSERT_TRUE(CloseQuarter(Dm(), Quarterly()));
    EXPECT_TRUE(QFile::exists(Quarterly() + "Acme.P25"));
    EXPECT_TRUE(QFile::exists(Quarterly() + "Acme.C25"));
    EXPECT_EQ(QDir(Quarterly()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

TEST_F(ClosingFile, AFailedCopyClosesNothing) {
    // The quarterly folder's name is taken by a file: no copy can be made.
    QDir(Quarterly()).removeRecursively();
    QFile blocker(Quarterly().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompt.AnswerYes = true;
    try {
        CloseQuarter(Dm(), Quarterly());
        ADD_FAILURE() << "closed without copies";
    } catch (const ECopyFileException& e) {
        EXPECT_TRUE(e.Message().startsWith(
            TildeToLineBreak("The following error occurred during the copy file process:~")));
    }
    Reopen();
    ExpectColumns({}, 11);
    EXPECT_EQ(Dm().CompanyRec.CurrentQuarter, 2);
    EXPECT_EQ(Dm().CompanyRec.F941NumEmps, 2);
}

TEST_F(ClosingFile, BrowseModeIsRefusedBeforeTheQuestion) {
    TDataModule other;
    other.SetTableFiles(program->Paths().StateTableFile(), program->Paths().CityTableFile());
    ASSERT_TRUE(other.OpenClientFile(File()));
    prompt.Shown.clear();
    prompt.AnswerYes = true;
    EXPECT_THROW(CloseMonth(other), ERecordSetException);
    EXPECT_THROW(CloseQuarter(other, Quarterly()), ERecordSetException);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    other.CloseClientFile();
    Reopen();
    ExpectColumns({}, 11);
}

// A stop (crash, kill) or a failure (full disk) at any step of the closing
// leaves the client files wholly closed or wholly as before.
TEST_F(ClosingFile, CloseQuarterIsAllOrNothing) {
    Dm().CloseClientFile();
    // The stops are what is tested, not fsync: a RAM disk keeps the many copies quick.
    const QFileInfo shm("/dev/shm");
    QTemporaryDir scratch((shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) +
                          "/salvora-closing-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    const QString pristine = scratch.filePath("pristine");
    QDir().mkpath(pristine);
    for (const char* f : {"Acme.P25", "Acme.C25"})
        ASSERT_TRUE(QFile::copy(program->Paths().DataFolder() + f, pristine + "/" + f));
    const auto snapshot = [](const QString& folder) {
        return Bytes(folder + "/Acme.P25") + Bytes(folder + "/Acme.C25");
    };
    // Only the closing's own steps are counted and armed.
    const auto close = [this](const QString& folder, long step, JournalFaults::TAction action) {
        TDataModule dm;
        dm.SetTableFiles(program->Paths().StateTableFile(), program->Paths().CityTableFile());
        if (!dm.OpenClientFile(folder + "/Acme.P25")) throw std::runtime_error("not opened");
        JournalFaults::Arm(step, action);
        try {
            CloseQuarter(dm, folder + "/Quarterly_Data/");
        } catch (...) {
            JournalFaults::Disarm();
            throw;
        }
        const long steps = JournalFaults::Steps();
        JournalFaults::Disarm();
        dm.CloseClientFile();
        return steps;
    };
    // An earlier pair of this quarter's copies, replaced both or neither.
    QStringList quarterly;
    const QByteArray oldPair = "old employees|old company";
    const auto pair = [&](const QString& folder) {
        return Bytes(folder + "/Quarterly_Data/" + quarterly.value(1)) + "|" +
               Bytes(folder + "/Quarterly_Data/" + quarterly.value(0));
    };
    const auto fresh = [&](const QString& name) {
        const QString folder = scratch.filePath(name);
        QDir().mkpath(folder + "/Quarterly_Data");
        for (const char* f : {"Acme.P25", "Acme.C25"})
            QFile::copy(pristine + "/" + f, folder + "/" + f);
        const QList<QByteArray> old = oldPair.split('|');
        for (int i = 0; i < quarterly.size(); ++i) {
            QFile f(folder + "/Quarterly_Data/" + quarterly[i]);
            f.open(QIODevice::WriteOnly);
            f.write(old[1 - i]);
        }
        return folder;
    };
    // The quarterly pair as the next open of it finds it.
    const auto quarterlyPair = [&](const QString& folder) {
        TJournal::Recover(folder + "/Quarterly_Data/" + quarterly.value(1));
        return pair(folder);
    };
    const auto reopened = [&](const QString& folder) {
        TDataModule dm;
        dm.SetTableFiles(program->Paths().StateTableFile(), program->Paths().CityTableFile());
        EXPECT_TRUE(dm.OpenClientFile(folder + "/Acme.P25"));
        dm.CloseClientFile();
        EXPECT_FALSE(TJournal::Pending(folder + "/Acme.P25"));
        return snapshot(folder);
    };
    prompt.AnswerYes = true;

    const QByteArray before = snapshot(pristine);
    const QString full = fresh("full");
    const long steps = close(full, 1L << 40, JournalFaults::TAction::Raise);
    const QByteArray after = snapshot(full);
    ASSERT_NE(before, after);
    ASSERT_GT(steps, 6);
    quarterly =
        QDir(full + "/Quarterly_Data").entryList({"*.P25", "*.C25"}, QDir::Files, QDir::Name);
    ASSERT_EQ(quarterly.size(), 2); // the .C25 sorts before the .P25
    const QByteArray newPair = pair(full);
    ASSERT_EQ(newPair, Bytes(pristine + "/Acme.P25") + "|" + Bytes(pristine + "/Acme.C25"));

    int stoppedBefore = 0, stoppedAfter = 0, failed = 0;
    for (long k = 1; k <= steps; ++k) {
        SCOPED_TRACE(k);
        const QString stopped = fresh(QString("stop-%1").arg(k));
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                close(stopped, k, JournalFaults::TAction::Exit);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), JournalFaults::ExitCode);
        const QByteArray now = reopened(stopped);
        EXPECT_TRUE(now == before || now == after) << "half-closed after a stop";
        const QByteArray copies = quarterlyPair(stopped);
        EXPECT_TRUE(copies == oldPair || copies == newPair) << "quarterly copies of two quarters";
        if (now == after) {
            EXPECT_EQ(copies, newPair);
        }
        stoppedBefore += now == before;
        stoppedAfter += now == after;

        const QString raised = fresh(QString("raise-%1").arg(k));
        try {
            close(raised, k, JournalFaults::TAction::Raise);
        } catch (const ECustomException&) {
            ++failed;
            EXPECT_EQ(reopened(raised), before) << "a reported failure must change nothing";
            continue;
        }
        EXPECT_EQ(reopened(raised), after);
    }
    EXPECT_GT(stoppedBefore, 0);
    EXPECT_GT(stoppedAfter, 0);
    EXPECT_GT(failed, 0);
}

} // namespace
