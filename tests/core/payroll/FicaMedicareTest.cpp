// Social security (6.2 % up to 176,100, at most 10,918.20 a year) and
// Medicare (1.45 %, and 0.9 % of the employee's wages above 200,000) with
// the shipped federal table.

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

using FicaMedicare = Fixture;

TEST_F(FicaMedicare, SocialSecurityUpToTheWageBase) {
    struct {
        const char* what;
        double cur, ytdWages, ytdTax, tpsp;
        double wages, tax, lib, tpspTax;
    } cases[] = {
        {"one period", 1000, 0, 0, 0, 1000, 62.00, 62.00, 0},
        // 1,234.56 x 6.2 % = 76.54272
        {"to cents", 1234.56, 0, 0, 0, 1234.56, 76.54, 76.54, 0},
        // 176,100 - 174,000 = 2,100 taxed: 130.20; 10,788 + 130.20 is the maximum
        {"crossing the base", 5000, 174000, 10788.00, 0, 2100, 130.20, 130.20, 0},
        // the same period after rounding left 5 cents too much: 10,918.20 - 10,788.05
        {"crossing the base trues up", 5000, 174000, 10788.05, 0, 2100, 130.15, 130.15, 0},
        // 175,000 + 1,100 reaches the base exactly; 68.20 makes 10,918.20
        {"reaching the base exactly", 1100, 175000, 10850.00, 0, 1100, 68.20, 68.20, 0},
        // over the base: nothing taxed, one cent given back
        {"over the base corrects the year", 3000, 180000, 10918.21, 0, 0, -0.01, -0.01, 0},
        {"over the base", 3000, 180000, 10918.20, 0, 0, 0, 0, 0},
        // 400 of the 1,000 is sick pay from an insurer, which withholds 24.80 itself;
        // the employer's share stays 62.00
        {"third-party sick pay", 1000, 0, 0, 400, 1000, 37.20, 62.00, 24.80},
    };
    for (const auto& c : cases) {
        Cur(tdFICAEarnings) = c.cur;
        Ytd(tdFICAEarnings) = c.ytdWages;
        Ytd(tdFICATax) = c.ytdTax;
        Cur(tdTPSPTaxable) = c.tpsp;
        ComputeFICA(In());
        EXPECT_DOUBLE_EQ(Cur(tdFICAEarnings), c.wages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdFICATax), c.tax) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdFICALib), c.lib) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdTPSPFICATax), c.tpspTax) << c.what;
    }
}

TEST_F(FicaMedicare, ExemptEmployeesKeepNoSocialSecurityAmounts) {
    Cur(tdFICAEarnings) = 1000;
    Cur(tdTPSPTaxable) = 400;
    Cur(tdFICATax) = Cur(tdFICALib) = Cur(tdTPSPFICATax) = 9.99; // an earlier computation
    Emp.FICAExempt = true;
    ComputeFICA(In());
    EXPECT_EQ(Cur(tdFICAEarnings), 0);
    EXPECT_EQ(Cur(tdFICATax), 0);
    EXPECT_EQ(Cur(tdFICALib), 0);
    EXPECT_EQ(Cur(tdTPSPFICATax), 0);
}

TEST_F(FicaMedicare, MedicareAndTheAdditionalTax) {
    struct {
        const char* what;
        double cur, ytd, tpsp;
        double tax, lib, surchargeWages, surchargeTax, tpspTax;
    } cases[] = {
        {"one period", 1000, 0, 0, 14.50, 14.50, 0, 0, 0},
        // 1,234.56 x 1.45 % = 17.90112
        {"to cents", 1234.56, 0, 0, 17.90, 17.90, 0, 0, 0},
        // 195,000 + 5,000 reaches 200,000 but does not pass it
        {"reaching the threshold", 5000, 195000, 0, 72.50, 72.50, 0, 0, 0},
        // 205,000 - 200,000 = 5,000 at 0.9 % = 45.00, on top of 145.00
        {"crossing the threshold", 10000, 195000, 0, 190.00, 145.00, 5000, 45.00, 0},
        {"from the threshold", 1000, 200000, 0, 23.50, 14.50, 1000, 9.00, 0},
        // the whole period above it: 90.00 on top of 145.00
        {"above the threshold", 10000, 250000, 0, 235.00, 145.00, 10000, 90.00, 0},
        // 400 sick pay from an insurer: 5.80 withheld by it
        {"third-party sick pay", 1000, 0, 400, 8.70, 14.50, 0, 0, 5.80},
    };
    for (const auto& c : cases) {
        Cur(tdMedEarnings) = c.cur;
        Ytd(tdMedEarnings) = c.ytd;
        Cur(tdTPSPTaxable) = c.tpsp;
        ComputeMedicare(In());
        EXPECT_DOUBLE_EQ(Cur(tdMedicareTax), c.tax) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdMedicareLib), c.lib) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdMedSurchargeWages), c.surchargeWages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdMedSurchargeTax), c.surchargeTax) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdTPSPMedicareTax), c.tpspTax) << c.what;
        // Medicare has no wage base.
        EXPECT_DOUBLE_EQ(Cur(tdMedEarnings), c.cur) << c.what;
    }
}

TEST_F(FicaMedicare, MedicareWithoutWagesLeavesNothingOfAnEarlierComputation) {
    // A manual entry computed with wages above the threshold, then the hours
    // were taken out again.
    Ytd(tdMedEarnings) = 250000;
    Cur(tdMedEarnings) = 10000;
    Cur(tdTPSPTaxable) = 400;
    ComputeMedicare(In());
    ASSERT_GT(Cur(tdMedSurchargeTax), 0);
    Cur(tdMedEarnings) = 0;
    ComputeMedicare(In());
    for (int item :
         {tdMedicareTax, tdMedicareLib, tdMedSurchargeWages, tdMedSurchargeTax, tdTPSPMedicareTax})
        EXPECT_EQ(Cur(item), 0) << ToDateItemName(item);

    Cur(tdMedEarnings) = 10000;
    Emp.MedExempt = true;
    ComputeMedicare(In());
    EXPECT_EQ(Cur(tdMedEarnings), 0);
    EXPECT_EQ(Cur(tdMedicareTax), 0);
    EXPECT_EQ(Cur(tdMedSurchargeTax), 0);
}

} // namespace
