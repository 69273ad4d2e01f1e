// Federal income tax withholding against IRS Publication 15-T (2025),
// Worksheet 1A and the Annual Percentage Method Tables for Automated Payroll
// Systems: the STANDARD schedules of the shipped table and the Form W-4,
// Step 2, Checkbox, Withholding Rate Schedules.

#include "CalcTestSupport.h"
#include "core/payroll/W4Dependents.h"

namespace {

using namespace CalcTest;

enum TStatus { Single, Married, HOH };

struct TFedCase {
    const char* what;
    int frequency;
    TStatus status;
    double wages;
    bool w4_2020;
    bool box2c;
    double credits, otherIncome, deductions;
    int allowances;
    double expected;
};

class FederalTax : public Fixture {
protected:
    void Setup(const TFedCase& c) {
        Emp.Frequency = static_cast<std::uint8_t>(c.frequency);
        Emp.Single = c.status == Single;
        Emp.Married = c.status == Married;
        Emp.HOH = c.status == HOH;
        Emp.FW4Process = c.w4_2020;
        Emp.FW4Box2c = c.box2c;
        Emp.FW4Box3 = c.credits;
        Emp.FW4Box4a = c.otherIncome;
        Emp.FW4Box4b = c.deductions;
        Emp.FedWithAllow = c.allowances;
        Cur(tdFedEarnings) = c.wages;
    }
};

TEST_F(FederalTax, PercentageMethodWorksheet) {
    const TFedCase cases[] = {
        // 1,000 x 52 = 52,000 - 8,600 = 43,400; 1,192.50 + 12 % of (43,400 - 18,325)
        // = 4,201.50 / 52 = 80.80
        {"single weekly", 1, Single, 1000, true, false, 0, 0, 0, 0, 81},
        // 3,000 x 26 = 78,000 - 12,900 = 65,100; 2,385 + 12 % of 24,150 = 5,283 / 26 = 203.19
        {"married biweekly", 2, Married, 3000, true, false, 0, 0, 0, 0, 203},
        // 2,500 x 24 = 60,000 - 8,600 = 51,400; 1,700 + 12 % of 20,500 = 4,160 / 24 = 173.33
        {"head of household semimonthly", 3, HOH, 2500, true, false, 0, 0, 0, 0, 173},
        // 2,000 x 26 = 52,000 - 8,600 = 43,400; 1,700 + 12 % of 12,500 = 3,200 / 26 = 123.08
        {"head of household biweekly", 2, HOH, 2000, true, false, 0, 0, 0, 0, 123},
        // 12,000 x 12 = 144,000 - 8,600 = 135,400; 17,651 + 24 % of 25,650 = 23,807 / 12
        {"single monthly, 24 % band", 4, Single, 12000, true, false, 0, 0, 0, 0, 1984},
        // 10,000 x 24 = 240,000 - 12,900 = 227,100; 35,302 + 24 % of 3,300 = 36,094 / 24
        {"married semimonthly, 24 % band", 3, Married, 10000, true, false, 0, 0, 0, 0, 1504},
        // 60,000 x 12 = 720,000 - 8,600 = 711,400; 188,769.75 + 37 % of 78,650
        // = 217,870.25 / 12 = 18,155.85
        {"single monthly, top band", 4, Single, 60000, true, false, 0, 0, 0, 0, 18156},
        // 300 x 52 = 15,600 - 8,600 = 7,000; 10 % of 600 = 60 / 52 = 1.15
        {"single weekly, 10 % band", 1, Single, 300, true, false, 0, 0, 0, 0, 1},
        // 500 x 52 = 26,000 - 12,900 = 13,100, below 17,100
        {"married weekly below the first band", 1, Married, 500, true, false, 0, 0, 0, 0, 0},
        // 500 x 26 = 13,000 + 4,730 - 8,600 = 9,130; 10 % of 2,730 = 273 / 26 = 10.50,
        // a half rounded away from zero
        {"half a dollar rounds up", 2, Single, 500, true, false, 0, 4730, 0, 0, 11},
        // Step 4: 52,000 + 5,200 - 2,600 - 8,600 = 46,000; 1,192.50 + 12 % of 27,675
        // = 4,513.50 / 52 = 86.80
        {"other income and deductions", 1, Single, 1000, true, false, 0, 5200, 2600, 0, 87},
        // Step 3 on the annual tax: 5,283 - 4,000 = 1,283 / 26 = 49.35 (the publication
        // takes 4,000 / 26 off the period's 203.19: 49.34, the same dollar)
        {"credits", 2, Married, 3000, true, false, 4000, 0, 0, 0, 49},
        // Credits above the tax leave nothing.
        {"credits above the tax", 2, Married, 3000, true, false, 6000, 0, 0, 0, 0},
        // Step 2(c) checked: the checkbox schedules, no 8,600/12,900.
        // 52,000: 2,789.25 + 22 % of (52,000 - 31,738) = 7,246.89 / 52 = 139.36
        {"single with step 2(c)", 1, Single, 1000, true, true, 0, 0, 0, 0, 139},
        // 151,253.70: 28,615.50 + 35 % of (151,253.70 - 132,763) = 35,087.25 / 26 = 1,349.51
        {"single biweekly with step 2(c)", 2, Single, 5817.45, true, true, 0, 0, 0, 0, 1350},
        // 78,000: 5,578.50 + 22 % of 14,525 = 8,774 / 26 = 337.46
        {"married with step 2(c)", 2, Married, 3000, true, true, 0, 0, 0, 0, 337},
        // 60,000: 3,721 + 22 % of 16,325 = 7,312.50 / 24 = 304.69
        {"head of household with step 2(c)", 3, HOH, 2500, true, true, 0, 0, 0, 0, 305},
        // Step 4 before the schedule: 52,000 + 5,200 - 2,600 = 54,600; 2,789.25 + 22 % of
        // 22,862 = 7,818.89 / 52 = 150.36
        {"step 2(c) with step 4", 1, Single, 1000, true, true, 0, 5200, 2600, 0, 150},
        // Step 3 after it: 8,774 - 4,000 = 4,774 / 26 = 183.62
        {"step 2(c) with step 3", 2, Married, 3000, true, true, 4000, 0, 0, 0, 184},
        // 2019 or earlier: 52,000 - 1 x 4,300 = 47,700; 1,192.50 + 12 % of 29,375
        // = 4,717.50 / 52 = 90.72
        {"old certificate, single, 1 allowance", 1, Single, 1000, false, false, 0, 0, 0, 1, 91},
        // 60,000 - 0: 2,385 + 12 % of 19,050 = 4,671 / 12 = 389.25
        {"old certificate, married, none", 4, Married, 5000, false, false, 0, 0, 0, 0, 389},
        // The step 3 to 4 entries of a newer certificate are not read for an old one:
        // 52,000 - 2 x 4,300 = 43,400 as in the first case.
        {"old certificate ignores steps 2 to 4", 1, Single, 1000, false, true, 4000, 5000, 0, 2,
         81},
        // The head-of-household schedule whatever the certificate: 52,000; 1,700 + 12 % of
        // 21,100 = 4,232 / 52 = 81.38 (Publication 15-T has no such status for a 2019 form)
        {"old certificate, head of household", 1, HOH, 1000, false, false, 0, 0, 0, 0, 81},
    };
    for (const TFedCase& c : cases) {
        Setup(c);
        ComputeFederalTax(In());
        EXPECT_EQ(Cur(tdFederalTax), c.expected) << c.what;
    }
}

// The checkbox schedules as Publication 15-T (2025) prints them among the
// Annual Percentage Method Tables ("Form W-4, Step 2, Checkbox, Withholding
// Rate Schedules"): "at least", the tax on that amount, the percent above it.
// The first row of each starts the 10 % band.
struct TPublishedRow {
    double atLeast, amount, rate;
};
struct TPublishedSchedule {
    TStatus status;
    TPublishedRow rows[7];
};
constexpr TPublishedSchedule kCheckboxSchedules[] = {
    {Single,
     {{7500, 0, 10},
      {13463, 596.25, 12},
      {31738, 2789.25, 22},
      {59175, 8825.50, 24},
      {106150, 20099.50, 32},
      {132763, 28615.50, 35},
      {320675, 94384.88, 37}}},
    {Married,
     {{15000, 0, 10},
      {26925, 1192.50, 12},
      {63475, 5578.50, 22},
      {118350, 17651.00, 24},
      {212300, 40199.00, 32},
      {265525, 57231.00, 35},
      {390800, 101077.25, 37}}},
    {HOH,
     {{11250, 0, 10},
      {19750, 850.00, 12},
      {43675, 3721.00, 22},
      {62925, 7956.00, 24},
      {109900, 19230.00, 32},
      {136500, 27742.00, 35},
      {324425, 93515.75, 37}}},
};

double PublishedTax(const TPublishedSchedule& s, double annual) {
    double tax = 0;
    for (const TPublishedRow& r : s.rows)
        if (annual >= r.atLeast) tax = r.amount + (annual - r.atLeast) * r.rate / 100;
    return tax;
}

TEST_F(FederalTax, StepTwoCheckboxFollowsThePublishedSchedules) {
    // At every row's start, 1,000 into the row and below the first row, weekly
    // and semimonthly. The published thresholds are whole dollars (13,463 for
    // 13,462.50), so the period's withholding may differ from the published
    // figure by its rounding to dollars: half a dollar, and a cent for the
    // threshold.
    for (const TPublishedSchedule& s : kCheckboxSchedules) {
        std::vector<double> annuals{s.rows[0].atLeast - 1000};
        for (const TPublishedRow& r : s.rows)
            annuals.insert(annuals.end(), {r.atLeast, r.atLeast + 1000});
        for (double annual : annuals)
            for (int frequency : {1, 3}) {
                const int periods = PeriodsPerYear(frequency);
                Setup({"", frequency, s.status, annual / periods, true, true, 0, 0, 0, 0, 0});
                ComputeFederalTax(In());
                EXPECT_NEAR(Cur(tdFederalTax), PublishedTax(s, annual) / periods, 0.51)
                    << "status " << s.status << ", annual " << annual << ", frequency "
                    << frequency;
            }
    }
}

TEST_F(FederalTax, AnnualWagesAtARowsUpperBoundAreTaxedInTheNextRow) {
    // 52,000 + 11,475 - 8,600 = 54,875, the end of the 12 % band: 5,578.50 either way
    // on the published schedule, 107.28 a week.
    Setup({"", 1, Single, 1000, true, false, 0, 11475, 0, 0, 0});
    ComputeFederalTax(In());
    EXPECT_EQ(Cur(tdFederalTax), 107);
    // A schedule that jumps there shows which row was used: 6,000 / 52 = 115.38.
    Federal.STaxAmount[3] = 6000;
    ComputeFederalTax(In());
    EXPECT_EQ(Cur(tdFederalTax), 115);
}

TEST_F(FederalTax, ExemptionsAndTheAdditionalAmount) {
    struct {
        const char* what;
        double wages;
        bool fedExempt, withExempt;
        int frequency;
        double expected, expectedWages;
    } cases[] = {
        // 81 as in the worksheet case, plus 20
        {"additional amount", 1000, false, false, 1, 101, 1000},
        {"no withholding still takes the additional amount", 1000, false, true, 1, 20, 1000},
        {"exempt wages take nothing", 1000, true, false, 1, 0, 0},
        {"no wages take nothing", 0, false, false, 1, 0, 0},
        {"negative wages take nothing", -50, false, true, 1, 0, -50},
        {"unknown frequency takes only the additional amount", 1000, false, false, 0, 20, 1000},
    };
    for (const auto& c : cases) {
        Setup({"", c.frequency, Single, c.wages, true, false, 0, 0, 0, 0, 0});
        Emp.FedAddTax = 20;
        Emp.FedExempt = c.fedExempt;
        Emp.FedWithExempt = c.withExempt;
        ComputeFederalTax(In());
        EXPECT_EQ(Cur(tdFederalTax), c.expected) << c.what;
        EXPECT_EQ(Cur(tdFedEarnings), c.expectedWages) << c.what;
    }
}

TEST_F(FederalTax, ThirdPartySickPayIsLeftToThePayer) {
    // 1,200 of federal wages of which 200 sick pay withheld on by the insurer:
    // 1,000 a week as in the first worksheet case.
    Setup({"", 1, Single, 1200, true, false, 0, 0, 0, 0, 0});
    Cur(tdTPSPTaxable) = 200;
    ComputeFederalTax(In());
    EXPECT_EQ(Cur(tdFederalTax), 81);
}

TEST(W4Dependents, StepThreeAmountsGiveTheNumberOfDependents) {
    struct {
        double children, others;
        int expected;
    } cases[] = {
        {4000, 500, 3}, {0, 0, 0}, {3999.49, 499.49, 1}, {3999.50, 999.50, 4}, {-2000, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNumDependents(c.children, c.others), c.expected)
            << c.children << " " << c.others;
}

} // namespace
