// The sample client through seven biweekly pay dates of 2025, across two
// month closings and a quarter closing. Every to-date total, history slot
// and liability the posting leaves is checked against sums this test keeps
// itself from each period's computed amounts, and one plain hourly employee's
// taxes against the 2025 rates worked by hand.
#include "core/payroll/AutoRun.h"
#include "core/payroll/Closing.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/PayPeriod.h"
#include "core/payroll/Posting.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/util/Dates.h"
#include "core/util/Files.h"
#include "core/util/Numbers.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

using TItems = std::array<double, tdItemCount>;

struct TPaid {
    TItems Cur{};
    int CheckNumber = 0;
};

struct TPeriod {
    const char* From;
    const char* To;
    const char* Pay;
};

// Each pay date's Friday; the closings fall before 02/14, 03/14 and 04/11.
const TPeriod kPeriods[] = {
    {"01/01/2025", "01/14/2025", "01/17/2025"}, {"01/15/2025", "01/28/2025", "01/31/2025"},
    {"01/29/2025", "02/11/2025", "02/14/2025"}, {"02/12/2025", "02/25/2025", "02/28/2025"},
    {"02/26/2025", "03/11/2025", "03/14/2025"}, {"03/12/2025", "03/25/2025", "03/28/2025"},
    {"03/26/2025", "04/08/2025", "04/11/2025"},
};
constexpr int kPeriodCount = int(std::size(kPeriods));

// Hours the posting records from the hours of the period.
void AddHoursPaid(TItems& items, const TEmployeeRec& e) {
    items[e.Salaried ? tdDaysPaid : tdHoursPaid] = e.RegularTime;
    items[tdOverTimePaid] = e.OverTime;
    items[tdHolidayPaid] = e.HolidayTime;
    items[tdVacationPaid] = e.VacationTime;
    items[tdSickTimePaid] = e.SickTime;
    items[tdOtherTimePaid] = e.OtherTime;
}

class GoldenPayroll : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    std::unique_ptr<TProgram> program;
    // Per employee number: the to-date totals before the first period and
    // what each period paid.
    std::map<int, TItems> start;
    std::map<int, std::vector<TPaid>> paid; // index = period - 1

    void SetUp() override {
        prompt.AnswerYes = true;
        const QDir built(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER));
        const QString folder = dir.filePath("program");
        QDir().mkpath(folder + "/sample");
        for (const char* f : {"SALVORA.FTT", "SALVORA.ST", "SALVORA.CIT"})
            ASSERT_TRUE(QFile::copy(built.filePath(f), folder + "/" + f)) << f;
        for (const QString& f : QDir(built.filePath("sample")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built.filePath("sample/" + f), folder + "/sample/" + f));
        TProgram::TOptions options;
        options.Paths.ProgramFolder = folder;
        options.Paths.DocumentsFolder = dir.filePath("docs");
        QDir().mkpath(options.Paths.DocumentsFolder);
        options.SettingsFile = dir.filePath("settings.ini");
        program = std::make_unique<TProgram>(options);
        program->Start();
        // The sample file itself is not for processing: work on a copy.
        const QString sample = program->Paths().SampleFile();
        ASSERT_TRUE(QFile::exists(sample));
        CopyFileOrRaise(sample, File(), true);
        CopyFileOrRaise(TDataModule::CompanyFileOf(sample), TDataModule::CompanyFileOf(File()),
                        true);
        ASSERT_TRUE(Dm().OpenClientFile(File()));
        ForEach([&](const TEmployeeRec& e) {
            TItems& items = start[e.EmployeeNum];
            for (int k = 0; k < tdItemCount; ++k)
                items[k] = e.ToDate(k, iYtd);
        });
    }

    TDataModule& Dm() { return program->Data(); }
    QString File() const { return program->Paths().DataFolder() + "Golden.P25"; }

    void ForEach(const std::function<void(const TEmployeeRec&)>& visit) {
        TRecordSet& rs = Dm().RSEmployee;
        for (int r = 1; r <= rs.LastRecord(); ++r) {
            rs.SetCurrentRecord(r);
            rs.GetRec();
            visit(Dm().EmployeeRec);
        }
    }

    // Sets up, runs and posts period p (1-based), recording what it paid.
    void Pay(int p) {
        const TPeriod& period = kPeriods[p - 1];
        TPayPeriodEntry entry{period.From, period.To, period.Pay,
                              QString::number(Dm().CompanyRec.StartChkNum), 0};
        ASSERT_TRUE(ProcessPayPeriod(Dm(), entry, false, false, {}));
        const TAutoRunResult run = RunAutomatic(Dm());
        ASSERT_TRUE(run.Ran);
        ASSERT_GT(run.Processed, 0);
        ForEach([&](const TEmployeeRec& e) {
            TPaid now;
            for (int k = 0; k < tdItemCount; ++k)
                now.Cur[k] = e.ToDate(k, iCur);
            if (IsProcessedEmployee(e)) AddHoursPaid(now.Cur, e);
            now.CheckNumber = e.CheckNumber;
            paid[e.EmployeeNum].push_back(now);
        });
        const Posting::TResult r =
            Posting::PostPayroll(Dm(), {program->Paths().BackupFolder(), [] { return true; }, {}});
        ASSERT_TRUE(r.Posted);
        EXPECT_EQ(r.Period, p);
    }

    // What the employee's element holds when periods first..last (1-based)
    // were added to it, in posting order.
    double Sum(int employee, int item, int first, int last, bool fromStart) {
        double total = fromStart ? start[employee][item] : 0;
        for (int p = first; p <= last; ++p)
            total += paid[employee][p - 1].Cur[item];
        return total;
    }

    void ExpectTotals(int mtdFrom, int qtdFrom, int last) {
        ForEach([&](const TEmployeeRec& e) {
            const int n = e.EmployeeNum;
            for (int k = 0; k < tdItemCount; ++k) {
                SCOPED_TRACE(testing::Message() << "employee " << n << ", item " << k);
                EXPECT_NEAR(e.ToDate(k, iYtd), Sum(n, k, 1, last, true), 1e-6);
                EXPECT_NEAR(e.ToDate(k, iQtd), Sum(n, k, qtdFrom, last, false), 1e-6);
                EXPECT_NEAR(e.ToDate(k, iMtd), Sum(n, k, mtdFrom, last, false), 1e-6);
                EXPECT_EQ(e.ToDate(k, iCur), 0);
            }
            for (int p = 1; p <= last; ++p) {
                SCOPED_TRACE(testing::Message() << "employee " << n << ", period " << p);
                for (int k = 0; k <= tdDisbEarnings; ++k)
                    EXPECT_EQ(e.History[k][p], paid[n][p - 1].Cur[k]);
                EXPECT_EQ(e.PPPCheckNumber[p], paid[n][p - 1].CheckNumber);
            }
        });
    }

    double Liability(int p) {
        double total = 0;
        for (auto& [n, periods] : paid) {
            const TItems& c = periods[p - 1].Cur;
            total +=
                c[tdFICATax] + c[tdFICALib] + c[tdMedicareTax] + c[tdMedicareLib] + c[tdFederalTax];
        }
        return total;
    }

    double Futa(int first, int last) {
        double total = 0;
        for (auto& [n, periods] : paid)
            for (int p = first; p <= last; ++p)
                total += periods[p - 1].Cur[tdFUTALib];
        return total;
    }

    void ExpectQuarterLiabilities(int first, int last) {
        const TCompanyRec& c = Dm().CompanyRec;
        std::array<double, 4> month{};
        std::array<std::array<double, 32>, 4> day{};
        for (int p = first; p <= last; ++p) {
            const QDate pay = ParseMDY(QString::fromLatin1(kPeriods[p - 1].Pay));
            const int m = (pay.month() - 1) % 3 + 1;
            day[m][pay.day()] += Liability(p);
            month[m] += Liability(p);
        }
        double quarter = 0;
        for (int m = 1; m <= 3; ++m) {
            for (int d = 1; d <= 31; ++d)
                EXPECT_NEAR(c.TaxLibDay(m, d), day[m][d], 1e-6) << m << "/" << d;
            EXPECT_NEAR(c.TaxLibMonth(m), month[m], 1e-6) << m;
            quarter += month[m];
        }
        EXPECT_NEAR(c.TaxLibQtr(), quarter, 1e-6);
    }
};

TEST_F(GoldenPayroll, SevenPayDatesAddUpAcrossMonthAndQuarterClosings) {
    for (int p = 1; p <= 6; ++p) {
        // Close what the new pay date leaves behind, as a bookkeeper would.
        if (p == 3 || p == 5) {
            ASSERT_TRUE(CloseMonth(Dm()));
        }
        Pay(p);
    }
    ExpectTotals(5, 1, 6);
    ExpectQuarterLiabilities(1, 6);
    EXPECT_NEAR(Dm().CompanyRec.F940Amount[14], Futa(1, 6), 1e-6);
    EXPECT_GT(Dm().CompanyRec.TaxLibQtr(), 0);

    ASSERT_TRUE(CloseQuarter(Dm(), program->Paths().QuarterlyFolder()));
    Pay(7);
    ExpectTotals(7, 7, 7);
    ExpectQuarterLiabilities(7, 7);
    // FUTA stays by quarter for the year's Form 940.
    EXPECT_NEAR(Dm().CompanyRec.F940Amount[14], Futa(1, 6), 1e-6);
    EXPECT_NEAR(Dm().CompanyRec.F940Amount[15], Futa(7, 7), 1e-6);
    EXPECT_NEAR(Dm().CompanyRec.F940Amount[18], Futa(1, 7), 1e-6);
    for (int p = 1; p <= kPeriodCount; ++p)
        EXPECT_EQ(Dm().CompanyRec.PPPPayDate[p].Str(), QString::fromLatin1(kPeriods[p - 1].Pay));

    // Who was paid: Wright resigned 02/14 (paid through the period that
    // holds it), Green was hired 01/06.
    const auto wasPaid = [&](int employee, int p) {
        return paid[employee][p - 1].Cur[tdGrossWages] > 0;
    };
    EXPECT_TRUE(wasPaid(110, 4));
    EXPECT_FALSE(wasPaid(110, 5));
    EXPECT_TRUE(wasPaid(112, 1));

    // Okafor: 32 hours at $14.25 a week, nothing withheld before taxes.
    for (int p = 1; p <= kPeriodCount; ++p) {
        SCOPED_TRACE(p);
        const TItems& c = paid[105][p - 1].Cur;
        EXPECT_DOUBLE_EQ(c[tdGrossWages], 456.00);
        EXPECT_DOUBLE_EQ(c[tdFICATax], 28.27); // 6.2%
        EXPECT_DOUBLE_EQ(c[tdFICALib], 28.27);
        EXPECT_DOUBLE_EQ(c[tdMedicareTax], 6.61); // 1.45%
        EXPECT_DOUBLE_EQ(c[tdMedicareLib], 6.61);
        EXPECT_DOUBLE_EQ(c[tdFUTALib], 2.74); // 0.6% below the $7,000 base
        EXPECT_DOUBLE_EQ(c[tdHoursPaid], 32);
    }
    EXPECT_NEAR(Sum(105, tdGrossWages, 1, kPeriodCount, false), 7 * 456.00, 1e-9);
}

} // namespace
