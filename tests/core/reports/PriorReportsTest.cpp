#include "core/reports/HistoryReports.h"
#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"

#include "PostedWeeks.h"

#include <gtest/gtest.h>

namespace {

// Ann, hourly, paid 40 hours in each of three posted weeks (the third with
// a raise and a tip); Bob, salaried, paid in the second week only and
// without a check number.
TReportData ThreeWeeks() {
    TReportData d = ThreePostedWeeks();
    d.Company.IncludeTips = true;
    auto pay = [](TEmployeeRec& e, int k, double wages, double tips, double federal, int check) {
        e.History[tdWages][k] = wages;
        e.History[tdTips][k] = tips;
        e.History[tdGrossWages][k] = wages + tips;
        e.History[tdFederalTax][k] = federal;
        e.History[tdTotalDeduct][k] = federal;
        e.History[tdNetPay][k] = wages + tips - federal;
        e.PPPCheckNumber[k] = check;
    };
    TEmployeeRec ann{};
    ann.FullName = "Ann Able";
    ann.RegularRate = 99; // today's rate: never shown for a past pay period
    for (int k = 1; k <= 3; ++k) {
        pay(ann, k, k == 3 ? 1200 : 1000, k == 3 ? 50 : 0, 100, 100 + k);
        ann.History[tdHoursPaid][k] = 40;
    }
    TEmployeeRec bob{};
    bob.FullName = "Bob Baker";
    bob.Salaried = true;
    pay(bob, 2, 500.01, 0, 20, 0);
    bob.History[tdDaysPaid][2] = 5;
    d.Employees = {ann, bob};
    return d;
}

TReportDocument Prior(const TReportData& data, int period, TPriorLayout layout) {
    TReportSystem rs;
    PeriodReportSystem::ConfigurePrior(rs, data, {period, layout}, nullptr, nullptr);
    return rs.Generate();
}

TReportDocument Individual(const TReportData& data, std::size_t employee, int from, int to,
                           bool journal) {
    TReportSystem rs;
    PeriodReportSystem::ConfigureIndividual(rs, data, {employee, {from, to, {}}, journal}, nullptr);
    return rs.Generate();
}

QStringList Texts(const TReportPage& page) {
    QStringList texts;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text) texts << item.Text;
    return texts;
}

TEST(PriorStatements, ShowThePayPeriodAndTheYearToDateUpToIt) {
    const TReportData data = ThreeWeeks();
    using Periods = std::vector<int>;
    EXPECT_EQ(PayPeriodsOfDate(data.Company, "01/24/2025"), Periods{2});
    EXPECT_EQ(PayPeriodsOfDate(data.Company, " 01/24/2025 "), Periods{2});
    EXPECT_EQ(PayPeriodsOfDate(data.Company, "01/25/2025"), Periods{});
    EXPECT_EQ(PayPeriodsOfDate(data.Company, "01/24"), Periods{});
    TCompanyRec twice = data.Company;
    twice.PPPPayDate[3] = "01/24/2025"; // a second run paid the same day
    EXPECT_EQ(PayPeriodsOfDate(twice, "01/24/2025"), (Periods{2, 3}));

    const TReportDocument doc = Prior(data, 2, TPriorLayout::Standard);
    ASSERT_EQ(doc.Pages.size(), 2u) << "Ann and Bob, then the summary";
    const QStringList page = Texts(doc.Pages[0]);
    for (const char* text :
         {"01/13/2025 to 01/19/2025", "01/24/2025", "102", "Marital Status:", "2,000.00", "500.01"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains("Withholding Tax Status:"));
    EXPECT_FALSE(page.contains("3,200.00")) << "period 3 is later than the one reprinted";
    // Rate and hours of the pay period, not the rate on the record today;
    // the salaried employee shows neither.
    EXPECT_EQ(page.count("25.000000"), 1);
    EXPECT_EQ(page.count("40.000000"), 1);
    EXPECT_FALSE(page.contains("99.000000"));
    EXPECT_FALSE(page.contains("5.000000"));
    EXPECT_EQ(page.count("Check #:"), 1) << "Bob has no check number";

    const QStringList summary = Texts(doc.Pages[1]);
    for (const char* text : {"Pay Date 01/24/2025", "1,500.01", "Hours Paid", "40.000000",
                             "Days Paid", "5.000000", "Total employees processed", "2"})
        EXPECT_TRUE(summary.contains(text)) << text;

    // Period 3: tips are part of the gross pay to date, 1,000 + 1,000 + 1,250.
    const QStringList third = Texts(Prior(data, 3, TPriorLayout::Standard).Pages[0]);
    EXPECT_TRUE(third.contains("3,250.00"));
    EXPECT_TRUE(third.contains("30.000000")) << "1,200 for 40 hours";
}

TEST(PriorStatements, JournalListsThePayPeriodInLandscape) {
    const TReportDocument doc = Prior(ThreeWeeks(), 2, TPriorLayout::Journal);
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_EQ(doc.Pages[0].Width, 11.0);
    const QStringList page = Texts(doc.Pages[0]);
    for (const char* text :
         {"Employee Payroll Journal",
          "For the Pay Period: 01/13/2025 to 01/19/2025, Pay Date: 01/24/2025", "Employee Name",
          "State disb.", "deductions", "102", "N/A", "1,500.01", "Totals"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains("1,250.00")) << "period 3";
}

TEST(IndividualReport, StatementsRunTheYearToDateFromPayPeriodOne) {
    const TReportData data = ThreeWeeks();
    const TReportDocument ann = Individual(data, 0, 1, 3, false);
    ASSERT_EQ(ann.Pages.size(), 2u) << "three statements, two to a page, no summary";
    const QStringList first = Texts(ann.Pages[0]), second = Texts(ann.Pages[1]);
    EXPECT_TRUE(first.contains("101") && first.contains("102"));
    EXPECT_TRUE(first.contains("1,000.00") && first.contains("2,000.00"));
    EXPECT_TRUE(second.contains("103") && second.contains("3,250.00"));
    EXPECT_FALSE(second.contains("Total employees processed"));

    const TReportDocument bob = Individual(data, 1, 1, 3, false);
    ASSERT_EQ(bob.Pages.size(), 1u) << "only the pay period Bob was paid in";
    EXPECT_TRUE(Texts(bob.Pages[0]).contains("01/24/2025"));
}

TEST(IndividualReport, JournalHasALinePerPayPeriodAndNoDataIsRefused) {
    const TReportData data = ThreeWeeks();
    const TReportDocument doc = Individual(data, 0, 2, 3, true);
    ASSERT_EQ(doc.Pages.size(), 1u);
    const QStringList page = Texts(doc.Pages[0]);
    for (const char* text :
         {"Employee: Ann Able", "01/13/2025  to  01/19/2025", "01/31/2025", "Totals", "2,250.00"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains("01/17/2025")) << "period 1 is outside the range";

    const TIndividualRequest none{1, {3, 3, {}}, true};
    EXPECT_EQ(IndividualRefusal(data, none).toStdString(),
              "There is no payroll data available for the period selected.");
    EXPECT_TRUE(IndividualRefusal(data, {1, {1, 3, {}}, false}).isEmpty());
    EXPECT_THROW(Individual(data, 1, 3, 3, true), EPrintException);
}

} // namespace
