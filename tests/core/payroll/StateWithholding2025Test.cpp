// The shipped 2025 state records through the whole calculation, each state
// against its own publication's method; the comment of each row is the
// publication's arithmetic.

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

class StateWithholding2025 : public Fixture {
protected:
    void Pay(const char* code, int frequency, bool married, int allowances, double wages) {
        SetWorkState(code);
        Emp.Frequency = static_cast<std::uint8_t>(frequency);
        Emp.Single = !married;
        Emp.Married = married;
        Emp.StWithAllow = allowances;
        // The period's wages as one unit of regular time, as the command line gives them.
        Emp.RegularRate = wages;
        Emp.RegularTime = 1;
        RecalculateEmployee(In());
    }
};

constexpr int kWeekly = 1, kBiweekly = 2, kSemimonthly = 3, kMonthly = 4;

TEST_F(StateWithholding2025, EachShippedStateWithholdsAsItsPublicationComputes) {
    struct {
        const char* code;
        int frequency;
        bool married;
        int allowances;
        double wages, stateTax;
    } cases[] = {
        // Flat 3.07 % of compensation whatever the status and allowances.
        {"PA", kWeekly, false, 0, 1000, 30.7},
        // 2,345.67 x 3.07 % = 72.01
        {"PA", kBiweekly, true, 3, 2345.67, 72.0},
        // (52,000 - 2,850) x 4.95 % = 2,432.93 / 52 = 46.79
        {"IL", kWeekly, false, 1, 1000, 46.8},
        // (52,000 - 2 x 2,850) x 4.95 % = 2,291.85 / 26 = 88.15
        {"IL", kBiweekly, true, 2, 2000, 88.1},
        // (52,000 - 2 x 5,800) x 4.25 % = 1,717.00 / 26 = 66.04
        {"MI", kBiweekly, false, 2, 2000, 66.0},
        // (46,944 - 5,800) x 4.25 % = 1,748.62 / 12 = 145.72
        {"MI", kMonthly, false, 1, 3912, 145.7},
        // (41,600 - 1,000) x 3 % = 1,218.00 / 52 = 23.42
        {"IN", kWeekly, false, 1, 800, 23.4},
        // (48,000 - 3,270) x 4 % = 1,789.20 / 12
        {"KY", kMonthly, false, 0, 4000, 149.1},
        // the standard deduction whatever the status: (15,600 - 3,270) x 4 % = 493.20 / 52 = 9.48
        {"KY", kWeekly, true, 2, 300, 9.5},
        // (60,000 - 12,750) x 4.25 % = 2,008.13 / 24 = 83.67, in whole dollars
        {"NC", kSemimonthly, false, 0, 2500, 84},
        // (78,000 - 12,750 - 2 x 2,500) x 4.25 % = 2,560.63 / 26 = 98.49
        {"NC", kBiweekly, true, 2, 3000, 98},
        // 52,000 - 8,750 - 930 = 42,320: 720 + 5.75 % of 25,320 = 2,175.90 / 52 = 41.84
        {"VA", kWeekly, false, 1, 1000, 41.8},
        // 15,600 - 8,750 = 6,850: 120 + 5 % of 1,850 = 212.50 / 26 = 8.17
        {"VA", kBiweekly, true, 0, 600, 8.2},
        // wages below the standard deduction
        {"VA", kMonthly, false, 0, 700, 0},
        // no tax on wages
        {"AK", kWeekly, false, 1, 1000, 0},
        {"FL", kWeekly, false, 1, 1000, 0},
        {"NH", kBiweekly, true, 0, 3000, 0},
        {"NV", kWeekly, false, 0, 1000, 0},
        {"SD", kMonthly, false, 0, 5000, 0},
        {"TN", kWeekly, true, 2, 1000, 0},
        {"TX", kSemimonthly, false, 0, 2500, 0},
        {"WA", kWeekly, false, 0, 1000, 0},
        {"WY", kWeekly, false, 0, 1000, 0},
    };
    for (const auto& c : cases) {
        Pay(c.code, c.frequency, c.married, c.allowances, c.wages);
        EXPECT_DOUBLE_EQ(Cur(tdStateTax), c.stateTax) << c.code << " " << c.wages;
    }
}

TEST_F(StateWithholding2025, PlanDeferralsLeaveTheWagesOfStatesThatExcludeThem) {
    // 5 % of 1,000 to a 401(k): Illinois withholds on 950, Pennsylvania on 1,000.
    Emp.Plan401kPct = 5;
    Pay("IL", kWeekly, false, 0, 1000);
    EXPECT_DOUBLE_EQ(Cur(tdStateEarning), 950.00);
    // 950 x 4.95 % = 47.03
    EXPECT_DOUBLE_EQ(Cur(tdStateTax), 47.0);
    Pay("PA", kWeekly, false, 0, 1000);
    EXPECT_DOUBLE_EQ(Cur(tdStateEarning), 1000.00);
    EXPECT_DOUBLE_EQ(Cur(tdStateTax), 30.7);
}

TEST_F(StateWithholding2025, EmployeeUnemploymentAndPaidLeaveStopAtTheStateWageBase) {
    struct {
        const char* code;
        int item, taxItem;
        double ytdWages, ytdTax, base, tax;
    } cases[] = {
        // Alaska: 0.50 % of 1,000
        {"AK", tdUnempEarning, tdUnempTax, 0, 0, 1000, 5.00},
        // 700 left below $51,700: 3.50, the year's 258.50 reached exactly
        {"AK", tdUnempEarning, tdUnempTax, 51000, 255.00, 700, 3.50},
        // Washington paid leave: 0.657984 % of 1,000 = 6.58
        {"WA", tdDisbEarnings, tdDisbTax, 0, 0, 1000, 6.58},
        // 600 left below $176,100: 3.95, trued up to the year's 1,158.71
        {"WA", tdDisbEarnings, tdDisbTax, 175500, 1154.77, 600, 3.94},
    };
    for (const auto& c : cases) {
        Ytd(c.item) = c.ytdWages;
        Ytd(c.taxItem) = c.ytdTax;
        Pay(c.code, kWeekly, false, 0, 1000);
        EXPECT_DOUBLE_EQ(Cur(c.item), c.base) << c.code << " " << c.ytdWages;
        EXPECT_DOUBLE_EQ(Cur(c.taxItem), c.tax) << c.code << " " << c.ytdWages;
        Ytd(c.item) = Ytd(c.taxItem) = 0;
    }
}

} // namespace
