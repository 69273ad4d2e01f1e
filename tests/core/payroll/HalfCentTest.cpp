// Amounts that are exactly half a cent (or half a tenth, half a dollar) in
// decimal round up, although the double of each product below lies just under
// the half: 1,950.00 x 1.45 % is held as 28.27499999...

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

using HalfCent = Fixture;

TEST_F(HalfCent, HalvesOfTheDecimalValueRoundUpThroughTheWholeCalculation) {
    const struct {
        const char* what;
        double rate, hours;
        const char* state;
        double plan401kPct;
        int item;
        double expected;
    } cases[] = {
        {"wages: 10.03 x 7.5 hours = 75.225", 10.03, 7.5, "FL", 0, tdWages, 75.23},
        {"social security: 112.50 x 6.2 % = 6.975", 112.5, 1, "FL", 0, tdFICATax, 6.98},
        {"Medicare: 1,950.00 x 1.45 % = 28.275", 1950, 1, "FL", 0, tdMedicareTax, 28.28},
        {"FUTA: 102.50 x 0.6 % = 0.615", 102.5, 1, "FL", 0, tdFUTALib, 0.62},
        {"NJ unemployment: 100.00 x 0.425 % = 0.425", 100, 1, "NJ", 0, tdUnempTax, 0.43},
        // 1,500.00 x 52 x 3.07 % / 52 = 46.05, withheld in tenths
        {"PA withholding: 46.05", 1500, 1, "PA", 0, tdStateTax, 46.1},
        {"401(k): 101.50 x 3 % = 3.045", 101.5, 1, "FL", 3, tdPlan401k, 3.05},
    };
    for (const auto& c : cases) {
        TEmployeeRec::InitNew(Emp);
        Emp.Frequency = 1;
        Emp.Single = true;
        Emp.FW4Process = true;
        Emp.RegularRate = c.rate;
        Emp.RegularTime = c.hours;
        Emp.Plan401kPct = c.plan401kPct;
        SetWorkState(c.state);
        RecalculateEmployee(In());
        EXPECT_EQ(Cur(c.item), c.expected) << c.what;
    }
}

TEST_F(HalfCent, FederalWithholdingRoundsHalfADollarUp) {
    // Monthly 1,677.75: 20,133 - 8,600 = 11,533; 10 % of 5,133 = 513.30, less
    // the step 3 credits of 3.30 = 510.00 / 12 = 42.50.
    Emp.Frequency = 4;
    Emp.FW4Process = true;
    Emp.FW4Box3 = 3.30;
    Emp.RegularRate = 1677.75;
    Emp.RegularTime = 1;
    RecalculateEmployee(In());
    EXPECT_EQ(Cur(tdFederalTax), 43);
    // A cent less of wages is 0.12 less a year: below the half.
    Emp.RegularRate = 1677.74;
    RecalculateEmployee(In());
    EXPECT_EQ(Cur(tdFederalTax), 42);
}

} // namespace
