#include "core/reports/LabelsReport.h"
#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"

#include "ReportTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Employees made in memory: the report functions see only the data.
TEmployeeRec Employee(int n, double gross, int element = iYtd) {
    TEmployeeRec e{};
    e.EmployeeNum = n;
    e.FirstName = QStringLiteral("First%1").arg(n);
    e.LastName = QStringLiteral("Last%1").arg(n, 3, 10, QChar(u'0'));
    e.FullName = QStringLiteral("First%1 Last%1").arg(n);
    e.SocSecNum = QStringLiteral("123-45-%1").arg(1000 + n);
    e.WorkState = "NJ";
    e.WorkStateNum = StateIndex(QStringLiteral("NJ")) + 1;
    e.ToDate(tdGrossWages, element) = gross;
    e.ToDate(tdWages, element) = gross;
    e.ToDate(tdNetPay, element) = gross * 0.8;
    e.ToDate(tdTotalDeduct, element) = gross * 0.2;
    e.CheckNumber = 100 + n;
    return e;
}

TReportData Data(int count, double gross = 100, int element = iYtd) {
    TReportData d;
    d.Company.Name = "Acme";
    d.Company.PayDate = "03/14/2025";
    for (int i = 0; i < count; ++i) {
        d.Employees.push_back(Employee(i + 1, gross, element));
        d.NameOrder.push_back(i);
    }
    return d;
}

TReportDocument Report(const TReportData& data, int kind, int stateNum = 0) {
    TReportRequest request;
    request.Kind = kind;
    request.ReportDate = "03/31/2025";
    request.StateNum = stateNum;
    TReportSystem rs;
    PeriodReportSystem::Configure(rs, data, request, nullptr);
    return rs.Generate();
}

std::vector<double> TextY(const TReportPage& page, const QString& text) {
    std::vector<double> ys;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text && item.Text == text) ys.push_back(item.Y1);
    return ys;
}
bool Has(const TReportPage& page, const QString& text) {
    return !TextY(page, text).empty();
}
int Count(const TReportPage& page, TReportItemKind kind) {
    int n = 0;
    for (const TReportItem& item : page.Items)
        n += item.Kind == kind;
    return n;
}

TEST(DetailedReport, OnePagePerEmployeeAndASummaryOnlyForSeveral) {
    const TReportDocument one = Report(Data(1), rkYtdDetail);
    ASSERT_EQ(one.Pages.size(), 1u);
    EXPECT_TRUE(Has(one.Pages[0], "Page 1 of 1"));
    EXPECT_FALSE(Has(one.Pages[0], "Total employees printed"));

    TReportData three = Data(4);
    three.Employees[1].ToDate(tdGrossWages, iYtd) = 0; // net pay alone still reports her
    three.Employees[3] = Employee(4, 0);
    three.Employees[3].ToDate(tdNetPay, iYtd) = 0; // nothing at all: left out
    const TReportDocument doc = Report(three, rkYtdDetail);
    ASSERT_EQ(doc.Pages.size(), 4u);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(Has(doc.Pages[std::size_t(k - 1)], QStringLiteral("Page %1 of 3").arg(k)));
    const TReportPage& summary = doc.Pages[3];
    EXPECT_TRUE(Has(summary, "Year-to-Date Detailed Payroll Report Summary"));
    EXPECT_TRUE(Has(summary, "Total employees printed"));
    EXPECT_TRUE(Has(summary, "3"));
    EXPECT_FALSE(Has(summary, "Page 4 of 4"));
    // Employees 1 and 3 with 100.00 each; employee 2 has wages but no gross.
    EXPECT_TRUE(Has(summary, "300.00")) << "earnings add up their rows";
}

TEST(DetailedReport, PeriodSelectsTheElementAndAnEmptyPeriodPrintsNothing) {
    const TReportData monthOnly = Data(2, 50, iMtd);
    EXPECT_EQ(Report(monthOnly, rkMtdDetail).Pages.size(), 3u);
    EXPECT_THROW(Report(monthOnly, rkQtdDetail), EPrintException);
}

TEST(JournalReport, FortyEightRowsFillAPageAndTheTotalsMoveOn) {
    const TReportDocument doc = Report(Data(48), rkYtdJournal);
    ASSERT_EQ(doc.Pages.size(), 2u);
    EXPECT_EQ(doc.Pages[0].Width, 11.0) << "landscape";
    EXPECT_TRUE(Has(doc.Pages[0], "Page 1 of 2"));
    EXPECT_FALSE(Has(doc.Pages[0], "Totals"));
    EXPECT_TRUE(Has(doc.Pages[1], "Page 2 of 2"));
    EXPECT_TRUE(Has(doc.Pages[1], "Employee name")) << "a fresh header";
    EXPECT_TRUE(Has(doc.Pages[1], "Totals"));
    EXPECT_TRUE(Has(doc.Pages[1], "4,800.00"));
    EXPECT_TRUE(Has(doc.Pages[0], "***1048"));

    EXPECT_EQ(Report(Data(47), rkYtdJournal).Pages.size(), 1u);
}

class JournalFit : public RenderingTest {};

TEST_F(JournalFit, TotalsOfTenMillionAndMoreKeepClearOfTheColumnBefore) {
    const TReportDocument doc = Report(Data(4, 4'000'000), rkYtdJournal);
    const TReportPage& page = doc.Pages.back();
    const std::vector<double> totalsY = TextY(page, "Totals");
    ASSERT_EQ(totalsY.size(), 1u);
    std::vector<const TReportItem*> amounts;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text && item.Y1 == totalsY[0] &&
            item.Align == TTextAlign::Right)
            amounts.push_back(&item);
    std::sort(amounts.begin(), amounts.end(),
              [](const TReportItem* a, const TReportItem* b) { return a->X1 < b->X1; });
    ASSERT_EQ(amounts.size(), 17u);
    EXPECT_EQ(amounts[0]->Text, "16,000,000.00");
    EXPECT_EQ(amounts[16]->Text, "12,800,000.00");
    EXPECT_LT(amounts[0]->Font.Size, 7) << "made smaller to fit";
    EXPECT_EQ(amounts[1]->Font.Size, 7) << "0.00 fits as it is";
    for (std::size_t i = 1; i < amounts.size(); ++i)
        EXPECT_GT(amounts[i]->X1 - TextWidth(amounts[i]->Font, amounts[i]->Text),
                  amounts[i - 1]->X1)
            << amounts[i]->Text.toStdString() << " runs into the column before";
}

TEST(JournalReport, CurrentPayrollShowsCheckNumbersOrNA) {
    TReportData data = Data(2, 100, iCur);
    data.Employees[1].CheckNumber = 0;
    const TReportDocument doc = Report(data, rkJournal);
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_TRUE(Has(doc.Pages[0], "101"));
    EXPECT_TRUE(Has(doc.Pages[0], "N/A"));
    EXPECT_TRUE(Has(doc.Pages[0], "Check"));
}

TEST(DepartmentalReport, DepartmentsAreExactTextsAndUnpaidOnesAreSkipped) {
    TReportData data = Data(5, 100, iQtd);
    const char* depts[] = {"Sales", "SALES", "Sales", "", "Idle"};
    for (int i = 0; i < 5; ++i)
        data.Employees[std::size_t(i)].Department = depts[i];
    data.Employees[4].ToDate(tdGrossWages, iQtd) = 0;
    const TReportDocument doc = Report(data, rkDeptQtd);
    ASSERT_EQ(doc.Pages.size(), 3u);
    EXPECT_TRUE(Has(doc.Pages[0], "Department name: Sales"));
    EXPECT_TRUE(Has(doc.Pages[0], "200.00")) << "both Sales employees";
    EXPECT_TRUE(Has(doc.Pages[1], "Department name: SALES"));
    EXPECT_TRUE(Has(doc.Pages[2], "Department name: "));
    EXPECT_TRUE(Has(doc.Pages[2], "Page 3 of 3"));
}

TEST(ReportRequest, DateAndDescriptionAreChecked) {
    const struct {
        const char* Date;
        int DescriptionLength;
        const char* Message;
    } cases[] = {
        {"03/31/2025", 65, ""},
        {"", 0, "The report date is invalid"},
        {"02/30/2025", 0, "The report date is invalid"},
        {"3/31/2025", 0, "The report date is invalid"},
        {"03/31/2025", 66, "The period description is longer than 65 characters"},
    };
    for (const auto& c : cases) {
        TReportRequest r;
        r.ReportDate = c.Date;
        r.Description = QString(c.DescriptionLength, u'x');
        EXPECT_EQ(ReportKinds::Validate(r).toStdString(), c.Message) << c.Date;
    }
}

// A date or description typed for one report is offered again only to a
// report of the same period; any other starts at its own period's end.
TEST(ReportRequest, EntriesCarryOverOnlyToReportsOfTheSamePeriod) {
    EXPECT_TRUE(ReportKinds::SharesEntries(rkQtdDetail, rkQtdJournal));
    EXPECT_TRUE(ReportKinds::SharesEntries(rkQtdDetail, rkDeptQtd));
    EXPECT_TRUE(ReportKinds::SharesEntries(rkState, rkState));
    EXPECT_FALSE(ReportKinds::SharesEntries(rkQtdDetail, rkState));
    EXPECT_FALSE(ReportKinds::SharesEntries(rkMtdDetail, rkYtdDetail));
    EXPECT_FALSE(ReportKinds::SharesEntries(rkRoster, rkJournal));
    EXPECT_FALSE(ReportKinds::SharesEntries(rkJournal, rkDeptCurrent));

    auto company = std::make_unique<TCompanyRec>();
    ZeroRecord(*company);
    EXPECT_EQ(ReportKinds::DefaultReportDate(rkYtdDetail, *company), "") << "nothing posted";
    company->PayPeriodCount = 2;
    company->PPPDateTo[2] = "05/11/2025";
    company->PPPPayDate[2] = "05/16/2025";
    const struct {
        int Kind;
        const char* Date;
    } cases[] = {{rkMtdDetail, "05/31/2025"},  {rkDeptMtd, "05/31/2025"},
                 {rkQtdJournal, "06/30/2025"}, {rkState, "06/30/2025"},
                 {rkYtdDetail, "05/11/2025"},  {rkRoster, "05/11/2025"}};
    for (const auto& c : cases)
        EXPECT_EQ(ReportKinds::DefaultReportDate(c.Kind, *company), c.Date) << c.Kind;
}

TEST(StateReport, TotalsCountEveryoneWithWagesAndLinesNeedNetPay) {
    TReportData data = Data(36, 1000, iQtd);
    data.Employees[0].ToDate(tdNetPay, iQtd) = 0; // in the totals, no wage line
    data.Employees[35].WorkState = "NY";          // another state: left out
    data.Employees[35].WorkStateNum = StateIndex(QStringLiteral("NY")) + 1;
    const int nj = StateIndex(QStringLiteral("NJ")) + 1;
    const TReportDocument doc = Report(data, rkState, nj);
    ASSERT_EQ(doc.Pages.size(), 1u) << "34 wage lines fit one page";
    for (const TReportPage& page : doc.Pages) {
        EXPECT_TRUE(Has(page, "New Jersey State Unemployment and Disability Tax Report"));
        EXPECT_TRUE(Has(page, "Total number of employees"));
        EXPECT_TRUE(Has(page, "35"));
        EXPECT_TRUE(Has(page, "35,000.00"));
        EXPECT_TRUE(Has(page, "For the quarter ended March 31, 2025"));
    }
    auto wageLines = [](const TReportPage& page) {
        int n = 0;
        for (const TReportItem& item : page.Items)
            n += item.Kind == TReportItemKind::Text && item.Text.startsWith("123-45-");
        return n;
    };
    EXPECT_EQ(wageLines(doc.Pages[0]), 34) << "employee 1 had no net pay, employee 36 is in NY";
    EXPECT_THROW(Report(data, rkState, StateIndex(QStringLiteral("CA")) + 1), EPrintException);
}

TEST(StateReport, ThirtyFifthLineGoesToPageTwoUnderTheTotals) {
    const TReportData data = Data(35, 1000, iQtd);
    const TReportDocument doc = Report(data, rkState, StateIndex(QStringLiteral("NJ")) + 1);
    ASSERT_EQ(doc.Pages.size(), 2u);
    EXPECT_TRUE(Has(doc.Pages[1], "123-45-1035"));
    EXPECT_FALSE(Has(doc.Pages[1], "123-45-1034"));
    for (const char* text : {"Wage Report", "Grand total tax liability", "Page 2 of 2"})
        EXPECT_TRUE(Has(doc.Pages[1], text)) << text;
}

TEST(RosterReport, OnePagePerEmployeeAndNoTrailingPage) {
    TReportData data = Data(3, 0);
    data.Employees[0].Gender = u'M';
    const TReportDocument doc = Report(data, rkRoster);
    ASSERT_EQ(doc.Pages.size(), 3u);
    EXPECT_TRUE(Has(doc.Pages[2], "Page 3 of 3"));
    EXPECT_TRUE(Has(doc.Pages[0], "Male"));
    EXPECT_TRUE(Has(doc.Pages[1], "Female"));
    EXPECT_TRUE(Has(doc.Pages[0], "N/A")) << "an empty date";
    EXPECT_TRUE(Has(doc.Pages[0], "123-45-1001")) << "unmasked";
}

TEST(EmployeeLabels, SheetsOfThirtyAndBarsOnlyForZipPlus4) {
    TReportData data = Data(31, 0);
    data.Employees[0].ZipCode = "07001";
    data.Employees[1].ZipCode = "07001-1234";
    TReportSystem rs;
    PeriodReportSystem::ConfigureLabels(rs, data, nullptr);
    const TReportDocument doc = rs.Generate();
    ASSERT_EQ(doc.Pages.size(), 2u);
    EXPECT_EQ(Count(doc.Pages[0], TReportItemKind::Rectangle), 30);
    EXPECT_EQ(Count(doc.Pages[1], TReportItemKind::Rectangle), 1);
    EXPECT_EQ(Count(doc.Pages[0], TReportItemKind::Postnet), 1);
    // Label 1 (top 0.5) starts at 0.38 without bars, label 2 at 0.25 with them.
    const double first = TextY(doc.Pages[0], "First1 Last1").at(0);
    const double second = TextY(doc.Pages[0], "First2 Last2").at(0);
    EXPECT_NEAR(first - second, 0.13, 1e-9);
    const struct {
        const char* Zip;
        bool Valid;
    } zips[] = {{"07001-1234", true}, {" 07001-1234 ", true}, {"07001", false},
                {"070011234", false}, {"07001 1234", false},  {"0700A-1234", false}};
    for (const auto& z : zips)
        EXPECT_EQ(IsZipPlus4(z.Zip), z.Valid) << z.Zip;
}

} // namespace
