#include "CycleFixture.h"

#include "core/payroll/Cycle.h"
#include "core/payroll/CycleState.h"
#include "core/payroll/Eligibility.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

namespace {

TEST(Eligibility, CodesFollowHireSuspensionTerminationDeathAndFrequency) {
    // Period 03/03/2025 .. 03/09/2025.
    const struct {
        const char* what;
        const char *hired, *suspend, *suspEnds, *resigned;
        bool deceased;
        int frequency, filter, code;
    } cases[] = {
        {"hired on the last day", "03/09/2025", "", "", "", false, 1, 0, elEligible},
        {"hired the day after", "03/10/2025", "", "", "", false, 1, 0, elHiredLater},
        {"hire date not a date", "3/10/2025", "", "", "", false, 1, 0, elEligible},
        {"suspended for the whole period", "", "03/03/2025", "03/09/2025", "", false, 1, 0,
         elSuspended},
        {"suspension ends inside", "", "02/01/2025", "03/08/2025", "", false, 1, 0, elEligible},
        {"suspension starts inside", "", "03/04/2025", "04/30/2025", "", false, 1, 0, elEligible},
        {"suspension without an end", "", "02/01/2025", "  /  /    ", "", false, 1, 0, elEligible},
        {"resigned on the first day", "", "", "", "03/03/2025", false, 1, 0, elEligible},
        {"resigned the day before", "", "", "", "03/02/2025", false, 1, 0, elTerminated},
        {"deceased", "", "", "", "", true, 1, 0, elDeceased},
        {"every frequency with filter 0", "", "", "", "", false, 4, 0, elEligible},
        {"frequency being paid", "", "", "", "", false, 3, 3, elEligible},
        {"other frequency", "", "", "", "", false, 1, 2, elOtherFrequency},
        {"hire wins over death", "03/10/2025", "", "", "", true, 1, 2, elHiredLater},
        {"suspension wins over termination", "", "01/01/2025", "12/31/2025", "01/15/2025", false, 1,
         0, elSuspended},
        {"termination wins over frequency", "", "", "", "01/15/2025", false, 1, 2, elTerminated},
    };
    TCompanyRec company;
    ZeroRecord(company);
    company.PayDateFrom = "03/03/2025";
    company.PayDateTo = "03/09/2025";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEmployeeRec e;
        TEmployeeRec::InitNew(e);
        e.DateHired = c.hired;
        e.DateSuspend = c.suspend;
        e.DateSuspEnds = c.suspEnds;
        e.DateResigned = c.resigned;
        e.Deceased = c.deceased;
        e.Frequency = std::uint8_t(c.frequency);
        company.PayFrequencyFilter = std::uint8_t(c.filter);
        EXPECT_EQ(CheckEligibility(e, company), c.code);
    }
}

TEST(Eligibility, MessagesNameTheTrimmedEmployee) {
    TEmployeeRec e;
    TEmployeeRec::InitNew(e);
    e.FullName = "  Ana Reyes ";
    e.DateSuspend = "02/01/2025";
    e.DateSuspEnds = "04/30/2025";
    e.DateResigned = "01/15/2025";
    const QString head = "Ana Reyes cannot be selected.~";
    EXPECT_EQ(EligibilityMessage(elEligible, e), "");
    EXPECT_EQ(EligibilityMessage(elHiredLater, e),
              head + "This employee's hired date is not consistent with~the current payroll "
                     "period that is being processed.");
    EXPECT_EQ(EligibilityMessage(elSuspended, e),
              head + "This employee is suspended from 02/01/2025 to 04/30/2025");
    EXPECT_EQ(EligibilityMessage(elTerminated, e),
              head + "This employee has been terminated or resigned on 01/15/2025");
    EXPECT_EQ(EligibilityMessage(elDeceased, e), head + "This employee is deceased.");
    EXPECT_EQ(EligibilityMessage(elOtherFrequency, e),
              head + "This employee's payroll frequency is not consistent with~the current "
                     "payroll frequency that is being processed.");
}

TEST(CycleState, StateFollowsPostedFlagPayDateAndProcessedEmployees) {
    TCompanyRec c;
    ZeroRecord(c);
    c.PayrollPosted = true;
    c.PayDate = "  /  /    ";
    EXPECT_EQ(CycleStateOf(c, {}), TCycleState::Ready);
    c.PayDate = "01/17/2025";
    EXPECT_EQ(CycleStateOf(c, {}), TCycleState::PeriodSetUp);
    c.PayrollPosted = false;
    EXPECT_EQ(CycleStateOf(c, {}), TCycleState::Unfinished);
    EXPECT_EQ(CycleStateOf(c, {1, 1, 0, 0, 0}), TCycleState::Computed);
    EXPECT_EQ(CycleStateName(TCycleState::PeriodSetUp), "period-set-up");
}

TEST(CycleState, ReminderNearTheEndOfAMonthOrQuarter) {
    const QString month = "The payroll which has just been posted may have~been the final "
                          "pay period of the month. Check~your records and if this is the "
                          "case, don't forget~to execute the \"Close Month\" command.";
    const QString quarter = "The payroll which has just been posted may have~been the final "
                            "pay period of the quarter. Check~your records and if this is "
                            "the case, don't forget~to execute the \"Close Quarter\" command.";
    const struct {
        int month, day;
        const QString* text; // nullptr: no reminder
    } cases[] = {
        {1, 24, nullptr},  {1, 25, &month},  {2, 21, nullptr}, {2, 22, &month},   {3, 24, nullptr},
        {3, 25, &quarter}, {4, 23, nullptr}, {4, 24, &month},  {6, 24, &quarter}, {9, 23, nullptr},
        {9, 24, &quarter}, {10, 25, &month}, {11, 24, &month}, {12, 31, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(ReminderText(c.month, c.day), c.text ? *c.text : QString());
    }
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    ShowReminder(12, 31);
    ShowReminder(3, 28);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Flags, mb::OK | mb::IconInformation);
}

// Three employees with every column of every item and the period's hours filled.
class CycleFile : public CycleFixture {
protected:
    void SetUp() override {
        CycleFixture::SetUp();
        FillEmployees();
    }
    void FillEmployees() {
        const auto fill = [](double base) {
            return [base](TEmployeeRec& e) {
                for (int item = 0; item < tdItemCount; ++item)
                    for (int el = iCur; el <= iYtd; ++el)
                        e.ToDate(item, el) = base + 10 * el + item / 100.0;
                e.RegularTime = 40;
                e.OverTime = 2;
                e.HolidayTime = e.VacationTime = e.SickTime = e.OtherTime = 1;
                e.CheckNumber = 7;
                e.WeeksWorked = 12;
            };
        };
        SetEmployees({fill(1), fill(2), fill(3)});
        Dm().RSEmployee.SetCurrentRecord(2);
        Dm().RSEmployee.GetRec();
    }
};

TEST_F(CycleFile, CountsWalkAllEmployeesAndKeepThePosition) {
    EXPECT_EQ(CountProcessedEmployees(Dm()), 3);
    EXPECT_EQ(CountRatedEmployees(Dm()), 3);
    EXPECT_EQ(CountToDateNonZero(Dm(), iQtd), 3);
    EXPECT_THROW(CountToDateNonZero(Dm(), iCur), std::out_of_range);
    EXPECT_EQ(Dm().RSEmployee.CurrentRecord(), 2);

    SetEmployees({[](TEmployeeRec& e) { e.ToDate(tdTPSPGross, iCur) = 5; },
                  [](TEmployeeRec& e) { e.ToDate(tdNetPay, iCur) = -1; },
                  [](TEmployeeRec& e) {
                      e.RegularRate = 0;
                      e.ToDate(tdWages, iCur) = 100; // no gross: not processed
                      e.ToDate(tdGrossWages, iMtd) = 3;
                  }});
    const TCycleCounts counts = CountCycle(Dm());
    EXPECT_EQ(counts.Processed, 2);
    EXPECT_EQ(counts.Rated, 2);
    EXPECT_EQ(counts.MonthToDate, 1);
    EXPECT_EQ(counts.QuarterToDate, 0);
    EXPECT_EQ(counts.Processed, CountProcessedEmployees(Dm()));
    EXPECT_EQ(counts.MonthToDate, CountToDateNonZero(Dm(), iMtd));
}

TEST_F(CycleFile, ResetPayrollZeroesOneColumnOfEveryItemOnly) {
    const struct {
        int period;
        bool hoursCleared, weeksCleared;
    } cases[] = {{rpCurrent, true, false}, {rpMonth, false, false}, {rpQuarter, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        FillEmployees();
        // An unsaved edit of the current employee is written, not lost.
        Dm().EmployeeRec.Comment1 = "edited";
        ResetPayroll(Dm(), c.period);
        EXPECT_EQ(Dm().RSEmployee.CurrentRecord(), 2);
        Reopen();
        int seen = 0;
        ForEachEmployee([&](int record, const TEmployeeRec& e) {
            ++seen;
            const double base = record;
            for (int item = 0; item < tdItemCount; ++item)
                for (int el = iCur; el <= iYtd; ++el)
                    ASSERT_EQ(e.ToDate(item, el),
                              el == c.period - 1 ? 0 : base + 10 * el + item / 100.0)
                        << ToDateItemName(item) << " element " << el;
            EXPECT_EQ(e.RegularTime, c.hoursCleared ? 0 : 40);
            EXPECT_EQ(e.OtherTime, c.hoursCleared ? 0 : 1);
            EXPECT_EQ(e.CheckNumber, c.hoursCleared ? 0 : 7);
            EXPECT_EQ(e.WeeksWorked, c.weeksCleared ? 0 : 12);
            if (record == 2) {
                EXPECT_EQ(e.Comment1.Str(), "edited");
            }
        });
        EXPECT_EQ(seen, 3);
    }
    EXPECT_THROW(ResetPayroll(Dm(), 4), std::out_of_range);
}

TEST_F(CycleFile, CancelClearsThePayrollButKeepsTheStartingCheckNumber) {
    TCompanyRec& c = Dm().CompanyRec;
    c.PayDate = "03/14/2025";
    c.StartChkNum = 1001;
    c.LastChkNum = 1003;
    c.PayrollPosted = false;
    Dm().RSCompany.PostRec();

    // A yes-or-no question whose default is No: unanswered, it changes nothing.
    EXPECT_FALSE(CancelPayroll(Dm()));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, "Cancel processed payroll?");
    EXPECT_EQ(prompt.Shown[0].Flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
    EXPECT_EQ(CountProcessedEmployees(Dm()), 3);

    prompt.Answers = {id::Yes};
    EXPECT_TRUE(CancelPayroll(Dm()));
    Reopen();
    EXPECT_EQ(CountProcessedEmployees(Dm()), 0);
    EXPECT_EQ(CountToDateNonZero(Dm(), iMtd), 3);
    EXPECT_EQ(c.PayDate.Str(), "  /  /    ");
    EXPECT_EQ(c.StartChkNum, 1001);
    EXPECT_EQ(c.LastChkNum, 0);
    EXPECT_TRUE(c.PayrollPosted);
    EXPECT_EQ(CycleStateOf(c, CountCycle(Dm())), TCycleState::Ready);
}

TEST_F(CycleFile, CancelIsRefusedInBrowseMode) {
    Dm().CompanyRec.PayrollPosted = false;
    Dm().RSCompany.PostRec();
    TDataModule other;
    other.SetTableFiles(program->Paths().StateTableFile(), program->Paths().CityTableFile());
    ASSERT_TRUE(other.OpenClientFile(File()));
    prompt.Answers = {id::OK, id::OK};
    EXPECT_THROW(CancelPayroll(other), ERecordSetException);
    EXPECT_EQ(CountProcessedEmployees(other), 3);
    EXPECT_FALSE(other.CompanyRec.PayrollPosted);
}

} // namespace
