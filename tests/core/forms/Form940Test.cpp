#include "core/forms/Form940.h"
#include "core/forms/Form940Print.h"
#include "core/forms/ProblemFields.h"
#include "core/util/States.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Form940;

std::unique_ptr<TCompanyRec> Company() {
    auto c = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*c);
    return c;
}

TEmployeeRec Employee() {
    TEmployeeRec e{};
    TEmployeeRec::InitNew(e);
    return e;
}

} // namespace

// Each employee's year as the payroll leaves it, and what it adds to the
// form: payments once, exempt payments, and the excess over the wage base,
// so that line 7 is the FUTA wages posted.
TEST(Form940, EachEmployeesYearOnLinesThreeToSeven) {
    const struct {
        const char* What;
        double Federal, Pension, NonQual, Cafe, Fringe, Futa;
        bool Exempt;
        TCents Line3, Line4, Line5;
        bool Box4c, Box4e;
    } cases[] = {
        // 401(k) deferrals are FUTA wages: paid once, never exempt.
        {"30,000 + 2,000 deferred, 7,000 FUTA", 30000, 2000, 0, 0, 0, 7000, false, 3200000, 0,
         2500000, false, false},
        // The nonqualified plan is already inside the federal earnings.
        {"nonqualified plan counted once", 20000, 1500, 1500, 0, 0, 7000, false, 2000000, 0,
         1300000, false, false},
        {"FUTA-exempt employee", 10000, 0, 0, 0, 0, 0, true, 1000000, 1000000, 0, false, true},
        {"below the wage base with a cafeteria plan", 4000, 0, 0, 500, 0, 4000, false, 450000,
         50000, 0, false, true},
        {"fringe benefits are exempt", 9000, 0, 0, 0, 1000, 7000, false, 900000, 100000, 100000,
         false, false},
    };
    for (const auto& k : cases) {
        TEmployeeRec e = Employee();
        e.ToDate(tdFedEarnings, iYtd) = k.Federal;
        e.ToDate(tdPensionPlans, iYtd) = k.Pension;
        e.ToDate(tdNonQualPlan, iYtd) = k.NonQual;
        e.ToDate(tdCafePlan, iYtd) = k.Cafe;
        e.ToDate(tdFringeBen, iYtd) = k.Fringe;
        e.ToDate(tdFUTAEarnings, iYtd) = k.Futa;
        e.FUTAExempt = k.Exempt;
        TYearSums sums;
        sums.Add(e);
        auto c = Company();
        Compute(*c, sums);
        EXPECT_EQ(Amount(*c, Line3), k.Line3) << k.What;
        EXPECT_EQ(Amount(*c, Line4), k.Line4) << k.What;
        EXPECT_EQ(Amount(*c, Line5), k.Line5) << k.What;
        EXPECT_EQ(Amount(*c, Line7), ToCents(k.Futa)) << k.What << ": line 7 is the FUTA wages";
        EXPECT_EQ(bool(c->F940Exempt[3]), k.Box4c) << k.What;
        EXPECT_EQ(bool(c->F940Exempt[5]), k.Box4e) << k.What;
    }
}

TEST(Form940, ScheduleAListsTheFormsStatesInItsOrder) {
    const QStringList& states = ScheduleAStates();
    ASSERT_EQ(states.size(), 53);
    EXPECT_EQ(ScheduleAIndex("AK"), 1);
    EXPECT_EQ(ScheduleAIndex("ca"), 5);
    EXPECT_EQ(ScheduleAIndex("WY"), 51);
    EXPECT_EQ(ScheduleAIndex("PR"), 52);
    EXPECT_EQ(ScheduleAIndex("VI"), 53);
    EXPECT_EQ(ScheduleAIndex("GU"), 0) << "Guam files no Schedule A";
    for (const QString& code : StateCodes()) {
        if (code == "GU") continue;
        EXPECT_GT(ScheduleAIndex(code), 0) << code.toStdString();
    }
    // 2025 credit reductions: California 1.2 %, the Virgin Islands 4.5 %.
    EXPECT_DOUBLE_EQ(CreditReductionRate("CA"), 0.012);
    EXPECT_DOUBLE_EQ(CreditReductionRate("VI"), 0.045);
    for (const char* none : {"NY", "CT", "NJ"})
        EXPECT_EQ(CreditReductionRate(none), 0) << none;
}

TEST(Form940, LinesFromTheYearsPaymentsAndTheCreditReduction) {
    // One employee past the wage base, one with a cafeteria plan below it.
    TEmployeeRec a{}, b{};
    TEmployeeRec::InitNew(a);
    TEmployeeRec::InitNew(b);
    a.ToDate(tdFedEarnings, iYtd) = 10000;
    a.ToDate(tdFUTAEarnings, iYtd) = 7000;
    a.ToDate(tdFUTALib, iYtd) = 42;
    b.ToDate(tdFedEarnings, iYtd) = 5000;
    b.ToDate(tdCafePlan, iYtd) = 1000;
    b.ToDate(tdFUTAEarnings, iYtd) = 5000;
    b.ToDate(tdFUTALib, iYtd) = 30;
    TYearSums sums;
    sums.Add(a);
    sums.Add(b);
    auto c = Company();
    c->F940SchAChk[2] = true; // wages paid in a credit reduction state
    c->F940StateCode = "CA";
    c->F940States[ScheduleAIndex("CA")] = true;
    c->F940CRWages[ScheduleAIndex("CA")] = 7000;
    Compute(*c, sums);
    const struct {
        TAmount Line;
        TCents Cents;
    } lines[] = {{Line3, 1600000}, {Line4, 100000},  {Line5, 300000},
                 {Line6, 400000},  {Line7, 1200000}, {Line8, 7200},
                 {Line9, 0},       {Line11, 8400},   {Line12, 15600}};
    for (const auto& l : lines)
        EXPECT_EQ(Amount(*c, l.Line), l.Cents) << "amount " << l.Line;
    EXPECT_TRUE(c->F940Exempt[5]) << "a cafeteria plan is an other exempt payment";
    EXPECT_FALSE(c->F940Exempt[1]);
    EXPECT_DOUBLE_EQ(c->F940CRRate[ScheduleAIndex("CA")], 0.012);
    EXPECT_DOUBLE_EQ(c->F940CRAmount[ScheduleAIndex("CA")], 84.00);
    EXPECT_DOUBLE_EQ(c->F940TCRAmount, 84.00);

    // All wages excluded from state unemployment tax: line 9 at 5.4 %.
    c->F940NoWages = true;
    Recalculate(*c);
    EXPECT_EQ(Amount(*c, Line9), 64800);
    EXPECT_EQ(Amount(*c, Line12), 7200 + 64800 + 8400);
}

TEST(Form940, ProblemsComeInTheWindowsOrder) {
    auto c = Company();
    SetAmount(*c, Line8, 4200);
    SetAmount(*c, Line16a, 4200);
    Recalculate(*c);
    EXPECT_EQ(Amount(*c, Line17), 4200);
    EXPECT_EQ(ProblemFields(Validate(*c)), std::vector<std::string>{"F940StateCode"});

    c->F940StateCode = "NJ";
    c->F940SchAChk[1] = true;
    c->F940States[ScheduleAIndex("NJ")] = true;
    SetAmount(*c, Line10, 100);
    c->F940NoWages = true;
    SetAmount(*c, Line7, 100000);
    SetAmount(*c, Line13, 20000);
    Recalculate(*c);
    const std::vector<TFormProblem> problems = Validate(*c);
    EXPECT_EQ(ProblemFields(problems),
              (std::vector<std::string>{"F940SchAChk1", "F940States1", "F940Amount8",
                                        "F940OverPay1", "F940Amount10"}));
    EXPECT_EQ(problems[1].Message.toStdString(),
              "When the multi-state employer box has been checked,~you must also check at least "
              "2 states on Schedule A.");
}

TEST(Form940, LineNineExcludesLineTenAndTheQuarterLinesPrintAboveFiveHundred) {
    auto c = Company();
    c->F940StateCode = "NJ";
    c->F940NoWages = true;
    SetAmount(*c, Line7, 10000000);
    Recalculate(*c);
    EXPECT_EQ(Amount(*c, Line9), 540000);
    SetAmount(*c, Line10, 1);
    Recalculate(*c);
    EXPECT_EQ(ProblemFields(Validate(*c)),
              (std::vector<std::string>{"F940Amount8", "F940Amount10"}));

    // Lines 16 and 17 print only for a year whose tax is more than $500.
    for (const TCents line12 : {TCents(50000), TCents(50001)}) {
        auto d = Company();
        d->F940StateCode = "NJ";
        SetAmount(*d, Line8, line12);
        SetAmount(*d, Line16a, line12);
        SetAmount(*d, Line13, line12);
        Recalculate(*d);
        EXPECT_TRUE(Validate(*d).empty());
        const std::vector<TFormPage> pages = Form940Print::Pages(*d, {});
        ASSERT_EQ(pages.size(), 2u) << "no balance, no voucher, one state: no Schedule A";
        EXPECT_EQ(pages[1].Params.contains("F940Amount14"), line12 > 50000) << line12;
        EXPECT_EQ(pages[1].Params.contains("F940Amount18"), line12 > 50000) << line12;
    }
}

TEST(Form940Print, VoucherAndScheduleAFollowTheReturn) {
    auto c = Company();
    c->Name = "Acme Tools";
    c->FederalID = "12-3456789";
    c->F940SchAChk[1] = c->F940SchAChk[2] = true;
    c->F940States[ScheduleAIndex("CA")] = c->F940States[ScheduleAIndex("NJ")] = true;
    c->F940CRWages[ScheduleAIndex("CA")] = 14000;
    TYearSums sums;
    sums.Payments = 2100000;
    sums.FutaTax = 12600;
    Compute(*c, sums);
    EXPECT_EQ(Amount(*c, Line11), 16800) << "14,000.00 x 1.2 %";
    EXPECT_EQ(Amount(*c, Line14), 12600 + 16800);
    EXPECT_EQ(ProblemFields(Validate(*c)), std::vector<std::string>{"F940Amount10"})
        << "lines 16 are still empty";
    const std::vector<TFormPage> pages = Form940Print::Pages(*c, {});
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].Params.value("F940Amount9"), "168.00");
    EXPECT_EQ(pages[2].Template, "Form940V");
    EXPECT_EQ(pages[2].Params.value("F940VBalDue1"), "294");
    EXPECT_EQ(pages[2].Params.value("F940VBalDue2"), "00");
    const TFormPage& a = pages[3];
    EXPECT_EQ(a.Template, "ScheduleA");
    EXPECT_EQ(a.Params.value("F940States5"), "X");
    EXPECT_EQ(a.Params.value("F940CRWages5"), "14000.00");
    EXPECT_EQ(a.Params.value("F940CRRate5"), "x 0.012");
    EXPECT_EQ(a.Params.value("F940CRAmount5"), "168.00");
    EXPECT_EQ(a.Params.value("F940States" + QString::number(ScheduleAIndex("NJ"))), "X");
    EXPECT_FALSE(a.Params.contains("F940CRRate" + QString::number(ScheduleAIndex("NJ"))));
    EXPECT_EQ(a.Params.value("F940TCRAmount"), "168.00");
}
