// Gross pay, the ten taxable-wage bases, retirement deferrals and
// group-term life insurance.

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

using TaxableWages = Fixture;

TEST_F(TaxableWages, EarningsGrossPayAndEveryWageBase) {
    SetWorkState("NJ");
    Emp.RegularRate = 20.125;
    Emp.RegularTime = 40; // 805.00
    Emp.OverTimeRate = 30.1875;
    Emp.OverTime = 5;     // 150.9375 -> 150.94
    Emp.HolidayTime = 8;  // 161.00
    Emp.VacationTime = 3; // 60.375 -> 60.38, a half away from zero
    Emp.SickTime = 2;     // 40.25
    Emp.OtherRate = 12.5;
    Emp.OtherTime = 4; // 50.00
    Cur(tdBonus) = 100;
    Cur(tdTips) = 50;
    Cur(tdDepCareBen) = 30;
    Cur(tdFringeBen) = 20;
    Cur(tdUserPay1) = 10;
    Cur(tdGTLIAmount) = 12.34; // typed; not computed automatically
    Emp.Plan401kPct = 5;
    Cur(tdNonQualPlan) = 15;
    Cur(tdUserDeduct1) = 40;
    Emp.UserTaxFlags[11] = true; // a cafeteria plan
    State.Allow401k = true;      // the state allows the 401(k) but not the cafeteria plan
    ComputeTaxableWages(In());

    EXPECT_DOUBLE_EQ(Cur(tdWages), 805.00);
    EXPECT_DOUBLE_EQ(Cur(tdOverTimePay), 150.94);
    EXPECT_DOUBLE_EQ(Cur(tdHolidayPay), 161.00);
    EXPECT_DOUBLE_EQ(Cur(tdVacationPay), 60.38);
    EXPECT_DOUBLE_EQ(Cur(tdSickPay), 40.25);
    EXPECT_DOUBLE_EQ(Cur(tdOtherTimePay), 50.00);
    // 805 + 150.94 + 161 + 60.38 + 40.25 + 50 + 100 + 50 + 30 + 20 + 10; no life insurance
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1477.57);
    // 5 % of (1,477.57 - 30 + 12.34 = 1,459.91) = 72.9955, to cents
    EXPECT_DOUBLE_EQ(Cur(tdPlan401k), 73.00);
    // with the nonqualified plan, which is withheld but lowers no wages
    EXPECT_DOUBLE_EQ(Cur(tdPensionPlans), 88.00);
    EXPECT_DOUBLE_EQ(Cur(tdCafePlan), 40);
    // 1,459.91 - 73 - 40
    EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 1346.91);
    // the cafeteria plan added back
    EXPECT_DOUBLE_EQ(Cur(tdStateEarning), 1386.91);
    // the city record "NONE" allows nothing: both added back
    EXPECT_DOUBLE_EQ(Cur(tdCityEarnings), 1459.91);
    // 1,477.57 - 30 - 40 + 12.34
    EXPECT_DOUBLE_EQ(Cur(tdFICAEarnings), 1419.91);
    EXPECT_DOUBLE_EQ(Cur(tdMedEarnings), 1419.91);
    // 1,346.91 + the 401(k) 73 (elective deferrals are FUTA wages) - 20 - 12.34
    EXPECT_DOUBLE_EQ(Cur(tdFUTAEarnings), 1387.57);
    // 1,477.57 - 30
    for (int item : {tdUnempEarning, tdDisbEarnings, tdUICompWages, tdDICompWages})
        EXPECT_DOUBLE_EQ(Cur(item), 1447.57) << ToDateItemName(item);
}

TEST_F(TaxableWages, ThirdPartySickPayIsTaxedButNotPaid) {
    Emp.RegularRate = 25;
    Emp.RegularTime = 40;
    Cur(tdTPSPTaxable) = 300;
    ComputeTaxableWages(In());
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1000);
    EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 1300);
    EXPECT_DOUBLE_EQ(Cur(tdFICAEarnings), 1300);
    EXPECT_DOUBLE_EQ(Cur(tdMedEarnings), 1300);
    EXPECT_DOUBLE_EQ(Cur(tdUnempEarning), 1000);
}

TEST_F(TaxableWages, UserItemTaxFlags) {
    SetWorkState("NJ");
    Emp.RegularRate = 25;
    Emp.RegularTime = 40;
    Cur(tdUserPay1) = 100;
    Emp.UserTaxFlags[1] = true; // pay 1 exempt from every base
    Cur(tdUserDeduct2) = 50;
    Emp.UserTaxFlags[7] = true; // deduction 2 exempt from every base
    Cur(tdUserDeduct3) = 25;
    Emp.UserTaxFlags[18] = true; // deduction 3 deferred from federal and state tax
    Cur(tdUserDeduct4) = 99;     // no flag: a plain deduction
    ComputeTaxableWages(In());
    // gross 1,100; - 100 - 50 everywhere; - 25 from federal and state
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1100);
    EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 925);
    EXPECT_DOUBLE_EQ(Cur(tdStateEarning), 925);
    for (int item : {tdCityEarnings, tdFICAEarnings, tdMedEarnings, tdFUTAEarnings, tdUnempEarning,
                     tdDisbEarnings, tdUICompWages, tdDICompWages})
        EXPECT_DOUBLE_EQ(Cur(item), 950) << ToDateItemName(item);
    EXPECT_EQ(Cur(tdCafePlan), 0);
}

TEST_F(TaxableWages, StatesWithoutIncomeTaxHaveNoStateWages) {
    Emp.RegularRate = 25;
    Emp.RegularTime = 40;
    for (const char* code : {"AK", "FL", "GU", "NH", "NV", "SD", "TN", "TX", "VI", "WA", "WY"}) {
        SetWorkState(code);
        ComputeTaxableWages(In());
        EXPECT_EQ(Cur(tdStateEarning), 0) << code;
        EXPECT_EQ(Cur(tdFedEarnings), 1000) << code;
    }
    for (const char* code : {"NJ", "CA", "NY", "OR"}) {
        SetWorkState(code);
        ComputeTaxableWages(In());
        EXPECT_EQ(Cur(tdStateEarning), 1000) << code;
    }
}

TEST_F(TaxableWages, ElectiveDeferralsStopAtTheLimitOfTheEmployeesAge) {
    struct {
        const char* birth;
        double ytd, expected;
    } cases[] = {
        // 10 % of 10,000 = 1,000 wanted; the room below the limit is what is left
        {"01/01/1976", 23000, 500},  // 49: 23,500
        {"07/04/1975", 30500, 500},  // 50: 31,000
        {"07/04/1975", 31000, 0},    // the limit reached
        {"12/31/1965", 34000, 750},  // 60: 34,750
        {"03/15/1963", 34500, 250},  // 62: 34,750
        {"06/01/1962", 34000, 750},  // 63: 34,750
        {"06/01/1961", 30500, 500},  // 64: 31,000
        {"01/01/1960", 30500, 500},  // 65: 31,000
        {"", 23000, 500},            // no date of birth: 23,500
        {"02/30/1970", 23000, 500},  // no real date either
        {"01/01/1990", 20000, 1000}, // 35, well below the limit
    };
    Emp.Frequency = 4;
    Emp.RegularRate = 10000;
    Emp.RegularTime = 1;
    for (const auto& c : cases) {
        Emp.DateOfBirth = c.birth;
        for (int item : {tdPlan401k, tdPlan403b, tdPlan457b}) {
            Emp.Plan401kPct = item == tdPlan401k ? 10 : 0;
            Emp.Plan403bPct = item == tdPlan403b ? 10 : 0;
            Emp.Plan457bPct = item == tdPlan457b ? 10 : 0;
            Cur(tdPlan401k) = Cur(tdPlan403b) = Cur(tdPlan457b) = 0;
            Ytd(item) = c.ytd;
            ComputeTaxableWages(In());
            EXPECT_DOUBLE_EQ(Cur(item), c.expected) << c.birth << " " << ToDateItemName(item);
            EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 10000 - c.expected) << c.birth;
            Ytd(item) = 0;
        }
    }
}

// New Jersey leaves only 401(k) deferrals out of its wages (N.J.S.A.
// 54A:6-21, N.J.A.C. 18:35-2.5; cafeteria plans: Technical Bulletin TB-39(R)).
TEST_F(TaxableWages, NewJerseyWagesLeaveOutOnly401kDeferrals) {
    SetWorkState("NJ");
    struct {
        const char* what;
        double TEmployeeRec::*percent;
        double expectedState;
    } cases[] = {
        {"401(k)", &TEmployeeRec::Plan401kPct, 900},
        {"403(b)", &TEmployeeRec::Plan403bPct, 1000},
        {"408(k)(6)", &TEmployeeRec::Plan408k6Pct, 1000},
        {"457(b)", &TEmployeeRec::Plan457bPct, 1000},
        {"SIMPLE IRA", &TEmployeeRec::IRASimplePct, 1000},
        {"cafeteria plan", nullptr, 1000},
    };
    Emp.RegularRate = 1000;
    Emp.RegularTime = 1;
    for (const auto& c : cases) {
        Emp.Plan401kPct = Emp.Plan403bPct = Emp.Plan408k6Pct = Emp.Plan457bPct = Emp.IRASimplePct =
            0;
        for (int item : {tdPlan401k, tdPlan403b, tdPlan408k6, tdPlan457b, tdIRASimple})
            Cur(item) = 0;
        Emp.UserTaxFlags[11] = c.percent == nullptr;
        Cur(tdUserDeduct1) = c.percent == nullptr ? 100 : 0;
        if (c.percent) Emp.*c.percent = 10;
        ComputeTaxableWages(In());
        EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 900) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdStateEarning), c.expectedState) << c.what;
    }
}

TEST_F(TaxableWages, SimpleAndSepDeferralsStopAt16500AtAnyAge) {
    Emp.Frequency = 4;
    Emp.RegularRate = 10000;
    Emp.RegularTime = 1;
    Emp.DateOfBirth = "01/01/1960";
    Emp.IRASimplePct = 10;
    Emp.Plan408k6Pct = 10;
    Ytd(tdIRASimple) = 16000;
    Ytd(tdPlan408k6) = 16500;
    Cur(tdPlan403b) = 77.77; // typed in manual entry, no percent: it stands
    ComputeTaxableWages(In());
    EXPECT_DOUBLE_EQ(Cur(tdIRASimple), 500);
    EXPECT_DOUBLE_EQ(Cur(tdPlan408k6), 0);
    EXPECT_DOUBLE_EQ(Cur(tdPlan403b), 77.77);
    EXPECT_DOUBLE_EQ(Cur(tdPensionPlans), 577.77);
}

TEST_F(TaxableWages, GroupTermLifeInsuranceOver50000) {
    struct {
        const char* what;
        const char* birth;
        double face, employeePays;
        int frequency;
        double expected;
    } cases[] = {
        // 55 in 2025: 0.43 a month per 1,000 over 50,000: 100 x 0.43 x 12 = 516 a year
        {"monthly", "05/05/1970", 150000, 0, 4, 43.00},
        {"weekly", "05/05/1970", 150000, 0, 1, 9.92},                // 516 / 52 = 9.923
        {"employee pays part", "05/05/1970", 150000, 100, 4, 34.67}, // 416 / 12
        {"employee pays it all", "05/05/1970", 150000, 516, 4, 0},
        // 70: 2.06; 50 x 2.06 x 12 = 1,236 / 12
        {"seventy", "01/01/1955", 100000, 0, 4, 103.00},
        // 24: 0.05; 100 x 0.05 x 12 = 60 / 26 = 2.31
        {"young", "01/01/2001", 150000, 0, 2, 2.31},
        {"coverage of 50,000", "05/05/1970", 50000, 0, 4, 0},
        {"no date of birth", "", 150000, 0, 4, 0},
    };
    Emp.GTLIAutoCalc = true;
    Emp.RegularRate = 1000;
    Emp.RegularTime = 1;
    for (const auto& c : cases) {
        Emp.DateOfBirth = c.birth;
        Emp.GTLIFaceAmt = c.face;
        Emp.GTLIEmpPmt = c.employeePays;
        Emp.Frequency = static_cast<std::uint8_t>(c.frequency);
        ComputeTaxableWages(In());
        EXPECT_DOUBLE_EQ(Cur(tdGTLIAmount), c.expected) << c.what;
        // taxable, not paid, and no FUTA wages
        EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1000) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 1000 + c.expected) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdFICAEarnings), 1000 + c.expected) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdFUTAEarnings), 1000) << c.what;
    }
    // Not computed automatically: the amount entered stands.
    Emp.GTLIAutoCalc = false;
    Cur(tdGTLIAmount) = 12.34;
    ComputeTaxableWages(In());
    EXPECT_DOUBLE_EQ(Cur(tdGTLIAmount), 12.34);
}

} // namespace
