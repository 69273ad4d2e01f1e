#include "CycleFixture.h"

#include "core/payroll/AutoRun.h"
#include "core/payroll/Closing.h"
#include "core/payroll/Cycle.h"
#include "core/storage/Journal.h"
#include "core/storage/JournalFaults.h"
#include "core/util/Exceptions.h"

#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The payroll commands that change every employee: a stop (crash, kill) or a
// failure (full disk) at any of their steps leaves the client wholly changed
// or wholly as before, once it is opened again.
class CycleStops : public CycleFixture {
protected:
    using TCommand = std::function<void(TDataModule&)>;

    void SetUp() override {
        CycleFixture::SetUp();
        prompt.AnswerYes = true;
        TCompanyRec& c = Dm().CompanyRec;
        c.PayDateFrom = "03/03/2025";
        c.PayDateTo = "03/09/2025";
        c.PayDate = "03/14/2025";
        c.StartChkNum = 1001;
        c.PayrollPosted = true;
        Dm().RSCompany.PostRec();
        const auto employee = [](double monthToDate) {
            return [monthToDate](TEmployeeRec& e) {
                e.StdRegTime = 40;
                e.ToDate(tdWages, iMtd) = e.ToDate(tdWages, iYtd) = monthToDate;
                e.ToDate(tdGrossWages, iMtd) = e.ToDate(tdGrossWages, iYtd) = monthToDate;
            };
        };
        SetEmployees({employee(800), employee(1600), employee(2400)});
    }
    void TearDown() override { JournalFaults::Disarm(); }

    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray SetBytes(const QString& folder) {
        return Bytes(folder + "/Acme.P25") + Bytes(folder + "/Acme.C25");
    }

    // The command on the copy in folder, armed to stop or fail at step;
    // the steps it took.
    long Operate(const TCommand& command, const QString& folder, long step,
                 JournalFaults::TAction action) {
        TDataModule& dm = Dm();
        if (!dm.OpenClientFile(folder + "/Acme.P25")) throw std::runtime_error("not opened");
        JournalFaults::Arm(step, action);
        try {
            command(dm);
        } catch (...) {
            JournalFaults::Disarm();
            dm.CloseClientFile();
            throw;
        }
        const long steps = JournalFaults::Steps();
        JournalFaults::Disarm();
        dm.CloseClientFile();
        return steps;
    }

    // The set as the next open leaves it.
    QByteArray Reopened(const QString& folder) {
        EXPECT_TRUE(Dm().OpenClientFile(folder + "/Acme.P25"));
        Dm().CloseClientFile();
        EXPECT_FALSE(TJournal::Pending(folder + "/Acme.P25"));
        return SetBytes(folder);
    }

    void ExpectAllOrNothing(const TCommand& command) {
        Dm().CloseClientFile();
        // The stops are what is tested, not fsync: a RAM disk keeps the many copies quick.
        const QFileInfo shm("/dev/shm");
        QTemporaryDir scratch(
            (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) +
            "/salvora-cycle-XXXXXX");
        ASSERT_TRUE(scratch.isValid());
        const auto fresh = [&](const QString& name) {
            const QString folder = scratch.filePath(name);
            QDir().mkpath(folder);
            for (const char* f : {"Acme.P25", "Acme.C25"})
                QFile::copy(program->Paths().DataFolder() + f, folder + "/" + f);
            return folder;
        };
        const QByteArray before = SetBytes(fresh("pristine"));
        const QString full = fresh("full");
        const long steps = Operate(command, full, 1L << 40, JournalFaults::TAction::Raise);
        const QByteArray after = SetBytes(full);
        ASSERT_NE(before, after);
        ASSERT_GT(steps, 6);

        int stoppedBefore = 0, stoppedAfter = 0, failed = 0;
        for (long k = 1; k <= steps; ++k) {
            SCOPED_TRACE(k);
            const QString stopped = fresh(QString("stop-%1").arg(k));
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                try {
                    Operate(command, stopped, k, JournalFaults::TAction::Exit);
                } catch (...) {
                    _exit(1);
                }
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), JournalFaults::ExitCode);
            const QByteArray now = Reopened(stopped);
            EXPECT_TRUE(now == before || now == after) << "half-changed after a stop";
            stoppedBefore += now == before;
            stoppedAfter += now == after;

            const QString raised = fresh(QString("raise-%1").arg(k));
            try {
                Operate(command, raised, k, JournalFaults::TAction::Raise);
            } catch (const ECustomException&) {
                ++failed;
                EXPECT_EQ(Reopened(raised), before) << "a reported failure must change nothing";
                continue;
            }
            EXPECT_EQ(Reopened(raised), after);
        }
        EXPECT_GT(stoppedBefore, 0);
        EXPECT_GT(stoppedAfter, 0);
        EXPECT_GT(failed, 0);
    }
};

TEST_F(CycleStops, TheAutomaticRunIsAllOrNothing) {
    ExpectAllOrNothing([](TDataModule& dm) { RunAutomatic(dm); });
}

TEST_F(CycleStops, CloseMonthIsAllOrNothing) {
    ExpectAllOrNothing([](TDataModule& dm) { CloseMonth(dm); });
}

TEST_F(CycleStops, CancelIsAllOrNothing) {
    prompt.Answers = {id::OK};
    ASSERT_TRUE(RunAutomatic(Dm()).Ran);
    ExpectAllOrNothing([](TDataModule& dm) { CancelPayroll(dm); });
}

} // namespace
