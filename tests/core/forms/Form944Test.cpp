#include "core/payroll/PostingFixture.h"

#include "core/forms/Form941.h"
#include "core/forms/Form944.h"
#include "core/forms/Form944Print.h"
#include "core/forms/ProblemFields.h"
#include "core/payroll/Posting.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Numbers.h"
#include "core/util/Prompt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Form944;

std::unique_ptr<TCompanyRec> Company() {
    auto c = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*c);
    return c;
}

// A year whose liability all fell in January.
TReturn Opened(const TPayrollSums& s, TCompanyRec& c) {
    TMonthLiabilities months;
    months.Month[1] = s.Liability();
    TReturn r = Compute(s, months);
    Recalculate(r, c);
    return r;
}

} // namespace

TEST(Form944, LineNineIsTheYearsLiabilityWithAdditionalMedicareTaxOnce) {
    // 250,000.00 of wages: social security stops at the wage base, Medicare
    // does not, and 50,000.00 bear the 0.9 % Additional Medicare Tax, which
    // is inside the Medicare tax withheld.
    TPayrollSums s;
    s.FederalWages = 25000000;
    s.FederalTax = 5000000;
    s.SocSecWages = 17610000;
    s.SocSecTax = 2183640;
    s.MedicareWages = 25000000;
    s.MedicareTax = 725000 + 45000;
    s.AddlMedicareWages = 5000000;
    s.AddlMedicareTax = 45000;
    auto c = Company();
    const TReturn r = Opened(s, *c);
    EXPECT_EQ(r.Amount[Line4a2], 2183640);
    EXPECT_EQ(r.Amount[Line4c2], 725000);
    EXPECT_EQ(r.Amount[Line4d2], 45000);
    EXPECT_EQ(r.Amount[Line4e], 2183640 + 725000 + 45000);
    EXPECT_EQ(r.Amount[Line6], 0);
    EXPECT_EQ(r.Amount[Line9], s.Liability());
    EXPECT_EQ(r.TotalLiability(), r.Amount[Line9]);
    EXPECT_TRUE(r.Monthly);
    EXPECT_TRUE(Validate(r, *c).empty());
}

TEST(Form944, LineSixTakesTheCentsAndTheSickPayAndKeepsTheUsersPart) {
    // 1,000.05 withheld per paycheck at 62.00 + 62.00 and 14.50 + 14.50,
    // and 100.00 of third-party sick pay: the employer owes its share (6.20
    // and 1.45); the employees' share the third party withheld and paid.
    TPayrollSums s;
    s.FederalWages = s.SocSecWages = s.MedicareWages = 110005;
    s.FederalTax = 10000;
    s.SocSecTax = 12400 + 620;
    s.SickPaySocSecTax = 620;
    s.MedicareTax = 2900 + 145;
    s.SickPayMedicareTax = 145;
    auto c = Company();
    TReturn r = Opened(s, *c);
    EXPECT_EQ(r.Amount[Line4a2], 13641);
    EXPECT_EQ(r.Amount[Line4c2], 3190);
    EXPECT_EQ(r.Amount[Line6], 13020 + 3045 - 13641 - 3190);
    EXPECT_EQ(r.Amount[Line9], s.Liability());

    // The user's own adjustment stays beside the payroll's.
    EnterLine6(r, *c, r.Amount[Line6] - 500);
    Recalculate(r, *c);
    EXPECT_DOUBLE_EQ(c->F944Amount13, -5.00);
    EXPECT_EQ(r.Amount[Line9], s.Liability() - 500);
    EXPECT_EQ(ProblemFields(Validate(r, *c)), std::vector<std::string>{"F944TotalLib"});
}

TEST(Form944, BoxesAndProblems) {
    auto c = Company();
    TPayrollSums s;
    s.FederalTax = 250000;
    TReturn r = Opened(s, *c);
    EXPECT_FALSE(r.Under2500) << "exactly 2,500.00 reports its months";
    EXPECT_TRUE(r.Monthly);
    ToggleUnder2500(r, false);
    EXPECT_TRUE(r.Monthly);
    ToggleUnder2500(r, true);
    EXPECT_TRUE(r.Under2500);
    EXPECT_FALSE(r.Monthly);

    s.FederalTax = 249999;
    r = Opened(s, *c);
    EXPECT_TRUE(r.Under2500);
    ToggleUnder2500(r, false);
    EXPECT_TRUE(r.Under2500) << "under 2,500.00 the first box stays";

    // Line 12 of 1.00 without a box, the line-3 box with taxes, a final
    // date that is no date: every problem, in the window's order.
    s.SocSecWages = 10000;
    s.SocSecTax = 1240;
    r = Opened(s, *c);
    c->F944Amount17 = ToDollars(r.Amount[Line9] + 100);
    c->F944ChkMark6 = true;
    c->F944EndDate = "13/45/2025";
    r.NoWages = true;
    Recalculate(r, *c);
    EXPECT_EQ(r.Amount[Line12], 100);
    EXPECT_EQ(ProblemFields(Validate(r, *c)),
              (std::vector<std::string>{"F944ChkMark1", "F944ChkMark2", "F944EndDate"}));
    c->F944ChkMark3 = true;
    c->F944EndDate = "06/30/2025";
    r.NoWages = false;
    EXPECT_TRUE(Validate(r, *c).empty());
    c->F944Amount17 = ToDollars(r.Amount[Line9]);
    Recalculate(r, *c);
    EXPECT_FALSE(c->F944ChkMark3) << "no overpayment clears its boxes";
}

// A posted year: the months summed from the pay period history agree with
// line 9, two March pay dates both count in 13c and December 31 in 13l.
TEST(Form944, MonthsOfAPostedYearTieToLineNine) {
    using namespace PostingFixture;
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    prompt.AnswerYes = true;
    TPromptScope scope(prompt);
    const QString backups = dir.filePath("Backup/");
    QDir().mkpath(backups);
    auto dm = Module(dir.path());
    Build(*dm, dir.filePath("Acme.P25"), {1000.01, 333.33});
    for (const char* payDate : {"01/17/2025", "03/14/2025", "03/28/2025"}) {
        dm->CompanyRec.PayDate = payDate;
        dm->CompanyRec.PayrollPosted = false;
        dm->RSCompany.PostRec();
        ForEachEmployee(*dm, [&](TEmployeeRec& e) {
            Pay(e, RoundDec(777.77 * e.EmployeeNum + 0.03, 2));
            for (TToDateItem item :
                 {tdFICATax, tdFICALib, tdMedicareTax, tdMedicareLib, tdFederalTax, tdFUTALib})
                e.ToDate(item, iCur) = RoundDec(e.ToDate(item, iCur), 2);
            dm->RSEmployee.PostRec();
        });
        ASSERT_TRUE(Posting::PostPayroll(*dm, {backups, {}, {}}).Posted) << payDate;
    }
    auto c = std::make_unique<TCompanyRec>(dm->CompanyRec);
    TReturn r = Open(*c, *dm);
    EXPECT_GT(r.Month[1], 0);
    EXPECT_EQ(r.Month[2], 0);
    EXPECT_EQ(r.Month[3], 2 * r.Month[1]) << "two equal March periods";
    EXPECT_EQ(r.Amount[Line9], r.TotalLiability());
    EXPECT_TRUE(Figures(r, *c).Valid());
    // The quarter's 941 line 12 is the same liability.
    auto q = std::make_unique<TCompanyRec>(dm->CompanyRec);
    Form941::Open(*q, *dm);
    EXPECT_EQ(Form941::Amount(*q, Form941::Line12), r.Amount[Line9]);

    dm->CompanyRec.PPPPayDate[3] = "12/31/2025";
    r = Open(*c, *dm);
    EXPECT_EQ(r.Month[3], r.Month[1]);
    EXPECT_EQ(r.Month[12], r.Month[1]);
}

TEST(Form944Print, MonthsPrintWithTheSecondBoxAndTheVoucherSplitsTheBalance) {
    auto c = Company();
    c->Name = "Acme Tools";
    c->FederalID = "12-3456789";
    c->Address = "1 Main St";
    TPayrollSums s;
    s.FederalTax = 300050;
    const TReturn r = Opened(s, *c);
    const std::vector<TFormPage> pages = Form944Print::Pages(r, *c, {});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].Params.value("F944Amount2"), "3000.50");
    EXPECT_EQ(pages[0].Params.value("F944Amount16"), "3000.50");
    EXPECT_EQ(pages[1].Params.value("F944ChkMark5"), "X");
    EXPECT_EQ(pages[1].Params.value("F944TaxLib1"), "3000.50");
    EXPECT_FALSE(pages[1].Params.contains("F944TaxLib2"));
    EXPECT_EQ(pages[1].Params.value("F944TotalLib"), "3000.50");
    EXPECT_EQ(pages[2].Template, "Form944V");
    EXPECT_EQ(pages[2].Params.value("F944VBalDue1"), "3000");
    EXPECT_EQ(pages[2].Params.value("F944VBalDue2"), "50");
    EXPECT_EQ(pages[2].Params.value("CompName"), "ACME TOOLS");

    s.FederalTax = 100000;
    const TReturn small = Opened(s, *c);
    const std::vector<TFormPage> smallPages = Form944Print::Pages(small, *c, {});
    EXPECT_EQ(smallPages[1].Params.value("F944ChkMark4"), "X");
    EXPECT_FALSE(smallPages[1].Params.contains("F944TotalLib")) << "no months under 2,500.00";
}
