// Whole computations of one employee: the passes, the user-item rounds,
// the totals, and the program-wide records of the data module.

#include "CalcTestSupport.h"
#include "core/data/EmployeeRules.h"
#include "core/payroll/CalcSupport.h"
#include "core/payroll/TableCache.h"
#include "core/storage/DataModule.h"
#include "core/util/Numbers.h"
#include "core/util/Prompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <utility>

namespace {

using namespace CalcTest;

class CalcEngine : public Fixture {
protected:
    // 25.00 x 40 hours a week in New Jersey, a 2025 Form W-4, single, one
    // state allowance; the employer pays 2.8 % and 0.5 % on 43,300.
    CalcEngine() {
        SetWorkState("NJ");
        Emp.RegularRate = 25;
        Emp.RegularTime = 40;
        Emp.FW4Process = true;
        Emp.StWithAllow = 1;
        const int nj = StateNum("NJ");
        Company.UnempTaxRate[nj] = 2.8;
        Company.UnempMaxWage[nj] = 43300;
        Company.DisbTaxRate[nj] = 0.5;
        Company.DisbMaxWage[nj] = 43300;
    }
};

TEST_F(CalcEngine, AWeeklyNewJerseyPaycheck) {
    CalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1000);
    EXPECT_DOUBLE_EQ(Cur(tdFederalTax), 81);     // 43,400 a year: 4,201.50 / 52
    EXPECT_DOUBLE_EQ(Cur(tdFICATax), 62.00);     // 6.2 %
    EXPECT_DOUBLE_EQ(Cur(tdMedicareTax), 14.50); // 1.45 %
    EXPECT_DOUBLE_EQ(Cur(tdStateTax), 28.2);     // 51,000: 795 + 6.1 % of 11,000 = 1,466 / 52
    EXPECT_DOUBLE_EQ(Cur(tdUnempTax), 4.25);     // 0.425 %
    EXPECT_DOUBLE_EQ(Cur(tdDisbTax), 5.60);      // 0.56 %
    EXPECT_DOUBLE_EQ(Cur(tdCityTax), 0);
    // 62 + 81 + 14.50 + 28.20 + 4.25 + 5.60
    EXPECT_DOUBLE_EQ(Cur(tdTotalDeduct), 195.55);
    EXPECT_DOUBLE_EQ(Cur(tdNetPay), 804.45);
    EXPECT_DOUBLE_EQ(Cur(tdFUTALib), 6.00);
    EXPECT_DOUBLE_EQ(Cur(tdUnempLib), 28.00);
    EXPECT_DOUBLE_EQ(Cur(tdDisbLib), 5.00);
    // 62 + 14.50 + 6 + 28 + 5
    EXPECT_DOUBLE_EQ(Cur(tdTotalLib), 115.50);
}

TEST_F(CalcEngine, TipsTheCompanyDoesNotPayAreTaxedButNotPaid) {
    Cur(tdTips) = 100;
    Company.IncludeTips = false;
    RecalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdFICAEarnings), 1100);
    EXPECT_DOUBLE_EQ(Cur(tdFICATax), 68.20);
    EXPECT_DOUBLE_EQ(Cur(tdUnempEarning), 1100);
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1000);
    EXPECT_DOUBLE_EQ(Cur(tdNetPay), 1000 - Cur(tdTotalDeduct));

    Company.IncludeTips = true;
    RecalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1100);
    EXPECT_DOUBLE_EQ(Cur(tdFICATax), 68.20);
}

TEST_F(CalcEngine, NoHoursNoPayNoTaxes) {
    Emp.RegularTime = 0;
    Emp.FedAddTax = 20;
    Emp.StAddTax = 10;
    Emp.CityNum = 2;
    Emp.CityAddTax = 5;
    City.WithValue = 1; // any city but "NONE"
    CalculateEmployee(In());
    for (int item = tdWages; item <= tdDICompWages; ++item)
        EXPECT_EQ(Cur(item), 0) << ToDateItemName(item);
}

TEST_F(CalcEngine, EarningsFiguredOnGrossPaySettleWithoutCountingThemselves) {
    // 10 % of gross pay less the item itself: 100.00 on 1,000 of wages. Counting
    // itself it would creep up round by round towards 111.11.
    Company.UserEarnings[1] = "Commission";
    Emp.UserItemMethod[1] = 2;
    Emp.UserItemRate[1] = 10;
    CalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdUserPay1), 100.00);
    EXPECT_DOUBLE_EQ(Cur(tdGrossWages), 1100);
    // 1,100 x 6.2 %
    EXPECT_DOUBLE_EQ(Cur(tdFICATax), 68.20);
}

TEST_F(CalcEngine, ADeductionFiguredOnNetPayUsesTheNetPayBeforeIt) {
    // 804.45 of net pay as in the paycheck above; 20 % of it before the
    // deduction itself, which changes no tax. Leaving the item out of the base
    // would shrink it round by round.
    Emp.UserItemMethod[6] = 5;
    Emp.UserItemRate[6] = 20;
    CalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdUserDeduct1), 160.89);
    EXPECT_DOUBLE_EQ(Cur(tdNetPay), 643.56);
}

TEST_F(CalcEngine, AutomaticRunAppliesRecurringAmountsManualEntryKeepsTypedOnes) {
    Emp.RHealthIns = 45;
    Cur(tdHealthIns) = 12; // typed on the manual entry screen
    RecalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdHealthIns), 12);
    EXPECT_DOUBLE_EQ(Cur(tdNetPay), 804.45 - 12);
    CalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdHealthIns), 45);
    EXPECT_DOUBLE_EQ(Cur(tdNetPay), 804.45 - 45);
}

TEST_F(CalcEngine, DeferralsAreCentsAndPostingReAddsTheSameNetPay) {
    Emp.Plan401kPct = 3.3333; // 33.333 of 1,000
    Emp.Plan403bPct = 2.7777; // 27.777
    Emp.RNonQualPlan = 12.50;
    CalculateEmployee(In());
    EXPECT_DOUBLE_EQ(Cur(tdPlan401k), 33.33);
    EXPECT_DOUBLE_EQ(Cur(tdPlan403b), 27.78);
    EXPECT_DOUBLE_EQ(Cur(tdPensionPlans), 73.61);
    // The nonqualified plan is withheld but lowers no wages: 1,000 - 61.11.
    EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 938.89);
    EXPECT_DOUBLE_EQ(Cur(tdNetPay), RoundDec(Cur(tdNetPay), 2));
    // Posting re-adds the totals from their parts: the check's net pay stands.
    auto posted = std::make_unique<TEmployeeRec>(Emp);
    EmployeeRules::RecalcToDateTotals(*posted, iCur, Company.IncludeTips);
    for (int item : {tdGrossWages, tdPensionPlans, tdTotalDeduct, tdNetPay})
        EXPECT_DOUBLE_EQ(posted->ToDate(item, iCur), Cur(item)) << ToDateItemName(item);
}

TEST_F(CalcEngine, ARecalculationGivesTheSameResult) {
    Emp.Plan401kPct = 6;
    Emp.DateOfBirth = "07/04/1975";
    Cur(tdTips) = 35;
    Emp.UserItemMethod[7] = 2;
    Emp.UserItemRate[7] = 1.5;
    CalculateEmployee(In());
    const TEmployeeRec first = Emp;
    CalculateEmployee(In());
    EXPECT_EQ(std::memcmp(&first, &Emp, sizeof first), 0);
}

TEST_F(CalcEngine, TheEmployeesOwnTablesAreFetchedForEveryPass) {
    TStateRec other = States.at(StateNum("NY") - 1);
    other.StateCode = "NY";
    other.Allow401k = false;
    std::vector<int> stateNums, cityNums;
    TCalcLookup lookup{[&](int n) -> const TStateRec& {
                           stateNums.push_back(n);
                           return n == Emp.WorkStateNum ? State : other;
                       },
                       [&](int n) -> const TCityRec& {
                           cityNums.push_back(n);
                           return City;
                       }};
    Emp.Plan401kPct = 10;
    CalculateEmployee(Emp, Company, Federal, lookup);
    // six passes: one, then five rounds of user items and a pass
    EXPECT_EQ(stateNums, std::vector<int>(6, StateNum("NJ")));
    EXPECT_EQ(cityNums, std::vector<int>(6, 1));
    // New Jersey's record allows the 401(k) reduction, the other one would
    // add it back: 46,800 - 1,000 = 45,800; 795 + 6.1 % of 5,800 = 1,148.80 / 52
    EXPECT_DOUBLE_EQ(Cur(tdFedEarnings), 900);
    EXPECT_DOUBLE_EQ(Cur(tdStateEarning), 900);
    EXPECT_DOUBLE_EQ(Cur(tdStateTax), 22.1);
}

TEST_F(CalcEngine, DataModuleMakesTheEmployeesOwnRecordsCurrent) {
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    for (const char* name : {"SALVORA.ST", "SALVORA.CIT"})
        ASSERT_TRUE(QFile::copy(ProgramFile(name), dir.filePath(name)));
    auto dm = std::make_unique<TDataModule>();
    dm->SetTableFiles(dir.filePath("SALVORA.ST"), dir.filePath("SALVORA.CIT"));
    ASSERT_TRUE(dm->NewClientFile(dir.filePath("Acme Co.P25")));
    dm->FederalRec = Federal;
    dm->CompanyRec.UnempTaxRate = Company.UnempTaxRate;
    dm->CompanyRec.UnempMaxWage = Company.UnempMaxWage;
    std::memcpy(static_cast<void*>(&dm->EmployeeRec), &Emp, sizeof Emp);
    // Left current by another window: a state that would tax everything at 50 %.
    TStateRec::InitNew(dm->StateRec);
    dm->StateRec.StateCode = "NY";
    dm->StateRec.S_ButNotOver[1] = 999999999999.0;
    dm->StateRec.S_TaxRate[1] = 50;
    dm->StateRec.UnempTaxRate = 50;
    dm->StateRec.UnempMaxWage = 999999;

    CalculateEmployee(*dm);
    EXPECT_EQ(dm->StateRec.StateCode.Str(), "NJ");
    EXPECT_EQ(dm->CityRec.CityName.Str(), "NONE");
    const TEmployeeRec& e = dm->EmployeeRec;
    EXPECT_DOUBLE_EQ(e.ToDate(tdStateTax, iCur), 28.2);
    EXPECT_DOUBLE_EQ(e.ToDate(tdUnempTax, iCur), 4.25);
    EXPECT_DOUBLE_EQ(e.ToDate(tdUnempLib, iCur), 28.00);
    EXPECT_DOUBLE_EQ(e.ToDate(tdNetPay, iCur), 804.45);

    // A state or city number outside the file applies no stale table, and
    // reading the tables every client shares never writes them.
    const auto bytes = [&dir](const char* name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray states = bytes("SALVORA.ST"), cities = bytes("SALVORA.CIT");
    const std::pair<int, int> numbers[] = {{99, 1}, {0, 0}, {StateNum("NJ"), 40}};
    // A run over many employees reads each table once and gives the same.
    TTableCache tables(*dm);
    auto cached = std::make_unique<TEmployeeRec>();
    for (const auto& [stateNum, cityNum] : numbers) {
        dm->EmployeeRec.WorkStateNum = stateNum;
        dm->EmployeeRec.CityNum = cityNum;
        std::memcpy(static_cast<void*>(cached.get()), &dm->EmployeeRec, sizeof e);
        RecalculateEmployee(*cached, dm->CompanyRec, dm->FederalRec, tables.Lookup());
        RecalculateEmployee(*dm);
        EXPECT_EQ(std::memcmp(cached.get(), &e, sizeof e), 0) << stateNum << "/" << cityNum;
        if (stateNum != StateNum("NJ")) {
            EXPECT_EQ(e.ToDate(tdStateTax, iCur), 0);
            EXPECT_EQ(e.ToDate(tdUnempTax, iCur), 0);
        }
    }
    EXPECT_EQ(dm->StateRec.StateCode.Str(), "NJ") << "the current record stays the file's";
    dm->CloseClientFile();
    EXPECT_EQ(bytes("SALVORA.ST"), states);
    EXPECT_EQ(bytes("SALVORA.CIT"), cities);
}

TEST(CalcRounding, SameAsTheProgramsRounding) {
    // The engine's own rounding must agree with RoundDec everywhere, halves
    // of the decimal expansion, the nine-decimal edges below and above them
    // and binary neighbours of both included.
    std::vector<double> values = {
        0.0,    -0.0,   0.005,  0.015,  0.125,     1.005, 2.675,  80.445,   60.375,
        10.5,   -10.5,  -2.675, 0.05,   0.15,      0.25,  1e-320, 1e11,     987654321.125,
        123.45, 99.995, 1464.5, 14.645, -0.004999, 1e13,  NAN,    INFINITY, -INFINITY};
    std::mt19937_64 rng(2025);
    std::uniform_int_distribution<long long> cents(-100000000, 100000000);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 200000; ++i) {
        const double half = (double(cents(rng)) + 0.5) / 100; // near a half cent
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e300));
        // Where the value taken to nine decimals reaches the half or not.
        for (const double off : {-5e-10, 5e-10})
            for (const double near :
                 {half + off, std::nextafter(half + off, 0.0), std::nextafter(half + off, 1e300)})
                values.push_back(near);
        values.push_back(double(cents(rng)) / 1000);
        values.push_back(any(rng));
    }
    for (double x : values) {
        ASSERT_EQ(CalcSupport::RoundCents(x), RoundDec(x, 2)) << x;
        ASSERT_EQ(CalcSupport::RoundTenths(x), RoundDec(x, 1)) << x;
        ASSERT_EQ(CalcSupport::RoundDollars(x), RoundDec(x, 0)) << x;
        const double r = CalcSupport::RoundCents(x);
        if (r == 0) {
            ASSERT_FALSE(std::signbit(r)) << x; // never -0
        }
    }
}

} // namespace
