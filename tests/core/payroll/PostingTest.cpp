#include "core/payroll/PostingFixture.h"

#include "core/payroll/DirectDeposit.h"
#include "core/payroll/Posting.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace PostingFixture;

class PostingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString client = dir.filePath("Acme.P25");
    QString backups = dir.filePath("Backup/");
    std::unique_ptr<TDataModule> dm = Module(dir.path());

    void SetUp() override {
        prompt.AnswerYes = true;
        QDir().mkpath(backups);
    }
    Posting::TResult Post() { return Posting::PostPayroll(*dm, {backups, {}, {}}); }
    TEmployeeRec Employee(int n) {
        dm->RSEmployee.SetCurrentRecord(n);
        dm->RSEmployee.GetRec();
        return dm->EmployeeRec;
    }
    QByteArray SetBytes() { return Bytes(client) + Bytes(dm->CompanyFileName); }
};

TEST_F(PostingTest, PostsThePeriodIntoTotalsHistoryAndTheNextPeriod) {
    Build(*dm, client, {1000, 0});
    dm->CompanyRec.StateTaxByMonth[1] = 5;
    dm->CompanyRec.EmpCountByMonth[1] = 3; // a larger count from an earlier period stays
    dm->RSCompany.PostRec();
    dm->RSEmployee.SetCurrentRecord(1);
    dm->RSEmployee.GetRec();
    dm->EmployeeRec.ToDate(tdWages, iYtd) = 500; // earlier periods
    dm->EmployeeRec.ToDate(tdUICompWages, iCur) = 777;
    dm->RSEmployee.PostRec();
    dm->RSEmployee.SetCurrentRecord(2);
    dm->RSEmployee.GetRec();
    const QByteArray before = SetBytes();

    const Posting::TResult r = Post();
    ASSERT_TRUE(r.Posted);
    EXPECT_EQ(r.Period, 1);
    EXPECT_EQ(r.Employees, 2);
    EXPECT_EQ(r.Processed, 1);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 2) << "the employee shown stays current";
    EXPECT_EQ(Bytes(backups + "Acme.P25") + Bytes(backups + "Acme.C25"), before);
    for (const char* leftover : {"Acme.J25", "Acme.P25.undo", "Acme.C25.undo", "Acme.J25.tmp"})
        EXPECT_FALSE(QFile::exists(dir.filePath(leftover))) << leftover;
    EXPECT_FALSE(QFile::exists(dir.filePath("Acme.txt"))) << "no direct deposit";

    // Everything below is read back from the files.
    dm->CloseClientFile();
    ASSERT_TRUE(dm->OpenClientFile(client));
    const TCompanyRec& c = dm->CompanyRec;
    EXPECT_EQ(c.PayPeriodCount, 1);
    EXPECT_EQ(c.PPPDateFrom[1].Str(), "01/06/2025");
    EXPECT_EQ(c.PPPDateTo[1].Str(), "01/12/2025");
    EXPECT_EQ(c.PPPPayDate[1].Str(), "01/17/2025");
    EXPECT_EQ(c.PayDateFrom.Str(), "01/13/2025");
    EXPECT_EQ(c.PayDateTo.Str(), "01/19/2025");
    EXPECT_EQ(c.PayDate.Str(), "  /  /    ");
    EXPECT_EQ(c.StartChkNum, 103);
    EXPECT_EQ(c.LastPostedMonth, 1);
    EXPECT_TRUE(c.PayrollPosted);
    EXPECT_EQ(c.CurrentQuarter, 1);
    EXPECT_EQ(c.QtrEndDate.Str(), "03/31/2025");
    const double federal = 62.5 + 62.5 + 15 + 15 + 125;
    EXPECT_DOUBLE_EQ(c.TaxLibDay(1, 17), federal);
    EXPECT_DOUBLE_EQ(c.TaxLibMonth(1), federal);
    EXPECT_DOUBLE_EQ(c.TaxLibQtr(), federal);
    EXPECT_DOUBLE_EQ(c.F940Amount[14], 7.8125);
    EXPECT_DOUBLE_EQ(c.F940Amount[18], 7.8125);
    EXPECT_DOUBLE_EQ(c.StateTaxByMonth[1], 5 + 31.25);
    EXPECT_EQ(c.EmpCountByMonth[1], 3);
    EXPECT_EQ(c.NJEmpCountByMonth[1], 1);

    const TEmployeeRec paid = Employee(1);
    EXPECT_EQ(paid.PPPCheckNumber[1], 101);
    EXPECT_DOUBLE_EQ(paid.History[tdWages][1], 1000);
    EXPECT_DOUBLE_EQ(paid.History[tdHoursPaid][1], 40) << "hours paid before the history";
    EXPECT_DOUBLE_EQ(paid.History[tdNetPay][1], 1000 - 62.5 - 15 - 125 - 31.25);
    EXPECT_DOUBLE_EQ(paid.History[tdUICompWages][1], 0);
    EXPECT_DOUBLE_EQ(paid.ToDate(tdWages, iMtd), 1000);
    EXPECT_DOUBLE_EQ(paid.ToDate(tdWages, iQtd), 1000);
    EXPECT_DOUBLE_EQ(paid.ToDate(tdWages, iYtd), 1500);
    EXPECT_DOUBLE_EQ(paid.ToDate(tdGrossWages, iYtd), 1500) << "totals re-added";
    EXPECT_DOUBLE_EQ(paid.ToDate(tdUICompWages, iYtd), 777);
    EXPECT_DOUBLE_EQ(paid.ToDate(tdHoursPaid, iYtd), 40);
    EXPECT_EQ(paid.WeeksWorked, 1);
    for (int k = 0; k < tdItemCount; ++k)
        EXPECT_EQ(paid.ToDate(k, iCur), 0) << ToDateItemName(k);
    EXPECT_EQ(paid.RegularTime, 0);
    EXPECT_EQ(paid.CheckNumber, 0);

    const TEmployeeRec unpaid = Employee(2);
    EXPECT_EQ(unpaid.PPPCheckNumber[1], 0);
    EXPECT_DOUBLE_EQ(unpaid.History[tdWages][1], 0);
    EXPECT_EQ(unpaid.WeeksWorked, 0);
}

TEST_F(PostingTest, PeriodDatesMoveByTheFrequencyFilterOnly) {
    const struct {
        int filter;
        const char* from;
        const char* to;
        const char* nextFrom;
        const char* nextTo;
    } cases[] = {
        {0, "01/06/2025", "01/12/2025", "01/13/2025", "01/19/2025"},
        {2, "01/06/2025", "01/19/2025", "01/20/2025", "02/02/2025"},
        {3, "01/01/2025", "01/15/2025", "01/16/2025", "01/30/2025"},
        {4, "01/01/2025", "01/31/2025", "01/31/2025", "03/02/2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        QTemporaryDir own;
        auto module = Module(own.path());
        Build(*module, own.filePath("C.P25"), {800});
        module->CompanyRec.PayFrequencyFilter = std::uint8_t(c.filter);
        module->CompanyRec.PayDateFrom = c.from;
        module->CompanyRec.PayDateTo = c.to;
        module->CompanyRec.PayDate = "01/31/2025";
        module->RSCompany.PostRec();
        ASSERT_TRUE(Posting::PostPayroll(*module, {backups, {}, {}}).Posted);
        EXPECT_EQ(module->CompanyRec.PayDateFrom.Str(), c.nextFrom);
        EXPECT_EQ(module->CompanyRec.PayDateTo.Str(), c.nextTo);
    }
}

TEST_F(PostingTest, LiabilitiesOfTheSameDayAddUpAndFutaGoesByQuarter) {
    Build(*dm, client, {1000});
    ASSERT_TRUE(Post().Posted);
    const auto again = [&](const char* payDate, double wages) {
        dm->CompanyRec.PayDate = payDate;
        dm->CompanyRec.PayrollPosted = false;
        dm->RSCompany.PostRec();
        dm->RSEmployee.FirstRec();
        Pay(dm->EmployeeRec, wages);
        dm->RSEmployee.PostRec();
        ASSERT_TRUE(Post().Posted);
    };
    again("02/17/2025", 2000); // month 2 of the quarter, day 17
    again("03/17/2025", 3000); // month 3, day 17
    again("03/17/2025", 4000); // the same day again
    const TCompanyRec& c = dm->CompanyRec;
    const double perThousand = 280;
    EXPECT_DOUBLE_EQ(c.TaxLibDay(1, 17), 1 * perThousand);
    EXPECT_DOUBLE_EQ(c.TaxLibDay(2, 17), 2 * perThousand);
    EXPECT_DOUBLE_EQ(c.TaxLibDay(3, 17), 7 * perThousand);
    EXPECT_DOUBLE_EQ(c.TaxLibMonth(3), 7 * perThousand);
    EXPECT_DOUBLE_EQ(c.TaxLibQtr(), 10 * perThousand);
    EXPECT_EQ(c.PayPeriodCount, 4);

    again("04/04/2025", 1000);
    EXPECT_DOUBLE_EQ(c.F940Amount[14], 10 * 7.8125);
    EXPECT_DOUBLE_EQ(c.F940Amount[15], 7.8125);
    EXPECT_DOUBLE_EQ(c.F940Amount[18], 11 * 7.8125);
    EXPECT_EQ(c.CurrentQuarter, 2);
    EXPECT_EQ(c.QtrEndDate.Str(), "06/30/2025");
    EXPECT_DOUBLE_EQ(c.TaxLibDay(1, 4), perThousand) << "April is month 1 of its quarter";
}

TEST(PostingRules, W2EntriesComeFromTheYearToDateTotals) {
    const struct {
        double p401k, p403b, simple, gtli, tpspGross, tpspTaxable;
        const char* code1;
        double amt1;
        const char* code2;
        const char* code3;
        double amt3;
    } cases[] = {
        {100, 50, 0, 0, 0, 0, "D", 100, "", "", 0},  // only the first plan
        {0.004, 50, 0, 0, 0, 0, "E", 50, "", "", 0}, // rounds to no 401(k)
        {0, 0, 30, 0, 0, 0, "S", 30, "", "", 0},     // SIMPLE IRA
        {0, 0, 0, 12.5, 0, 0, "", 0, "C", "", 0},    // life insurance over 50K
        {0, 0, 0, 0, 500, 200, "", 0, "", "J", 300}, // third-party sick pay
        {-20, 0, 0, 0, 0, 0, "", 0, "", "", 0},      // a negative deferral is none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code1 + std::string("/") + c.code2 + "/" + c.code3);
        TEmployeeRec e;
        ZeroRecord(e);
        e.ToDate(tdPlan401k, iYtd) = c.p401k;
        e.ToDate(tdPlan403b, iYtd) = c.p403b;
        e.ToDate(tdIRASimple, iYtd) = c.simple;
        e.ToDate(tdGTLIAmount, iYtd) = c.gtli;
        e.ToDate(tdTPSPGross, iYtd) = c.tpspGross;
        e.ToDate(tdTPSPTaxable, iYtd) = c.tpspTaxable;
        Posting::SetW2Entries(e);
        EXPECT_EQ(e.FW2Box12Code[1].Str(), c.code1);
        EXPECT_DOUBLE_EQ(e.FW2Box12Amt[1], c.amt1);
        EXPECT_EQ(bool(e.FW2Box13Chk[2]), *c.code1 != 0);
        EXPECT_EQ(e.FW2Box12Code[2].Str(), c.code2);
        EXPECT_EQ(e.FW2Box12Code[3].Str(), c.code3);
        EXPECT_DOUBLE_EQ(e.FW2Box12Amt[3], c.amt3);
        EXPECT_EQ(bool(e.FW2Box13Chk[3]), *c.code3 != 0);
    }
}

TEST(PostingRules, WeeksWorkedAgainstTheStateBaseWages) {
    const struct {
        int frequency;
        double gross, tips;
        bool includeTips;
        double base;
        int weeks;
    } cases[] = {
        {1, 300, 0, false, 300, 1},
        {1, 299.99, 0, false, 300, 0},
        {2, 600, 0, false, 300, 2},
        {3, 600, 0, false, 301, 0},
        {4, 1200, 0, false, 300, 4}, // monthly pay / 4 at the base
        {4, 1199.96, 0, false, 300, 0},
        {1, 250, 50, false, 300, 1}, // tips left out of gross still
                                     // count
        {1, 300, 50, true, 320, 0},  // tips already in gross count once
        {1, 0.004, 0, false, 0, 0},  // no pay to the cent is no week
        {0, 500, 0, false, 0, 0},    // no frequency
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.gross << " " << c.base);
        TEmployeeRec e;
        ZeroRecord(e);
        e.Frequency = std::uint8_t(c.frequency);
        e.ToDate(tdGrossWages, iCur) = c.gross;
        e.ToDate(tdTips, iCur) = c.tips;
        EXPECT_EQ(Posting::WeeksWorkedFor(e, c.includeTips, c.base), c.weeks);
    }
}

TEST_F(PostingTest, StateBaseWagesDecideTheWeeksOfAMonthlyEmployee) {
    Build(*dm, client, {1200, 1000});
    dm->CompanyRec.PayFrequencyFilter = 4;
    dm->RSCompany.PostRec();
    for (int n : {1, 2}) {
        Employee(n);
        dm->EmployeeRec.Frequency = 4;
        dm->RSEmployee.PostRec();
    }
    dm->RSState.SetCurrentRecord(StateIndex("NJ") + 1);
    dm->RSState.GetRec();
    dm->StateRec.BaseWages = 300;
    dm->RSState.PostRec();
    ASSERT_TRUE(Post().Posted);
    EXPECT_EQ(Employee(1).WeeksWorked, 4);
    EXPECT_EQ(Employee(2).WeeksWorked, 0);
}

TEST_F(PostingTest, AFullHistoryAsksAndThenPostsWithoutStoring) {
    Build(*dm, client, {1000});
    dm->CompanyRec.PayPeriodCount = 65;
    dm->CompanyRec.PPPPayDate[65] = "12/26/2025";
    dm->RSCompany.PostRec();
    const QByteArray before = SetBytes();

    prompt.AnswerYes = false;
    prompt.Answers = {id::OK, id::Cancel}; // the posting dialog, then the history question
    EXPECT_FALSE(Post().Posted);
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[1].Text,
              "You have reached the maximum number of Prior Payroll Periods\rthat can be "
              "stored by the program.\r\rYou will not be able to view the current payroll "
              "once it has been\rposted.");
    EXPECT_EQ(prompt.Shown[1].Flags, mb::OKCancel | mb::IconQuestion | mb::DefButton2);
    EXPECT_EQ(SetBytes(), before);

    prompt.Answers = {id::OK, id::OK};
    const Posting::TResult r = Post();
    ASSERT_TRUE(r.Posted);
    EXPECT_EQ(r.Period, 0);
    EXPECT_EQ(dm->CompanyRec.PayPeriodCount, 65);
    EXPECT_EQ(dm->CompanyRec.PPPPayDate[65].Str(), "12/26/2025");
    const TEmployeeRec e = Employee(1);
    EXPECT_DOUBLE_EQ(e.History[tdWages][65], 0);
    EXPECT_EQ(e.PPPCheckNumber[65], 0);
    EXPECT_DOUBLE_EQ(e.ToDate(tdWages, iYtd), 1000);
}

TEST_F(PostingTest, RefusalsChangeNothing) {
    Build(*dm, client, {1000});
    const QByteArray before = SetBytes();
    const auto expectRefused = [&](const char* message) {
        try {
            Post();
            ADD_FAILURE() << "posted";
        } catch (const ECustomException& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(SetBytes(), before);
        EXPECT_TRUE(dm->ClientFileOpen);
    };

    prompt.AnswerYes = false; // the dialog defaults to Cancel
    EXPECT_FALSE(Post().Posted);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, "Salvora Post Current Payroll");
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith("POST THE CURRENT PAYROLL?\r\rThis routine"));
    EXPECT_EQ(SetBytes(), before);
    prompt.AnswerYes = true;

    // A backup folder that cannot take the copy: the system's error, no posting.
    QFile blocker(dir.filePath("NotAFolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        Posting::PostPayroll(*dm, {dir.filePath("NotAFolder/"), {}, {}});
        ADD_FAILURE() << "posted without a backup";
    } catch (const ECopyFileException& e) {
        EXPECT_EQ(e.Message(),
                  "The following error occurred during the copy file process:\rNot a directory");
    }
    EXPECT_EQ(SetBytes(), before);
    EXPECT_TRUE(dm->ClientFileOpen);

    auto other = Module(dir.path());
    TScriptedPrompt quiet;
    {
        TPromptScope otherScope(quiet);
        ASSERT_TRUE(other->OpenClientFile(client));
    }
    ASSERT_TRUE(other->RSEmployee.BrowseOnly());
    std::swap(dm, other);
    expectRefused("Function is not executable in browse mode.");
    std::swap(dm, other);
    other.reset();

    dm->CompanyRec.PayDate = "  /  /    ";
    dm->RSCompany.PostRec();
    const QByteArray blankPayDate = SetBytes();
    EXPECT_THROW(Post(), ECustomException);
    EXPECT_EQ(SetBytes(), blankPayDate);

    dm->CompanyRec.PayDate = "01/17/2025";
    dm->RSCompany.PostRec();
    dm->RSEmployee.FirstRec();
    for (int k = 0; k < tdItemCount; ++k)
        dm->EmployeeRec.ToDate(k, iCur) = 0;
    dm->RSEmployee.PostRec();
    const QByteArray unprocessed = SetBytes();
    try {
        Post();
        ADD_FAILURE();
    } catch (const ECustomException& e) {
        EXPECT_EQ(e.Message(), Posting::NothingToPostMessage);
    }
    EXPECT_EQ(SetBytes(), unprocessed);
}

TEST_F(PostingTest, DirectDepositFileIsWrittenFromThePayrollBeingPosted) {
    Build(*dm, client, {1000, 500, 0});
    dm->CompanyRec.DirDeposit = true;
    dm->CompanyRec.AccountID = "A7";
    dm->RSCompany.PostRec();
    for (int n : {1, 3}) {
        Employee(n);
        dm->EmployeeRec.DirDeposit = true;
        dm->EmployeeRec.BankAcctNum = "000123456789";
        dm->EmployeeRec.BankRouting = "021000021";
        dm->EmployeeRec.EmployeeID = "E1";
        dm->EmployeeRec.AccountType = "Checking";
        dm->RSEmployee.PostRec();
    }
    const Posting::TResult r = Post();
    EXPECT_EQ(r.DirectDepositLines, 1) << "employee 2 is paid by check, 3 not at all";
    EXPECT_EQ(r.DirectDepositFile, QFileInfo(dir.filePath("Acme.txt")).absoluteFilePath());
    EXPECT_EQ(Bytes(dir.filePath("Acme.txt")),
              "A7,Pat Number1,000123456789,021000021,E1,766.25,17,22,\r\n");
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath("Acme.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "it holds bank numbers";
}

} // namespace
