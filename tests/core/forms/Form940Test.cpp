#include "core/forms/Form940.h"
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

} // namespace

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
