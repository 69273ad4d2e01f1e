#include "core/reports/HistoryReports.h"
#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"

#include "PostedWeeks.h"

#include <gtest/gtest.h>

namespace {

struct TPay {
    int Period;
    double Gross, Federal, Fica, Medicare, State, UnempTax, UnempLib, DisbTax, DisbLib, Futa;
    int Check;
};

void Pay(TEmployeeRec& e, const TPay& p) {
    const int k = p.Period;
    e.History[tdGrossWages][k] = p.Gross;
    e.History[tdWages][k] = p.Gross;
    e.History[tdFederalTax][k] = p.Federal;
    e.History[tdFICATax][k] = p.Fica;
    e.History[tdFICALib][k] = p.Fica;
    e.History[tdMedicareTax][k] = p.Medicare;
    e.History[tdMedicareLib][k] = p.Medicare;
    e.History[tdStateTax][k] = p.State;
    e.History[tdUnempTax][k] = p.UnempTax;
    e.History[tdUnempLib][k] = p.UnempLib;
    e.History[tdDisbTax][k] = p.DisbTax;
    e.History[tdDisbLib][k] = p.DisbLib;
    e.History[tdFUTALib][k] = p.Futa;
    const double deducted = p.Federal + p.Fica + p.Medicare + p.State + p.UnempTax + p.DisbTax;
    e.History[tdTotalDeduct][k] = deducted;
    e.History[tdNetPay][k] = p.Gross - deducted;
    e.PPPCheckNumber[k] = p.Check;
}

TEmployeeRec Employee(const QString& name, std::initializer_list<TPay> pays) {
    TEmployeeRec e{};
    e.FullName = name;
    for (const TPay& p : pays)
        Pay(e, p);
    return e;
}

// Two employees: Ann paid in all three periods, Bob in the second only and
// without a check number.
TReportData TwoEmployees() {
    TReportData d = ThreePostedWeeks();
    d.Employees.push_back(Employee(
        "Ann Able", {{1, 1000.00, 100, 62.00, 14.50, 30.00, 3.83, 30.00, 0.60, 5.00, 6.00, 101},
                     {2, 1000.00, 100, 62.00, 14.50, 30.00, 3.83, 30.00, 0.60, 5.00, 6.00, 102},
                     {3, 1200.00, 130, 74.40, 17.40, 38.00, 4.60, 36.00, 0.72, 6.00, 7.20, 103}}));
    d.Employees.push_back(Employee(
        "Bob Baker", {{2, 500.01, 20, 31.00, 7.25, 11.11, 1.92, 15.00, 0.30, 2.50, 3.00, 0}}));
    return d;
}

TReportDocument Register(const TReportData& data, int from, int to) {
    TReportSystem rs;
    PeriodReportSystem::ConfigureRegister(rs, data, {from, to, {}}, nullptr);
    return rs.Generate();
}

std::vector<QString> Texts(const TReportPage& page) {
    std::vector<QString> texts;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text) texts.push_back(item.Text);
    return texts;
}
bool Has(const TReportPage& page, const QString& text) {
    const auto t = Texts(page);
    return std::find(t.begin(), t.end(), text) != t.end();
}

TEST(PayrollRegister, ListsThePaymentsOfTheRangeWithTheirTotals) {
    const TReportData data = TwoEmployees();
    const TReportDocument one = Register(data, 2, 2);
    ASSERT_EQ(one.Pages.size(), 1u);
    const TReportPage& page = one.Pages[0];
    EXPECT_EQ(page.Width, 11.0) << "landscape";
    EXPECT_TRUE(Has(page, "Payroll Register"));
    EXPECT_TRUE(Has(page, "For the Pay Period 01/13/2025 to 01/19/2025"));
    EXPECT_TRUE(Has(page, "Page 1 of 1"));
    EXPECT_TRUE(Has(page, "102"));
    EXPECT_TRUE(Has(page, "N/A")) << "Bob has no check number";
    EXPECT_FALSE(Has(page, "101")) << "period 1 is outside the range";
    // Gross 1,000.00 + 500.01; federal 100 + 20.
    EXPECT_TRUE(Has(page, "1,500.01"));
    EXPECT_TRUE(Has(page, "120.00"));

    const TReportDocument all = Register(data, 1, 3);
    const TReportPage& p = all.Pages.back();
    // Ann 3 lines, Bob 1: gross 1,000 + 1,000 + 1,200 + 500.01.
    EXPECT_TRUE(Has(p, "3,700.01"));
    int payDates = 0;
    for (const QString& t : Texts(p))
        payDates += t == "01/24/2025";
    EXPECT_EQ(payDates, 2) << "both payments of period 2";
}

TEST(PayrollRegister, ALineAtTheBottomMarginStartsANewPage) {
    TReportData data = ThreePostedWeeks();
    for (int i = 0; i < 49; ++i)
        data.Employees.push_back(Employee(QStringLiteral("Employee %1").arg(i + 1),
                                          {{1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500 + i}}));
    const TReportDocument doc = Register(data, 1, 1);
    ASSERT_EQ(doc.Pages.size(), 2u);
    EXPECT_TRUE(Has(doc.Pages[0], "Employee 48"));
    EXPECT_FALSE(Has(doc.Pages[0], "Totals"));
    EXPECT_TRUE(Has(doc.Pages[1], "Employee 49"));
    EXPECT_TRUE(Has(doc.Pages[1], "Employee name")) << "a fresh header";
    EXPECT_TRUE(Has(doc.Pages[1], "Page 2 of 2"));
    EXPECT_TRUE(Has(doc.Pages[1], "4,900.00"));

    EXPECT_THROW(Register(ThreePostedWeeks(), 1, 3), EPrintException)
        << "nobody paid: nothing printed";
}

TEST(TaxLiabilities, SumsEmployeeAndEmployerSharesOfTheRange) {
    const TReportData data = TwoEmployees();
    // Periods 2 and 3, worked by hand:
    // social security (62.00 + 74.40 + 31.00) * 2 = 334.80
    // Medicare (14.50 + 17.40 + 7.25) * 2 = 78.30; withholding 100 + 130 + 20 = 250.00
    // 941 total 334.80 + 78.30 + 250.00 = 663.10; FUTA 6.00 + 7.20 + 3.00 = 16.20
    // state 30.00 + 38.00 + 11.11 = 79.11; unemployment 3.83 + 30 + 4.60 + 36 + 1.92 + 15 = 91.35
    // disability 0.60 + 5 + 0.72 + 6 + 0.30 + 2.50 = 15.12; state total 185.58
    const TTaxLiabilities t = TaxLiabilities(data, {2, 3, {}});
    EXPECT_DOUBLE_EQ(t.SocialSecurity, 334.80);
    EXPECT_DOUBLE_EQ(t.Medicare, 78.30);
    EXPECT_DOUBLE_EQ(t.Withholding, 250.00);
    EXPECT_DOUBLE_EQ(t.Total941, 663.10);
    EXPECT_DOUBLE_EQ(t.Futa940, 16.20);
    EXPECT_DOUBLE_EQ(t.StateWithholding, 79.11);
    EXPECT_DOUBLE_EQ(t.StateUnemployment, 91.35);
    EXPECT_DOUBLE_EQ(t.StateDisability, 15.12);
    EXPECT_DOUBLE_EQ(t.TotalState, 185.58);

    TReportSystem rs;
    PeriodReportSystem::ConfigureTaxLiability(rs, data, {2, 3, {}}, nullptr);
    const TReportDocument doc = rs.Generate();
    ASSERT_EQ(doc.Pages.size(), 1u);
    for (const char* text :
         {"Employer Federal and State Tax Liabilities", "For the period 01/13/2025 to 01/26/2025",
          "$663.10", "$16.20", "$185.58", "334.80"})
        EXPECT_TRUE(Has(doc.Pages[0], text)) << text;
}

TReportDocument Custom(const TReportData& data, int from, int to, bool journal,
                       const QString& name = {}) {
    TReportSystem rs;
    PeriodReportSystem::ConfigureCustomPeriod(rs, data, {{from, to, {}}, name, journal}, nullptr);
    return rs.Generate();
}

TEST(CustomPeriodReport, DetailedPagesShowTheSumsOfTheRange) {
    const TReportData data = TwoEmployees();
    const TReportDocument doc = Custom(data, 2, 3, false);
    ASSERT_EQ(doc.Pages.size(), 3u) << "Ann, Bob and the summary";
    const TReportPage& ann = doc.Pages[0];
    EXPECT_TRUE(Has(ann, "Custom Period Payroll Report"));
    EXPECT_TRUE(Has(ann, "For the period 01/13/2025 to 01/26/2025"));
    EXPECT_TRUE(Has(ann, "Page 1 of 2"));
    // Ann, periods 2 and 3: earnings 1,000 + 1,200; deductions 230 federal,
    // 136.40 social security, 31.90 Medicare, 68 state, 8.43 unemployment,
    // 1.32 disability = 476.05; net 1,723.95.
    for (const char* text : {"2,200.00", "230.00", "476.05", "1,723.95"})
        EXPECT_TRUE(Has(ann, text)) << text;
    EXPECT_TRUE(Has(doc.Pages[1], "Page 2 of 2"));
    const TReportPage& summary = doc.Pages[2];
    EXPECT_TRUE(Has(summary, "Custom Period Payroll Report Summary"));
    EXPECT_TRUE(Has(summary, "Regular wages and salaries"));
    EXPECT_TRUE(Has(summary, "2,700.01")) << "Ann's 2,200.00 and Bob's 500.01";
    EXPECT_TRUE(Has(summary, "Total Employees Printed"));
    EXPECT_TRUE(Has(summary, "2"));

    const TReportDocument single = Custom(data, 1, 1, false, QStringLiteral("January week 1"));
    ASSERT_EQ(single.Pages.size(), 1u) << "Bob was not paid in period 1: no summary";
    EXPECT_TRUE(Has(single.Pages[0], "January week 1"));
    EXPECT_TRUE(Has(single.Pages[0], "For the period 01/06/2025 to 01/12/2025"));
    EXPECT_TRUE(Has(single.Pages[0], "Page 1 of 1"));
    EXPECT_TRUE(Has(single.Pages[0], "1,000.00"));
}

TEST(CustomPeriodReport, JournalListsTheSumsInLandscape) {
    const TReportDocument doc = Custom(TwoEmployees(), 2, 3, true);
    ASSERT_EQ(doc.Pages.size(), 1u);
    const TReportPage& page = doc.Pages[0];
    EXPECT_EQ(page.Width, 11.0);
    for (const char* text :
         {"Custom Period Payroll Journal", "For the Pay Period 01/13/2025 to 01/26/2025",
          "Soc. Sec.", "2,200.00", "500.01", "2,700.01", "Totals"})
        EXPECT_TRUE(Has(page, text)) << text;
    EXPECT_THROW(Custom(ThreePostedWeeks(), 1, 3, true), EPrintException);
}

TEST(HistoryRange, IsCheckedAgainstThePostedPeriods) {
    TReportData data = ThreePostedWeeks();
    data.Company.PPPPayDate[3] = "01/10/2025"; // out of order: before period 2's
    const struct {
        int From, To;
        const char* Message;
    } cases[] = {
        {1, 3, "The pay date from cannot be~greater than the pay date to."},
        {2, 3, "The pay date from cannot be~greater than the pay date to."},
        {2, 1, "The pay date from cannot be~greater than the pay date to."},
        {2, 2, ""},
        {1, 2, ""},
        {0, 2, "The pay periods posted are 1 to 3."},
        {1, 4, "The pay periods posted are 1 to 3."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryReports::Validate(data.Company, {c.From, c.To, {}}).toStdString(),
                  c.Message)
            << c.From << ".." << c.To;
    data.Company.PayPeriodCount = 0;
    EXPECT_EQ(HistoryReports::Validate(data.Company, {1, 1, {}}).toStdString(),
              "No pay period has been posted this year.");
}

} // namespace
