#include "core/payroll/PostingFixture.h"

#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"
#include "core/yearend/HistorySums.h"

#include <gtest/gtest.h>

namespace {

using namespace PostingFixture;
using namespace HistorySums;

double Line(const TSums& sums, const char* label, TGroup group) {
    for (int i = 0; i < LineCount; ++i)
        if (Lines()[std::size_t(i)].Group == group &&
            QString(Lines()[std::size_t(i)].Label) == label)
            return sums.Amount[std::size_t(i)];
    ADD_FAILURE() << "no line " << label;
    return 0;
}

TEST(HistorySums, LinesOfTheFourGroups) {
    int perGroup[4] = {};
    for (const TLine& line : Lines())
        ++perGroup[line.Group];
    EXPECT_EQ(perGroup[grEarnings], 15);
    EXPECT_EQ(perGroup[grDeductions], 19);
    EXPECT_EQ(perGroup[grLiabilities], 10);
    EXPECT_EQ(perGroup[grOther], 20);

    TCompanyRec company;
    ZeroRecord(company);
    company.UserEarnings[1] = "R&D Bonus";
    const TLine& user1 = Lines()[10];
    const TLine& user2 = Lines()[11];
    EXPECT_EQ(CaptionOf(user1, company), "R&D Bonus");
    EXPECT_FALSE(IsHidden(user1, company));
    EXPECT_TRUE(IsHidden(user2, company));
    EXPECT_EQ(CaptionOf(Lines()[5], company), "Other Wages");
}

TEST(HistorySums, PeriodOverAllEmployeesAndEmployeeOverARange) {
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    auto dm = Module(dir.path());
    Build(*dm, dir.filePath("Acme.P25"), {0, 0, 0});
    dm->CompanyRec.PayPeriodCount = 2;
    dm->RSCompany.PostRec();
    const auto history = [&](int n, std::initializer_list<std::tuple<int, TToDateItem, double>> v) {
        dm->RSEmployee.SetCurrentRecord(n);
        dm->RSEmployee.GetRec();
        for (const auto& [p, item, amount] : v)
            dm->EmployeeRec.History[item][p] = amount;
        dm->RSEmployee.PostRec();
    };
    history(1, {{1, tdWages, 100},
                {1, tdUserPay1, 10}, // hidden (no caption) but part of gross pay
                {1, tdFICATax, 7},
                {1, tdUserDeduct2, 3},
                {1, tdFICALib, 7},
                {1, tdTPSPGross, 50},   // not gross pay
                {1, tdGrossWages, 999}, // stored totals are not read
                {2, tdWages, 200}});
    history(2, {{1, tdWages, 50}, {1, tdHoursPaid, 40}});
    history(3, {{2, tdWages, 25}}); // no check in period 1
    dm->RSEmployee.SetCurrentRecord(2);
    dm->RSEmployee.GetRec();

    const TSums one = PeriodSummary(*dm, 1);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(dm->EmployeeRec.EmployeeNum, 2);
    EXPECT_DOUBLE_EQ(Line(one, "Regular Earnings", grEarnings), 150);
    EXPECT_DOUBLE_EQ(Line(one, "Regular Hours Paid", grOther), 40);
    EXPECT_DOUBLE_EQ(Line(one, "Gross Third-Party Sick Pay", grOther), 50);
    EXPECT_DOUBLE_EQ(one.GrossPay, 160);
    EXPECT_DOUBLE_EQ(one.TotalDeductions, 10);
    EXPECT_DOUBLE_EQ(one.NetPay, 150);
    EXPECT_DOUBLE_EQ(one.TotalLiabilities, 7);

    dm->RSEmployee.SetCurrentRecord(1);
    dm->RSEmployee.GetRec();
    EXPECT_DOUBLE_EQ(EmployeeRange(dm->EmployeeRec, 1, 2).GrossPay, 310);
    EXPECT_DOUBLE_EQ(EmployeeRange(dm->EmployeeRec, 2, 2).GrossPay, 200);
    const TSums empty = EmployeeRange(dm->EmployeeRec, 2, 1);
    for (double amount : empty.Amount)
        EXPECT_EQ(amount, 0);
    EXPECT_EQ(empty.NetPay, 0);
    EXPECT_EQ(PeriodSummary(*dm, 66).GrossPay, 0) << "no such slot";
}

TEST(HistorySums, RangeNamesAndOrder) {
    const struct {
        int from, to, count;
        const char* name;
    } cases[] = {
        {1, 1, 1, "Initial Earnings Report"},  {1, 1, 4, "Initial Earnings Report"},
        {4, 4, 4, "Last Earnings Report"},     {1, 4, 4, "Year-to-Date Earnings Report"},
        {2, 4, 4, "Periodic Earnings Report"}, {3, 3, 4, "Periodic Earnings Report"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RangeReportName(c.from, c.to, c.count), c.name) << c.from << ".." << c.to;

    TCompanyRec company;
    ZeroRecord(company);
    company.PPPPayDate[1] = "01/17/2025";
    company.PPPPayDate[2] = "01/17/2025";
    company.PPPPayDate[3] = "01/10/2025";
    EXPECT_EQ(PeriodEntry(company, 2), "01/17/2025 (2)");
    EXPECT_NO_THROW(CheckRange(company, 2, 1)) << "the same pay date in either order";
    try {
        CheckRange(company, 1, 3);
        ADD_FAILURE();
    } catch (const EFieldException& e) {
        EXPECT_EQ(e.Message(), "The pay date from cannot be\rgreater than the pay date to.");
    }
}

} // namespace
