#include "core/payroll/PostingFixture.h"

#include "core/forms/Form941.h"
#include "core/forms/Form941Print.h"
#include "core/forms/ProblemFields.h"
#include "core/forms/ScheduleB.h"
#include "core/payroll/Posting.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/ReportData.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Numbers.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A company record with the quarter's liability on one day and the line
// amounts of a return opened on `sums`.
std::unique_ptr<TCompanyRec> Opened(const TPayrollSums& sums, bool semiweekly = false,
                                    bool priorUnder2500 = false) {
    auto c = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*c);
    c->CurrentQuarter = 1;
    c->DepositStat = semiweekly;
    c->TaxLibDay(1, 17) = ToDollars(sums.Liability());
    ScheduleB::Total(*c);
    Form941::Compute(*c, sums);
    Form941::SetDepositBoxes(*c, priorUnder2500);
    return c;
}

TCents Line(const TCompanyRec& c, Form941::TAmount line) {
    return Form941::Amount(c, line);
}

// A pay period's taxes to the cent, as the engine leaves them.
void PayCents(TEmployeeRec& e, double wages) {
    PostingFixture::Pay(e, wages);
    for (TToDateItem item :
         {tdFICATax, tdFICALib, tdMedicareTax, tdMedicareLib, tdFederalTax, tdStateTax, tdFUTALib})
        e.ToDate(item, iCur) = RoundDec(e.ToDate(item, iCur), 2);
    for (TToDateItem item : {tdFedEarnings, tdFICAEarnings, tdMedEarnings})
        e.ToDate(item, iCur) = wages;
}

} // namespace

TEST(Form941, ColumnTwoIsColumnOneAtTheFormsRateAndLineSevenKeepsTheLiability) {
    using namespace Form941;
    // 1,000.05 of wages withheld and matched per paycheck: 62.00 + 62.00 and
    // 14.50 + 14.50, while the form's 12.4 % and 2.9 % give 124.01 and 29.00.
    TPayrollSums s;
    s.EmployeesPaid = 1;
    s.FederalWages = s.SocSecWages = s.MedicareWages = 100005;
    s.FederalTax = 10000;
    s.SocSecTax = 12400;
    s.MedicareTax = 2900;
    const auto c = Opened(s);
    EXPECT_EQ(Line(*c, Line5a2), 12401);
    EXPECT_EQ(Line(*c, Line5c2), 2900);
    EXPECT_EQ(Line(*c, Line5e), 15301);
    EXPECT_EQ(Line(*c, Line7), -1);
    EXPECT_EQ(Line(*c, Line12), s.Liability());
    EXPECT_TRUE(Validate(*c, {}).empty());
}

TEST(Form941, EdgeCasesOfTheReturn) {
    using namespace Form941;
    const struct {
        const char* Case;
        TPayrollSums Sums;
        bool Semiweekly, PriorUnder2500;
        std::vector<std::pair<TAmount, TCents>> Lines;
        int Box16; // 1, 2 or 3
    } cases[] = {
        {"1,000.00 of tips move from 5a to 5b",
         {2, 0, 1000000, 100000, 1000000, 124000, 0, 100000, 1000000, 29000, 0, 0, 0},
         false,
         false,
         {{Line5a1, 900000},
          {Line5a2, 111600},
          {Line5b1, 100000},
          {Line5b2, 12400},
          {Line5c2, 29000},
          {Line7, 0},
          {Line12, 253000}},
         2},
        {"exactly 2,500.00 is a monthly depositor's quarter",
         {1, 0, 2000000, 250000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false,
         false,
         {{Line12, 250000}},
         2},
        {"unless the prior quarter stayed under 2,500.00",
         {1, 0, 2000000, 250000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false,
         true,
         {{Line12, 250000}},
         1},
        {"under 2,500.00",
         {1, 0, 100000, 249999, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false,
         false,
         {{Line12, 249999}},
         1},
        {"a semiweekly depositor",
         {1, 0, 100000, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         true,
         false,
         {{Line12, 10000}},
         3},
        {"third-party sick pay: line 8 takes back the employees' share",
         {1, 1, 500000, 0, 500000, 62000, 31000, 0, 500000, 14500, 7250, 0, 0},
         false,
         false,
         {{Line5a2, 62000}, {Line5c2, 14500}, {Line7, 38250}, {Line8, -38250}, {Line12, 76500}},
         1},
        {"Additional Medicare Tax on 5d",
         {1, 0, 22000000, 0, 0, 0, 0, 0, 22000000, 638000 + 18000, 0, 2000000, 18000},
         false,
         false,
         {{Line5c2, 638000}, {Line5d2, 18000}, {Line5e, 656000}, {Line7, 0}, {Line12, 656000}},
         2},
    };
    for (const auto& k : cases) {
        const auto c = Opened(k.Sums, k.Semiweekly, k.PriorUnder2500);
        for (const auto& [line, cents] : k.Lines)
            EXPECT_EQ(Line(*c, line), cents) << k.Case << ", amount " << int(line);
        EXPECT_EQ(c->F941ChkMark[BoxUnder2500], k.Box16 == 1) << k.Case;
        EXPECT_EQ(c->F941ChkMark[BoxMonthly], k.Box16 == 2) << k.Case;
        EXPECT_EQ(c->F941ChkMark[BoxSemiweekly], k.Box16 == 3) << k.Case;
        EXPECT_EQ(Line(*c, Line12), k.Sums.Liability()) << k.Case;
        EXPECT_TRUE(Validate(*c, {}).empty()) << k.Case;
    }
}

TEST(Form941, EnteredLinesStayAndTheBalanceFollowsThem) {
    using namespace Form941;
    TPayrollSums s;
    s.EmployeesPaid = 1;
    s.FederalWages = s.SocSecWages = s.MedicareWages = 1000000;
    s.FederalTax = 100000;
    s.SocSecTax = 124000;
    s.MedicareTax = 29000;
    auto c = Opened(s);
    SetAmount(*c, Line13, 200000);
    SetAmount(*c, Line9, 1000);
    Compute(*c, s); // opened again: the deposits and the adjustment stay
    EXPECT_EQ(Line(*c, Line13), 200000);
    EXPECT_EQ(Line(*c, Line10), 254000);
    EXPECT_EQ(Line(*c, Line14), 54000);
    EXPECT_EQ(Line(*c, Line15), 0);
    EXPECT_EQ(ProblemFields(Validate(*c, {})), std::vector<std::string>{"F941Amount19"})
        << "line 12 no longer equals the schedule's total";
}

TEST(Form941, ProblemsAreAllReportedInTheWindowsOrder) {
    using namespace Form941;
    auto c = Opened(TPayrollSums{});
    EXPECT_TRUE(QuarterSelectorEnabled(*c));
    SetAmount(*c, Line13, 50); // an overpayment of 0.50 asks for no box
    Recalculate(*c);
    EXPECT_EQ(ProblemFields(Validate(*c, {})), std::vector<std::string>{"CurQtrSelect"});
    EXPECT_TRUE(Validate(*c, {0, 2, false}).empty()) << "the quarter chosen in the selector";

    SetAmount(*c, Line5e, 100);
    SetAmount(*c, Line13, 200); // an overpayment of 1.00 does
    Recalculate(*c);
    c->F941ChkMark[BoxNoWages] = true;
    c->F941ChkMark[BoxClosed] = true;
    c->F941EndDate = "02/30/2025";
    const TFormFigures figures = Figures(*c, {});
    EXPECT_EQ(ProblemFields(figures.Problems),
              (std::vector<std::string>{"CurQtrSelect", "F941ChkMark1", "F941ChkMark2",
                                        "F941Amount19", "F941EndDate"}));
    EXPECT_EQ(figures.Problems[2].Message.toStdString(),
              "Unable to print Form 941.~Line 15 shows an overpayment, however, you have not "
              "checked to have it applied to next return or refunded.");
    c->F941ChkMark[BoxRefund] = true;
    c->F941ChkMark[BoxApplyNext] = true;
    SetAmount(*c, Line13, 0);
    Recalculate(*c);
    EXPECT_FALSE(c->F941ChkMark[BoxRefund] || c->F941ChkMark[BoxApplyNext])
        << "no overpayment clears both boxes";
}

TEST(Form941, TheFirstLineSixteenBoxGivesWayOnlyAboveTheThreshold) {
    using namespace Form941;
    TPayrollSums s;
    s.FederalTax = 300000;
    auto c = Opened(s);
    ToggleUnder2500(*c, true, false);
    EXPECT_TRUE(c->F941ChkMark[BoxUnder2500]);
    EXPECT_FALSE(c->F941ChkMark[BoxMonthly]);
    ToggleUnder2500(*c, false, false);
    EXPECT_TRUE(c->F941ChkMark[BoxMonthly]);
    EXPECT_FALSE(c->F941ChkMark[BoxUnder2500]);

    s.FederalTax = 100000;
    c = Opened(s);
    ToggleUnder2500(*c, false, false);
    EXPECT_TRUE(c->F941ChkMark[BoxUnder2500]) << "under 2,500 the box cannot be cleared";
}

TEST(Form941Print, PagesCarryTheLinesAndTheVoucherSplitsDollarsAndCents) {
    using namespace Form941;
    TPayrollSums s;
    s.EmployeesPaid = 3;
    s.FederalTax = 123456;
    auto c = Opened(s);
    c->Name = "Acme Tools";
    c->FederalID = "12-3456789";
    c->Address = "1 Main St";
    c->SuiteNum = "4";
    c->City = "Trenton";
    c->State = "NJ";
    c->ZipCode = "08601";
    c->CurrentQuarter = 2;
    TFormPrintContext print;
    print.Copy.FilingCopy = false;
    print.Copy.PrintDate = "04/30/2025";
    const std::vector<TFormPage> pages = Form941Print::Pages(*c, {}, print);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].Params.value("EIN1"), "1");
    EXPECT_EQ(pages[0].Params.value("EIN9"), "9");
    EXPECT_EQ(pages[0].Params.value("F941CurQtr2"), "X");
    EXPECT_EQ(pages[0].Params.value("F941Amount2"), "1234.56");
    EXPECT_FALSE(pages[0].Params.contains("F941Amount20")) << "a zero line prints nothing";
    EXPECT_EQ(pages[0].Params.value("FormCopy"), TFormCopyChoice::FileCopyText);
    EXPECT_FALSE(pages[1].Params.contains("SignerName")) << "the file copy is not signed";
    EXPECT_EQ(pages[1].Params.value("Date"), "04/30/2025");
    const TFormPage& voucher = pages[2];
    EXPECT_EQ(voucher.Template, "Form941V");
    EXPECT_EQ(voucher.Params.value("F941VBalDue1"), "1234");
    EXPECT_EQ(voucher.Params.value("F941VBalDue2"), "56");
    EXPECT_EQ(voucher.Params.value("Address"), "1 MAIN ST STE 4");
    const Form941Print::TCircle mark = Form941Print::VoucherQuarterMark(2);
    EXPECT_DOUBLE_EQ(mark.X1, 0.68);
    EXPECT_DOUBLE_EQ(mark.Y1, 9.45);

    SetAmount(*c, Line13, 123457);
    Recalculate(*c);
    EXPECT_EQ(Form941Print::Pages(*c, {}, print).size(), 2u) << "no balance, no voucher";
}

// A posted quarter: the return, the schedule posting kept, the schedule
// summed from the history and the liabilities report agree to the cent.
TEST(Form941, APostedQuarterTiesToTheScheduleAndTheLiabilitiesReport) {
    using namespace PostingFixture;
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    prompt.AnswerYes = true;
    TPromptScope scope(prompt);
    const QString backups = dir.filePath("Backup/");
    QDir().mkpath(backups);
    auto dm = Module(dir.path());
    Build(*dm, dir.filePath("Acme.P25"), {1000.01, 333.33, 0, 2917.17});
    const char* payDates[] = {"01/17/2025", "02/14/2025", "02/14/2025", "03/28/2025"};
    for (const char* payDate : payDates) {
        dm->CompanyRec.PayDate = payDate;
        dm->CompanyRec.PayrollPosted = false;
        dm->RSCompany.PostRec();
        ForEachEmployee(*dm, [&](TEmployeeRec& e) {
            if (e.EmployeeNum == 3) return;
            PayCents(e, RoundDec(777.77 * e.EmployeeNum + 0.03, 2));
            dm->RSEmployee.PostRec();
        });
        ASSERT_TRUE(Posting::PostPayroll(*dm, {backups, {}, {}}).Posted) << payDate;
    }
    auto c = std::make_unique<TCompanyRec>(dm->CompanyRec);
    const Form941::TContext context = Form941::Open(*c, *dm);
    const TFormFigures f = Form941::Figures(*c, context);
    const TLiabilitySchedule posted = LiabilityScheduleOf(dm->CompanyRec);
    const THistoryLiabilities history = HistoryLiabilities(*dm, 1);
    const TReportData data = TReportData::Read(*dm);
    const TTaxLiabilities report = TaxLiabilities(data, {1, dm->CompanyRec.PayPeriodCount, {}});

    EXPECT_EQ(f.Amount("12"), posted.Quarter());
    EXPECT_EQ(f.Amount("16total"), posted.Quarter());
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(history.Schedule().Month(m), posted.Month(m)) << "month " << m;
    EXPECT_EQ(history.Schedule().Day[2][14], posted.Day[2][14]);
    EXPECT_EQ(f.Amount("12"), ToCents(report.Total941));
    EXPECT_EQ(f.Line("1")->Value, 3);
    EXPECT_TRUE(f.Valid()) << f.Problems.front().Message.toStdString();
    EXPECT_TRUE(ScheduleB::Validate(*c).empty());
}
