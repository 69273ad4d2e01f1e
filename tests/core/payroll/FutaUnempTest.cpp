// FUTA (0.6 % of the first 7,000, at most 42.00) and the state unemployment
// and disability taxes of employee and employer, with New Jersey's shipped
// 2025 record: 0.425 % of 43,300 (at most 184.03) and 0.56 % of 165,400
// (at most 926.24).

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

using FutaUnemp = Fixture;

TEST_F(FutaUnemp, FutaUpToTheWageBase) {
    struct {
        const char* what;
        double cur, ytdWages, ytdLib;
        bool exempt;
        double wages, lib;
    } cases[] = {
        {"one period", 1000, 0, 0, false, 1000, 6.00},
        // 1,234.56 x 0.6 % = 7.40736
        {"to cents", 1234.56, 0, 0, false, 1234.56, 7.41},
        // 1,000 left below 7,000: 6.00, the year's 42.00
        {"crossing the base", 2000, 6000, 36.00, false, 1000, 6.00},
        {"crossing the base trues up", 2000, 6000, 35.99, false, 1000, 6.01},
        {"over the base", 1000, 7500, 42.00, false, 0, 0},
        {"over the base corrects the year", 1000, 7500, 41.98, false, 0, 0.02},
        {"exempt", 1000, 0, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        Cur(tdFUTAEarnings) = c.cur;
        Ytd(tdFUTAEarnings) = c.ytdWages;
        Ytd(tdFUTALib) = c.ytdLib;
        Emp.FUTAExempt = c.exempt;
        ComputeFUTA(In());
        EXPECT_DOUBLE_EQ(Cur(tdFUTAEarnings), c.wages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdFUTALib), c.lib) << c.what;
    }
}

struct TEmployeeTaxCase {
    const char* what;
    double cur, ytdWages, ytdTax;
    double wages, tax;
};

TEST_F(FutaUnemp, NewJerseyUnemploymentReachesItsYearlyMaximum) {
    SetWorkState("NJ");
    const TEmployeeTaxCase cases[] = {
        // 1,000 x 0.425 % = 4.25
        {"one period", 1000, 0, 0, 1000, 4.25},
        // 1,000 left below 43,300: 4.25, and 179.78 + 4.25 = 184.03
        {"crossing the base", 2000, 42300, 179.78, 1000, 4.25},
        // 184.03 - 179.70
        {"crossing the base trues up", 2000, 42300, 179.70, 1000, 4.33},
        {"over the base", 1000, 50000, 184.03, 0, 0},
        {"over the base corrects the year", 1000, 50000, 184.00, 0, 0.03},
    };
    for (const auto& c : cases) {
        Cur(tdUnempEarning) = c.cur;
        Ytd(tdUnempEarning) = c.ytdWages;
        Ytd(tdUnempTax) = c.ytdTax;
        ComputeUnempTax(In());
        EXPECT_DOUBLE_EQ(Cur(tdUnempEarning), c.wages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdUnempTax), c.tax) << c.what;
    }
}

TEST_F(FutaUnemp, NewJerseyDisabilityReachesItsYearlyMaximum) {
    SetWorkState("NJ");
    const TEmployeeTaxCase cases[] = {
        // 2,000 x 0.56 % = 11.20
        {"one period", 2000, 0, 0, 2000, 11.20},
        // 3,000 left below 165,400: 16.80, and 909.44 + 16.80 = 926.24
        {"crossing the base", 5000, 162400, 909.44, 3000, 16.80},
        // 926.24 - 909.40
        {"crossing the base trues up", 5000, 162400, 909.40, 3000, 16.84},
        {"over the base corrects the year", 1000, 170000, 926.25, 0, -0.01},
    };
    for (const auto& c : cases) {
        Cur(tdDisbEarnings) = c.cur;
        Ytd(tdDisbEarnings) = c.ytdWages;
        Ytd(tdDisbTax) = c.ytdTax;
        ComputeDisbTax(In());
        EXPECT_DOUBLE_EQ(Cur(tdDisbEarnings), c.wages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdDisbTax), c.tax) << c.what;
    }
}

TEST_F(FutaUnemp, OtherStatesTrueUpToTheirRateTimesTheirBase) {
    SetWorkState("CA");
    State.UnempTaxRate = 1.2;
    State.UnempMaxWage = 10000;
    // 500 left below 10,000: 6.00; the year's maximum is 120.00, so 120.00 - 113.90
    Cur(tdUnempEarning) = 1000;
    Ytd(tdUnempEarning) = 9500;
    Ytd(tdUnempTax) = 113.90;
    ComputeUnempTax(In());
    EXPECT_DOUBLE_EQ(Cur(tdUnempEarning), 500);
    EXPECT_DOUBLE_EQ(Cur(tdUnempTax), 6.10);
}

TEST_F(FutaUnemp, NoRateAndNoWageBaseTakeNothing) {
    // Florida's shipped record has neither; nor has a New Jersey record
    // whose figures were not entered, whose fixed maximum must not be charged.
    for (const char* code : {"FL", "NJ"}) {
        SetWorkState(code);
        State.UnempTaxRate = State.UnempMaxWage = State.DisbTaxRate = State.DisbMaxWage = 0;
        for (double ytdTax : {0.0, 12.34}) {
            Cur(tdUnempEarning) = Cur(tdDisbEarnings) = 1000;
            Ytd(tdUnempEarning) = Ytd(tdDisbEarnings) = 20000;
            Ytd(tdUnempTax) = Ytd(tdDisbTax) = ytdTax;
            ComputeUnempTax(In());
            ComputeDisbTax(In());
            EXPECT_EQ(Cur(tdUnempTax), 0) << code << " " << ytdTax;
            EXPECT_EQ(Cur(tdDisbTax), 0) << code << " " << ytdTax;
        }
    }
}

TEST_F(FutaUnemp, ExemptEmployeesPayNoStateUnemploymentOrDisability) {
    SetWorkState("NJ");
    Emp.UnempExempt = Emp.DisbExempt = true;
    Cur(tdUnempEarning) = Cur(tdDisbEarnings) = Cur(tdUICompWages) = Cur(tdDICompWages) = 1000;
    const int nj = StateNum("NJ");
    Company.UnempTaxRate[nj] = 2.8;
    Company.UnempMaxWage[nj] = 43300;
    ComputeUnempTax(In());
    ComputeDisbTax(In());
    ComputeUnempLib(In());
    for (int item :
         {tdUnempEarning, tdUnempTax, tdDisbEarnings, tdDisbTax, tdUICompWages, tdUnempLib})
        EXPECT_EQ(Cur(item), 0) << ToDateItemName(item);
}

TEST_F(FutaUnemp, EmployerRatesComeFromTheCompanyByTheWorkStateCode) {
    const int nj = StateNum("NJ");
    Company.UnempTaxRate[nj] = 2.8;
    Company.UnempMaxWage[nj] = 43300;
    Company.DisbTaxRate[nj] = 0.5;
    Company.DisbMaxWage[nj] = 43300;
    struct {
        const char* what;
        const char* code;
        double cur, ytd;
        double wages, unempLib, disbLib;
    } cases[] = {
        // 1,000 x 2.8 % and x 0.5 %
        {"one period", "NJ", 1000, 0, 1000, 28.00, 5.00},
        {"code in lower case", "nj", 1000, 0, 1000, 28.00, 5.00},
        // 1,000 left below 43,300
        {"crossing the base", "NJ", 2000, 42300, 1000, 28.00, 5.00},
        {"over the base, no true-up", "NJ", 2000, 50000, 0, 0, 0},
        {"a state without rates", "NY", 1000, 0, 0, 0, 0},
        {"a code outside the table", "ZZ", 1000, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Emp.WorkState = c.code;
        Emp.WorkStateNum = nj; // the code decides, not the number
        Cur(tdUICompWages) = Cur(tdDICompWages) = c.cur;
        Ytd(tdUICompWages) = Ytd(tdDICompWages) = c.ytd;
        Ytd(tdUnempLib) = Ytd(tdDisbLib) = 99.99;
        ComputeUnempLib(In());
        ComputeDisbLib(In());
        EXPECT_DOUBLE_EQ(Cur(tdUICompWages), c.wages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdDICompWages), c.wages) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdUnempLib), c.unempLib) << c.what;
        EXPECT_DOUBLE_EQ(Cur(tdDisbLib), c.disbLib) << c.what;
    }
}

} // namespace
