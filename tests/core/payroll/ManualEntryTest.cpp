#include "CycleFixture.h"

#include "core/payroll/ManualEntry.h"

using namespace ManualEntry;

namespace {

class ManualEntryFile : public CycleFixture {
protected:
    void SetUp() override {
        CycleFixture::SetUp();
        TCompanyRec& c = Dm().CompanyRec;
        c.PayDateFrom = "03/03/2025";
        c.PayDateTo = "03/09/2025";
        c.PayDate = "03/14/2025";
        c.StartChkNum = 501;
        c.PayrollPosted = false;
        Dm().RSCompany.PostRec();
        // Records 1, 3 and 5 take part in the period.
        SetEmployees({
            [](TEmployeeRec& e) { e.ToDate(tdGrossWages, iCur) = 800; },
            [](TEmployeeRec& e) { e.Deceased = true; },
            [](TEmployeeRec&) {},
            [](TEmployeeRec& e) { e.DateHired = "03/10/2025"; },
            [](TEmployeeRec& e) { e.ToDate(tdGrossWages, iCur) = 650; },
            [](TEmployeeRec& e) { e.DateResigned = "03/02/2025"; },
        });
    }

    int Current() { return Dm().RSEmployee.CurrentRecord(); }
    void Go(int record) {
        Dm().RSEmployee.SetCurrentRecord(record);
        Dm().RSEmployee.GetRec();
    }
};

TEST_F(ManualEntryFile, WalkVisitsOnlyEligibleEmployeesAndWrapsAround) {
    EXPECT_EQ(CountEligibleEmployees(Dm()), 3);
    const struct {
        int from, step;
        bool includeCurrent;
        int to;
    } cases[] = {
        {1, 1, true, 1},   {2, 1, true, 3},  {1, 1, false, 3},
        {3, 1, false, 5},  {5, 1, false, 1}, // past the last eligible employee: the first
        {1, -1, false, 5}, {6, -1, true, 5}, {4, -1, false, 3},
    };
    for (const auto& c : cases) {
        Go(c.from);
        EXPECT_TRUE(MoveToEligible(Dm(), c.step, c.includeCurrent));
        EXPECT_EQ(Current(), c.to) << "from " << c.from << " step " << c.step;
    }

    // When nobody takes part (all are paid weekly) the employee shown stays.
    Go(3);
    Dm().CompanyRec.PayFrequencyFilter = 4;
    EXPECT_EQ(CountEligibleEmployees(Dm()), 0);
    EXPECT_FALSE(MoveToEligible(Dm(), 1, true));
    EXPECT_EQ(Current(), 3);
}

TEST(ManualEntry, TotalsOnlyKeepsTypedTaxesAndAddsTheNonQualifiedPlan) {
    auto e = std::make_unique<TEmployeeRec>();
    std::memset(static_cast<void*>(e.get()), 0, sizeof *e);
    const struct {
        int item;
        double amount;
    } parts[] = {
        {tdWages, 1000},
        {tdOverTimePay, 150},
        {tdTips, 40},
        {tdBonus, 10},
        {tdUserPay3, 5},
        {tdFederalTax, 99},
        {tdFICATax, 72.54},
        {tdMedicareTax, 16.97},
        {tdPlan401k, 50},
        {tdNonQualPlan, 25},
        {tdUserDeduct2, 3.5},
        {tdFICALib, 72.54},
        {tdFUTALib, 7.02},
        {tdUserLib5, 1},
        // stale totals that must be replaced, and a year-to-date that must stay
        {tdGrossWages, 1},
        {tdNetPay, 2},
    };
    for (const auto& p : parts)
        e->ToDate(p.item, iCur) = p.amount;
    e->ToDate(tdGrossWages, iYtd) = 123;

    TotalsOnly(*e, false); // tips not paid by the company are not in the check
    EXPECT_DOUBLE_EQ(e->ToDate(tdGrossWages, iCur), 1165);
    EXPECT_DOUBLE_EQ(e->ToDate(tdPensionPlans, iCur), 75);
    EXPECT_DOUBLE_EQ(e->ToDate(tdTotalDeduct, iCur), 99 + 72.54 + 16.97 + 75 + 3.5);
    EXPECT_DOUBLE_EQ(e->ToDate(tdNetPay, iCur), 1165 - (99 + 72.54 + 16.97 + 75 + 3.5));
    EXPECT_DOUBLE_EQ(e->ToDate(tdTotalLib, iCur), 72.54 + 7.02 + 1);
    EXPECT_DOUBLE_EQ(e->ToDate(tdFederalTax, iCur), 99);
    EXPECT_DOUBLE_EQ(e->ToDate(tdGrossWages, iYtd), 123);
    TotalsOnly(*e, true);
    EXPECT_DOUBLE_EQ(e->ToDate(tdGrossWages, iCur), 1205);
}

TEST_F(ManualEntryFile, RenumberingNumbersEmployeesWithPayAndDeleteTakesOneOut) {
    Go(3);
    Dm().EmployeeRec.ToDate(tdGrossWages, iCur) = 300; // typed, not yet written
    RenumberChecks(Dm());
    EXPECT_EQ(Current(), 3);
    Reopen();
    std::vector<int> numbers;
    ForEachEmployee([&](int, const TEmployeeRec& e) { numbers.push_back(e.CheckNumber); });
    EXPECT_EQ(numbers, (std::vector<int>{501, 0, 502, 0, 503, 0}));
    EXPECT_EQ(Dm().CompanyRec.LastChkNum, 503);

    Go(3);
    Dm().EmployeeRec.HolidayTime = 8;
    DeleteFromPayroll(Dm().EmployeeRec);
    EXPECT_EQ(Dm().EmployeeRec.ToDate(tdGrossWages, iCur), 0);
    EXPECT_EQ(Dm().EmployeeRec.HolidayTime, 0);
    EXPECT_EQ(Dm().EmployeeRec.CheckNumber, 0);
    RenumberChecks(Dm());
    Reopen();
    numbers.clear();
    ForEachEmployee([&](int, const TEmployeeRec& e) { numbers.push_back(e.CheckNumber); });
    EXPECT_EQ(numbers, (std::vector<int>{501, 0, 0, 0, 502, 0}));

    // Unnumbered checks stay unnumbered.
    Dm().CompanyRec.StartChkNum = 0;
    Dm().CompanyRec.LastChkNum = 0;
    RenumberChecks(Dm());
    EXPECT_EQ(Dm().CompanyRec.LastChkNum, 0);
}

TEST_F(ManualEntryFile, ClosingDecidesWhetherAPayrollWaits) {
    FinishManualEntry(Dm());
    Reopen();
    EXPECT_FALSE(Dm().CompanyRec.PayrollPosted);
    for (int record : {1, 5}) {
        Go(record);
        DeleteFromPayroll(Dm().EmployeeRec);
        Dm().RSEmployee.PostRec();
    }
    FinishManualEntry(Dm());
    Reopen();
    EXPECT_TRUE(Dm().CompanyRec.PayrollPosted);
}

} // namespace
