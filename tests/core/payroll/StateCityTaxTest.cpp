// State and city income tax withholding.

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

constexpr double kOpen = 999999999999.0;

class StateCityTax : public Fixture {
protected:
    // A state with one flat rate for everybody and nothing else.
    void FlatState(const char* code, double rate) {
        SetWorkState(code);
        TStateRec s;
        TStateRec::InitNew(s);
        s.StateCode = code;
        s.StateNum = Emp.WorkStateNum;
        s.S_ButNotOver[1] = s.M_ButNotOver[1] = kOpen;
        s.S_TaxRate[1] = s.M_TaxRate[1] = rate;
        State = s;
    }
    double StateTaxOn(double wages) {
        Cur(tdStateEarning) = wages;
        ComputeStateTax(In());
        return Cur(tdStateTax);
    }
};

// Rate tables A and B of New Jersey's NJ-WT (2025 edition); a head of
// household (status 4 of Form NJ-W4) is withheld on table B.
TEST_F(StateCityTax, NewJerseyWithTheShippedRateTables) {
    SetWorkState("NJ");
    enum { Single, Married, HeadOfHousehold };
    struct {
        const char* what;
        int status;
        int allowances, frequency;
        double wages, expected;
    } cases[] = {
        // 52,000 - 1 x 1,000 = 51,000; rate A: 795 + 6.1 % of 11,000 = 1,466 / 52 = 28.19,
        // to tenths
        {"single weekly", Single, 1, 1, 1000, 28.2},
        // 78,000 - 2,000 = 76,000; rate B: 1,440 + 3.9 % of 6,000 = 1,674 / 26 = 64.38
        {"married biweekly", Married, 2, 2, 3000, 64.4},
        // 12,000, first row: 1.5 % = 180 / 12
        {"single monthly, first row", Single, 0, 4, 1000, 15.0},
        // 51,000 on rate B: 900 + 2.7 % of 1,000 = 927 / 52 = 17.83 (rate A: 28.2)
        {"head of household weekly", HeadOfHousehold, 1, 1, 1000, 17.8},
        // 76,000 on rate B as for the married employee above
        {"head of household biweekly", HeadOfHousehold, 2, 2, 3000, 64.4},
        // 156,000 - 3,000 = 153,000; rate B: 6,100 + 7 % of 3,000 = 6,310 / 24 = 262.92
        // (rate A: 2,930 + 7 % of 78,000 = 8,390 / 24 = 349.58)
        {"head of household semimonthly", HeadOfHousehold, 3, 3, 6500, 262.9},
    };
    for (const auto& c : cases) {
        Emp.Single = c.status == Single;
        Emp.Married = c.status == Married;
        Emp.HOH = c.status == HeadOfHousehold;
        Emp.StWithAllow = c.allowances;
        Emp.Frequency = static_cast<std::uint8_t>(c.frequency);
        EXPECT_DOUBLE_EQ(StateTaxOn(c.wages), c.expected) << c.what;
    }
}

TEST_F(StateCityTax, StandardDeductionCreditsAndRounding) {
    struct {
        const char* what;
        double pct, min, max, credit, creditPer;
        bool wholeDollar;
        double expected;
    } cases[] = {
        // 1,000 a week = 52,000 a year at a flat 10 %
        // percent 10 = 5,200, cut to the maximum 0: nothing deducted; 5,200 / 52
        {"a maximum of 0 is a maximum", 10, 0, 0, 0, 0, false, 100.0},
        // 5,200 cut to 3,000: 4,900 / 52 = 94.23
        {"percent cut to the maximum", 10, 0, 3000, 0, 0, false, 94.2},
        {"whole dollars", 10, 0, 3000, 0, 0, true, 94.0},
        // 5,200 within 10,000: 4,680 / 52
        {"percent within the maximum", 10, 0, 10000, 0, 0, false, 90.0},
        // the minimum 6,000 wins before the maximum: 4,600 / 52 = 88.46
        {"minimum before maximum", 10, 6000, 3000, 0, 0, false, 88.5},
        // no percent, a minimum: a flat 2,600; 4,940 / 52
        {"flat deduction", 0, 2600, 0, 0, 0, false, 95.0},
        // 5,200 - 520 - 2 x 52 = 4,576 / 52
        {"credits", 0, 0, 0, 520, 52, false, 88.0},
    };
    for (const auto& c : cases) {
        FlatState("AZ", 10);
        State.StdDeductPct1 = c.pct;
        State.MinStdDeduct1 = c.min;
        State.MaxStdDeduct1 = c.max;
        State.TaxCredit1 = c.credit;
        State.TaxCreditPer1 = c.creditPer;
        State.WholeDollar = c.wholeDollar;
        Emp.StWithAllow = 2;
        EXPECT_DOUBLE_EQ(StateTaxOn(1000), c.expected) << c.what;
    }
}

TEST_F(StateCityTax, MarriedEmployeesUseTheMarriedTableAndFields) {
    FlatState("AZ", 10);
    State.M_TaxRate[1] = 5;
    State.MinStdDeduct1 = 50000; // single only
    State.TaxCredit2 = 260;
    Emp.Married = true;
    // 52,000 at 5 % = 2,600 - 260 = 2,340 / 52
    EXPECT_DOUBLE_EQ(StateTaxOn(1000), 45.0);
    // Outside New Jersey a head of household keeps the single table and
    // fields: 52,000 - 50,000 = 2,000 at 10 % = 200 / 52 = 3.85
    Emp.Married = false;
    Emp.HOH = true;
    EXPECT_DOUBLE_EQ(StateTaxOn(1000), 3.8);
    // In New Jersey only the table is the married one: the same state record
    // there gives 2,000 at 5 % = 100 / 52 = 1.92, without the married credit.
    State.StateCode = "NJ";
    EXPECT_DOUBLE_EQ(StateTaxOn(1000), 1.9);
}

TEST_F(StateCityTax, ExemptionsAndTheAdditionalAmount) {
    struct {
        const char* what;
        double wages;
        bool stateExempt, withExempt;
        double credit, expected;
    } cases[] = {
        // 5,200 / 52 + 15
        {"additional amount", 1000, false, false, 0, 115.0},
        {"no withholding still takes the additional amount", 1000, false, true, 0, 15.0},
        {"exempt wages take nothing", 1000, true, false, 0, 0},
        {"no wages take nothing", 0, false, false, 0, 0},
        {"negative wages take nothing", -100, false, true, 0, 0},
        // credits beyond the tax do not eat into the amount the employee asked for
        {"unused credits", 1000, false, false, 10000, 15.0},
    };
    for (const auto& c : cases) {
        FlatState("AZ", 10);
        State.TaxCredit1 = c.credit;
        Emp.StAddTax = 15;
        Emp.StateExempt = c.stateExempt;
        Emp.StWithExempt = c.withExempt;
        EXPECT_DOUBLE_EQ(StateTaxOn(c.wages), c.expected) << c.what;
    }
}

TEST_F(StateCityTax, FederalTaxSubtractedWithTheMissouriAndOregonCaps) {
    struct {
        const char* code;
        double expected;
    } cases[] = {
        // 6,000 a month = 72,000; federal 750.00 x 12 = 9,000
        // at 4 %: (72,000 - 9,000) = 63,000 -> 2,520.00 / 12 = 210.00
        {"AL", 210.0},
        // Missouri subtracts at most 5,000: 67,000 -> 2,680 / 12 = 223.33
        {"MO", 223.3},
        // Oregon at most 8,500 in 2025: 63,500 -> 2,540 / 12 = 211.67
        {"OR", 211.7},
    };
    for (const auto& c : cases) {
        FlatState(c.code, 4);
        State.MinusFedTax = true;
        Emp.Frequency = 4;
        Cur(tdFederalTax) = 750.00;
        EXPECT_DOUBLE_EQ(StateTaxOn(6000), c.expected) << c.code;
    }
    // Without the flag nothing is subtracted: 2,880 / 12.
    FlatState("MO", 4);
    Emp.Frequency = 4;
    Cur(tdFederalTax) = 583.33;
    EXPECT_DOUBLE_EQ(StateTaxOn(6000), 240.0);
}

TEST_F(StateCityTax, ConnecticutExemptionAndCredit) {
    struct {
        const char* what;
        bool married;
        double monthly, expected;
    } cases[] = {
        // 2,041.67 x 12 = 24,500.04, 24,500 in dollars: exemption 12,000 - 1,000 = 11,000;
        // 5 % of 13,500.04 = 675.00 x 0.85 = 573.75 / 12 = 47.81
        {"single, 24,500", false, 2041.67, 47.8},
        // married: exemption 19,000; 5 % of 5,500.04 = 275.00 x 0.30 = 82.50 / 12 = 6.88
        {"married, 24,500", true, 2041.67, 6.9},
        // 60,000: no exemption, factor 1; 3,000 / 12
        {"single, 60,000", false, 5000, 250.0},
        // 12,000 a year: 12,000 exemption, and a factor of 0 besides
        {"single, 12,000", false, 1000, 0},
    };
    for (const auto& c : cases) {
        FlatState("CT", 5);
        State.MinStdDeduct1 = State.MinStdDeduct2 = 5000; // replaced by the exemption
        Emp.Frequency = 4;
        Emp.Married = c.married;
        EXPECT_DOUBLE_EQ(StateTaxOn(c.monthly), c.expected) << c.what;
    }
}

TEST(Connecticut, ExemptionByAnnualWages) {
    struct {
        int wages;
        bool married;
        double expected;
    } cases[] = {
        {24000, false, 12000}, {24001, false, 11000}, {25000, false, 11000}, {25001, false, 10000},
        {35000, false, 1000},  {35001, false, 0},     {38000, true, 19000},  {38500, true, 18000},
        {56000, true, 1000},   {56001, true, 0},      {0, true, 19000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnecticutExemption(c.wages, c.married), c.expected)
            << c.wages << (c.married ? " married" : " single");
}

TEST(Connecticut, CreditFactorByAnnualWages) {
    struct {
        int wages;
        bool married;
        double expected;
    } cases[] = {
        {12000, false, 0},    {12001, false, 0.25}, {15000, false, 0.25}, {15001, false, 0.30},
        {20000, false, 0.65}, {21501, false, 0.85}, {25000, false, 0.85}, {25001, false, 0.86},
        {27001, false, 0.90}, {48000, false, 0.90}, {52500, false, 0.99}, {52501, false, 1},
        {19000, true, 0},     {19001, true, 0.25},  {24500, true, 0.30},  {34000, true, 0.65},
        {35501, true, 0.85},  {44001, true, 0.86},  {74000, true, 0.90},  {78500, true, 0.99},
        {78501, true, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnecticutCreditFactor(c.wages, c.married), c.expected)
            << c.wages << (c.married ? " married" : " single");
}

TEST_F(StateCityTax, NoIncomeTaxStateWithBracketsTakesNothing) {
    FlatState("TX", 10);
    Emp.RegularRate = 25;
    Emp.RegularTime = 40;
    ComputeTaxableWages(In());
    ComputeStateTax(In());
    EXPECT_EQ(Cur(tdStateEarning), 0);
    EXPECT_EQ(Cur(tdStateTax), 0);
}

class CityTax : public Fixture {
protected:
    CityTax() {
        TCityRec::InitNew(City);
        City.CityName = "METRO";
        City.S_ButNotOver[1] = City.M_ButNotOver[1] = kOpen;
        City.S_TaxRate[1] = 1;
        City.M_TaxRate[1] = 2;
        City.WithValue = 500;
        City.StdDeductPct1 = 5;
        City.MaxStdDeduct1 = 2000;
        Emp.CityName = "METRO";
        Emp.CityNum = 2;
        Emp.CityWithAllow = 2;
        Emp.CityAddTax = 1;
    }
    double CityTaxOn(double wages) {
        Cur(tdCityEarnings) = wages;
        ComputeCityTax(In());
        return Cur(tdCityTax);
    }
};

TEST_F(CityTax, CityWithholding) {
    // 52,000 - 2 x 500 - 5 % (2,600, cut to 2,000) = 49,000 at 1 % = 490 / 52 = 9.42,
    // to tenths, + 1
    EXPECT_DOUBLE_EQ(CityTaxOn(1000), 10.4);
    // married: no standard deduction; 51,000 at 2 % - 2 x 26 = 968 / 52 = 18.62 + 1
    Emp.Married = true;
    City.TaxCreditPer2 = 26;
    EXPECT_DOUBLE_EQ(CityTaxOn(1000), 19.6);
    // credits beyond the tax leave the additional amount
    City.TaxCredit2 = 5000;
    EXPECT_DOUBLE_EQ(CityTaxOn(1000), 1.0);
    // no city wages, no city tax
    EXPECT_DOUBLE_EQ(CityTaxOn(0), 0);
}

TEST_F(CityTax, TheNoneCityTakesNothing) {
    Emp.CityNum = 1;
    EXPECT_EQ(CityTaxOn(1000), 0);
    EXPECT_EQ(Cur(tdCityEarnings), 0);
}

} // namespace
