#include "core/yearend/HistoryLines.h"

#include <gtest/gtest.h>

namespace {

using namespace HistoryLines;

struct TRecords {
    TCompanyRec Company;
    TEmployeeRec Employee;

    TRecords() {
        ZeroRecord(Company);
        ZeroRecord(Employee);
        Company.Name = "Acme Tools";
        Company.Address = "12 Main St";
        Company.PayPeriodCount = 2;
        Company.PPPDateFrom[2] = "01/13/2025";
        Company.PPPDateTo[2] = "01/19/2025";
        Company.PPPPayDate[2] = "01/24/2025";
        Employee.EmployeeNum = 7;
        Employee.FullName = "Ann Lee";
        Employee.Department = "Shop";
        Employee.Position = "Welder";
        Employee.RegularRate = 12.5;
    }
};

QStringList Names(const std::vector<TLine>& lines, HistorySums::TGroup group) {
    QStringList names;
    for (const TLine& l : lines)
        if (l.Group == group) names << l.Name;
    return names;
}

const TLine* Find(const std::vector<TLine>& lines, const char* name) {
    for (const TLine& l : lines)
        if (l.Name == QLatin1String(name)) return &l;
    return nullptr;
}

TEST(HistoryLines, StatementTextsOfAPeriod) {
    TRecords r;
    TStatementTexts t = StatementTexts(r.Company, "Newark, NJ 07102", r.Employee, 2);
    // No trade name: the address lines move up.
    EXPECT_EQ(t.Company, QStringList({"Acme Tools", "12 Main St", "Newark, NJ 07102"}));
    EXPECT_EQ(t.PayPeriod, "01/13/2025 to 01/19/2025");
    EXPECT_EQ(t.PayDate, "01/24/2025");
    EXPECT_TRUE(t.CheckNumber.isEmpty()); // no check in that period
    EXPECT_EQ(t.EmployeeNumber, "007");
    EXPECT_EQ(t.DepartmentPosition, "Shop/Welder");
    EXPECT_EQ(t.Rate, "12.500000");

    r.Company.TradeName = "Acme";
    r.Company.SuiteNum = "4B";
    r.Employee.PPPCheckNumber[2] = 1042;
    const struct {
        bool Married, HOH;
        int Allowances;
        const char* Status;
    } cases[] = {{false, false, 3, "Single/03"},
                 {true, false, 0, "Married/00"},
                 {false, true, 12, "HOH/12"}};
    for (const auto& c : cases) {
        r.Employee.Married = c.Married;
        r.Employee.HOH = c.HOH;
        r.Employee.FedWithAllow = c.Allowances;
        t = StatementTexts(r.Company, "Newark, NJ 07102", r.Employee, 2);
        EXPECT_EQ(t.MaritalStatus, c.Status);
    }
    EXPECT_EQ(t.Company,
              QStringList({"Acme Tools", "Acme", "12 Main St STE 4B", "Newark, NJ 07102"}));
    EXPECT_EQ(t.CheckNumber, "1042");
}

TEST(HistoryLines, StatementShowsThePostedAmountsInItsGroups) {
    TRecords r;
    r.Company.UserEarnings[1] = "R&D Bonus";
    r.Employee.OtherRateDesc = "Piecework";
    auto& h = r.Employee.History;
    h[tdWages][2] = 800;
    h[tdUserPay1][2] = 50;
    h[tdUserPay2][2] = 25; // no caption: hidden
    h[tdTPSPGross][2] = 90;
    h[tdGrossWages][2] = 875; // as posted, not re-added
    h[tdNetPay][2] = 800;
    const std::vector<TLine> lines = OfStatement(r.Company, r.Employee, 2);

    const QStringList earnings = Names(lines, HistorySums::grEarnings);
    ASSERT_EQ(earnings.size(), 18);
    EXPECT_EQ(earnings.mid(15), QStringList({"TPSPGross", "TPSPTaxable", "GrossWages"}));
    EXPECT_EQ(Names(lines, HistorySums::grDeductions).mid(19),
              QStringList({"TotalDeduct", "NetPay"}));
    EXPECT_EQ(Names(lines, HistorySums::grLiabilities).size(), 11);
    EXPECT_FALSE(Names(lines, HistorySums::grOther).contains("TPSPGross"));

    EXPECT_EQ(Find(lines, "GrossWages")->Amount, 875);
    EXPECT_TRUE(Find(lines, "GrossWages")->Total);
    EXPECT_EQ(Find(lines, "UserPay1")->Label, "R&D Bonus");
    EXPECT_FALSE(Find(lines, "UserPay1")->Hidden);
    EXPECT_TRUE(Find(lines, "UserPay2")->Hidden);
    EXPECT_EQ(Find(lines, "OtherTimePay")->Label, "Other Wages (Piecework)");
    EXPECT_EQ(Find(OfStatement(r.Company, r.Employee, 1), "Wages")->Amount, 0);
}

TEST(HistoryLines, SumsCarryTheirTotalsAfterTheirGroup) {
    TRecords r;
    HistorySums::TSums sums;
    sums.Amount[0] = 100;  // regular earnings
    sums.Amount[11] = 20;  // user earnings 2, hidden
    sums.Amount[15] = 7.5; // social security tax
    sums.Amount[34] = 7.5; // employer social security
    sums.ComputeTotals();
    const std::vector<TLine> lines = OfSums(sums, r.Company);
    EXPECT_EQ(lines.size(), std::size_t(HistorySums::LineCount + 4));
    EXPECT_EQ(Names(lines, HistorySums::grEarnings).last(), "GrossPay");
    EXPECT_EQ(Names(lines, HistorySums::grDeductions).mid(19),
              QStringList({"TotalDeductions", "NetPay"}));
    EXPECT_EQ(Find(lines, "GrossPay")->Amount, 120);
    EXPECT_EQ(Find(lines, "NetPay")->Amount, 112.5);
    EXPECT_EQ(Find(lines, "TotalLiabilities")->Amount, 7.5);
    EXPECT_TRUE(Find(lines, "UserPay2")->Hidden);
    EXPECT_EQ(RangePeriodText(r.Company, 2, 2), "For the Period 01/13/2025 to 01/19/2025");
}

} // namespace
