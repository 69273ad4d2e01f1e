#include "CycleFixture.h"

#include "core/payroll/AutoRun.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/CycleState.h"
#include "core/shell/Commands.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

namespace {

const QString kQuestion = TildeToLineBreak(
    "This procedure will automatically process the~payroll based on the number of standard "
    "regular~and over time hours or days, employees' marital~status, and frequency of pay.");
const QString kNoneEligible = "Unable to find any valid employees for processing";

TEST(AutoRun, PeriodHoursFromWeeklyHoursByFrequency) {
    const struct {
        double weekly;
        int frequency;
        double hours;
    } cases[] = {{40, 1, 40}, {40, 2, 80}, {40, 3, 86.666667}, {40, 4, 173.333333},
                 {5, 2, 10},  {40, 0, 0},  {40, 5, 0},         {0, 3, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(PeriodHours(c.weekly, c.frequency), c.hours, 5e-7)
            << c.weekly << " hours, frequency " << c.frequency;
}

class AutoRunFile : public CycleFixture {
protected:
    void SetUp() override {
        CycleFixture::SetUp();
        TCompanyRec& c = Dm().CompanyRec;
        c.PayDateFrom = "03/03/2025";
        c.PayDateTo = "03/09/2025";
        c.PayDate = "03/14/2025";
        c.StartChkNum = 1001;
        c.LastChkNum = 0;
        c.PayrollPosted = true;
        Dm().RSCompany.PostRec();
        SetEmployees({
            [](TEmployeeRec& e) { e.StdRegTime = 40; }, // weekly, standard hours
            [](TEmployeeRec& e) { e.Deceased = true; }, // skipped
            [](TEmployeeRec& e) {                       // hours entered stand
                e.Frequency = 2;
                e.StdRegTime = 40;
                e.StdOverTime = 2;
                e.RegularTime = 75;
            },
            [](TEmployeeRec& e) { e.Frequency = 3; }, // no hours: a number, no pay
            [](TEmployeeRec& e) { e.DateResigned = "02/28/2025"; },
            [](TEmployeeRec& e) { // 156 hours: fits the week's 168
                e.Frequency = 4;
                e.StdRegTime = 36;
            },
        });
        Dm().RSEmployee.SetCurrentRecord(5);
        Dm().RSEmployee.GetRec();
    }

    struct TSeen {
        int CheckNumber;
        double RegularTime, OverTime, Gross;
    };
    QList<TSeen> Employees() {
        QList<TSeen> seen;
        ForEachEmployee([&](int, const TEmployeeRec& e) {
            seen.append({e.CheckNumber, e.RegularTime, e.OverTime, e.ToDate(tdGrossWages, iCur)});
        });
        return seen;
    }
};

TEST_F(AutoRunFile, ComputesEligibleEmployeesInFileOrderWithNumberedChecks) {
    prompt.Answers = {id::OK};
    const TAutoRunResult r = RunAutomatic(Dm());
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(r.Eligible, 4);
    EXPECT_EQ(r.Processed, 3);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, kQuestion);
    EXPECT_EQ(prompt.Shown[0].Flags, mb::OKCancel | mb::IconQuestion);
    EXPECT_EQ(Dm().RSEmployee.CurrentRecord(), 5);
    EXPECT_EQ(prompt.WaitDepth, 0);

    Reopen();
    const QList<TSeen> e = Employees();
    ASSERT_EQ(e.size(), 6);
    EXPECT_EQ(e[0].CheckNumber, 1001);
    EXPECT_EQ(e[0].RegularTime, 40);
    EXPECT_DOUBLE_EQ(e[0].Gross, 800);
    EXPECT_EQ(e[1].CheckNumber, 0);
    EXPECT_EQ(e[1].Gross, 0);
    EXPECT_EQ(e[2].CheckNumber, 1002);
    EXPECT_EQ(e[2].RegularTime, 75);
    EXPECT_EQ(e[2].OverTime, 4);
    EXPECT_DOUBLE_EQ(e[2].Gross, 75 * 20 + 4 * 30);
    EXPECT_EQ(e[3].CheckNumber, 1003) << "every eligible employee gets a number";
    EXPECT_EQ(e[3].Gross, 0);
    EXPECT_EQ(e[4].CheckNumber, 0);
    EXPECT_EQ(e[5].CheckNumber, 1004);
    EXPECT_NEAR(e[5].RegularTime, 156, 5e-7);
    EXPECT_GT(e[5].Gross, 3119);
    const TCompanyRec& c = Dm().CompanyRec;
    EXPECT_EQ(c.LastChkNum, 1004);
    EXPECT_FALSE(c.PayrollPosted);
    EXPECT_EQ(CycleStateOf(c, CountCycle(Dm())), TCycleState::Computed);

    // Running again recomputes and renumbers from the starting number.
    prompt.Answers = {id::OK};
    EXPECT_EQ(RunAutomatic(Dm()).Processed, 3);
    EXPECT_EQ(Dm().CompanyRec.LastChkNum, 1004);
    EXPECT_EQ(Employees()[5].CheckNumber, 1004);
    EXPECT_DOUBLE_EQ(Employees()[0].Gross, 800);
}

// Standard hours entered per pay period, or monthly staff paid in a one-week
// period, would pay more hours than the period holds: the run names them and
// computes nothing unless told to go on.
TEST_F(AutoRunFile, HoursBeyondThePeriodAreNamedBeforeComputing) {
    const auto employee = [](const char* name, int frequency, double standard, double entered) {
        return [=](TEmployeeRec& e) {
            e.FullName = name;
            e.Frequency = frequency;
            e.StdRegTime = standard;
            e.RegularTime = entered;
        };
    };
    SetEmployees({employee("Week Full", 1, 168, 0),        // 168: exactly the 7 days
                  employee("Monthly Standard", 4, 40, 0),  // 173.33 in a week
                  employee("Typed Per Period", 2, 0, 169), // entered hours count too
                  employee("Biweekly Fits", 2, 80, 0),     // 160
                  employee("Semimonthly", 3, 40, 0),       // 86.67
                  employee("Weekly", 1, 40, 0)});
    prompt.Answers = {id::OK};
    EXPECT_FALSE(RunAutomatic(Dm()).Ran);
    ASSERT_EQ(prompt.Shown.size(), 2);
    const auto& warning = prompt.Shown[1];
    EXPECT_EQ(warning.Flags, mb::YesNo | mb::IconWarning | mb::DefButton2);
    EXPECT_TRUE(warning.Text.startsWith(
        TildeToLineBreak("These employees would be paid more hours than the 7-day pay period "
                         "holds (168 hours):~Monthly Standard: 173.33 hours~Typed Per Period: "
                         "169.00 hours~~Standard hours or days are per week")))
        << warning.Text.toStdString();
    Reopen();
    EXPECT_EQ(CountProcessedEmployees(Dm()), 0) << "No computes nothing";

    prompt.Answers = {id::OK, id::Yes};
    const TAutoRunResult r = RunAutomatic(Dm());
    EXPECT_TRUE(r.Ran);
    EXPECT_EQ(r.Processed, 6);
}

// A state that taxes wages but whose record holds no rates withholds nothing:
// the run says so once per state, for employees it paid and did not exempt.
TEST_F(AutoRunFile, WorkStatesThatTaxWagesButHoldNoRatesAreNamed) {
    const auto in = [](const char* code, bool paid = true, bool exempt = false) {
        return [=](TEmployeeRec& e) {
            e.StdRegTime = paid ? 40 : 0;
            e.StateExempt = exempt;
            e.WorkState = code;
            e.WorkStateNum = StateIndex(QString::fromLatin1(code)) + 1;
        };
    };
    SetEmployees(
        {in("CA"), in("NJ"), in("TX"), in("CA"), in("NY", false), in("OH", true, true), in("MO")});
    prompt.Answers = {id::OK, id::OK};
    const TAutoRunResult r = RunAutomatic(Dm());
    EXPECT_EQ(r.StatesWithoutRates, (QStringList{"CA", "MO"}));
    ASSERT_EQ(prompt.Shown.size(), 2);
    const QString& warning = prompt.Shown[1].Text;
    EXPECT_TRUE(warning.startsWith(
        "No state income tax was withheld for the employees who work in CA, MO:"))
        << warning.toStdString();
    EXPECT_TRUE(warning.contains("the state tax table holds no withholding rates for them."));
    EXPECT_EQ(prompt.Shown[1].Flags, mb::OK | mb::IconWarning);

    // With every paid employee in a state that has its rates, or exempt, nothing more is said.
    SetEmployees(
        {in("NJ"), in("PA"), in("FL"), in("CA", false), in("IL"), in("CA", true, true), in("MI")});
    prompt.Shown.clear();
    prompt.Answers = {id::OK};
    EXPECT_TRUE(RunAutomatic(Dm()).StatesWithoutRates.isEmpty());
    EXPECT_EQ(prompt.Shown.size(), 1);
}

TEST_F(AutoRunFile, WithoutAStartingNumberNoChecksAreNumbered) {
    Dm().CompanyRec.StartChkNum = 0;
    Dm().CompanyRec.LastChkNum = 77;
    prompt.Answers = {id::OK};
    RunAutomatic(Dm());
    Reopen();
    for (const TSeen& e : Employees())
        EXPECT_EQ(e.CheckNumber, 0);
    EXPECT_EQ(Dm().CompanyRec.LastChkNum, 77);
}

TEST_F(AutoRunFile, DeclinedQuestionAndBrowseModeChangeNothing) {
    prompt.Answers = {id::Cancel};
    EXPECT_FALSE(RunAutomatic(Dm()).Ran);
    Reopen();
    EXPECT_EQ(CountProcessedEmployees(Dm()), 0);
    EXPECT_EQ(Employees()[0].CheckNumber, 0);

    TDataModule other;
    other.SetTableFiles(program->Paths().StateTableFile(), program->Paths().CityTableFile());
    ASSERT_TRUE(other.OpenClientFile(File()));
    prompt.Shown.clear();
    EXPECT_THROW(RunAutomatic(other), ERecordSetException);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "refused before the question";
}

TEST_F(AutoRunFile, NoEligibleEmployeeIsReportedAndOnlyTheCheckCounterMoves) {
    Dm().CompanyRec.PayFrequencyFilter = 3; // only the employee without hours
    Dm().CompanyRec.LastChkNum = 55;
    prompt.Answers = {id::OK};
    TAutoRunResult r = RunAutomatic(Dm());
    EXPECT_EQ(r.Eligible, 1);
    EXPECT_EQ(r.Processed, 0);
    EXPECT_TRUE(Dm().CompanyRec.PayrollPosted) << "nothing computed waits to be posted";
    EXPECT_EQ(prompt.Shown.size(), 1);

    Dm().CompanyRec.PayFrequencyFilter = 0;
    const auto deceased = [](TEmployeeRec& e) { e.Deceased = true; };
    SetEmployees({deceased, deceased, deceased, deceased, deceased, deceased});
    prompt.Shown.clear();
    prompt.Answers = {id::OK};
    r = RunAutomatic(Dm());
    EXPECT_EQ(r.Eligible, 0);
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[1].Text, kNoneEligible);
    EXPECT_EQ(prompt.Shown[1].Flags, mb::OK | mb::IconError);
    Reopen();
    EXPECT_EQ(Dm().CompanyRec.LastChkNum, 1000);
    EXPECT_TRUE(Dm().CompanyRec.PayrollPosted);
    for (const TSeen& e : Employees())
        EXPECT_EQ(e.CheckNumber + e.RegularTime + e.Gross, 0);
}

TEST_F(AutoRunFile, ARunThatPaysNobodyLeavesTheComputedState) {
    prompt.Answers = {id::OK};
    RunAutomatic(Dm());
    ASSERT_FALSE(Dm().CompanyRec.PayrollPosted);
    // The employees are set up again without hours, pay or totals.
    const auto none = [](TEmployeeRec&) {};
    SetEmployees({none, none, none, none, none, none});
    ASSERT_EQ(CycleStateOf(Dm().CompanyRec, CountCycle(Dm())), TCycleState::Unfinished);
    prompt.Answers = {id::OK};
    EXPECT_EQ(RunAutomatic(Dm()).Processed, 0);
    // Otherwise neither Pay Period nor Cancel would be offered.
    EXPECT_TRUE(Dm().CompanyRec.PayrollPosted);
    EXPECT_TRUE(IsAvailable(TCommandId::PayPeriod, CommandContextOf(Dm(), program->Paths())));
    EXPECT_EQ(CycleStateOf(Dm().CompanyRec, CountCycle(Dm())), TCycleState::PeriodSetUp);
}

} // namespace
