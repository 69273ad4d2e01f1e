#include "core/checks/PayCheckReport.h"

#include "core/checks/CheckDrawing.h"
#include "core/checks/CheckLayout.h"
#include "core/payroll/PostingFixture.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/util/Prompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace PostingFixture;

std::vector<const TReportItem*> Texts(const TReportPage& page, const QString& text) {
    std::vector<const TReportItem*> found;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text && item.Text == text) found.push_back(&item);
    return found;
}

int Polygons(const TReportPage& page) {
    int n = 0;
    for (const TReportItem& item : page.Items)
        n += item.Kind == TReportItemKind::Polygon;
    return n;
}

TEST(CheckAmount, WrittenAmountInCapitalsWithDollarsOnBlankStock) {
    const struct {
        double Amount;
        bool Blank;
        const char* Text;
    } cases[] = {
        {1234.56, true, "***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100 DOLLARS***"},
        {1234.56, false, "***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100***"},
        {0, false, "***ZERO AND 00/100***"},
        {1000000, true, "***ONE MILLION AND 00/100 DOLLARS***"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPayCheckReport::WrittenAmount(c.Amount, c.Blank), QString::fromLatin1(c.Text));
    EXPECT_EQ(TPayCheckReport::StarredAmount(1234.5), QStringLiteral("***1,234.50"));
    EXPECT_EQ(TPayCheckReport::MaskedAccount(QStringLiteral("12-3456789")),
              QStringLiteral("XX-XXX6789"));
}

TEST(CheckMicr, FieldsInTheOrderTheCompanyChose) {
    const QString rtn = QStringLiteral("021000021"), acct = QStringLiteral("12-345");
    // Before the routing number: its own on-us field to the left.
    EXPECT_EQ(CheckDrawing::MicrCheckNumberField(1, QStringLiteral("1001")),
              QStringLiteral("o1001o"));
    EXPECT_EQ(CheckDrawing::MicrMainField(1, rtn, acct, QStringLiteral("1001")),
              QStringLiteral("t021000021t 12-345o"));
    // After the account number, inside its on-us field.
    EXPECT_EQ(CheckDrawing::MicrCheckNumberField(2, QStringLiteral("1001")), QString());
    EXPECT_EQ(CheckDrawing::MicrMainField(2, rtn, acct, QStringLiteral("1001")),
              QStringLiteral("t021000021t 12-345 1001o"));
}

TEST(CheckLayoutRules, CompleteLayoutNeedsEveryRequiredPosition) {
    TCompanyRec c;
    ZeroRecord(c);
    c.vpFullName = c.hpFullName = c.vpCheckDate = c.hpCheckDate = 1;
    c.vpAmount = c.hpAmount = c.vpAmountText = c.hpAmountText = 1;
    EXPECT_TRUE(CheckLayout::IsLayoutComplete(c)) << "optional rows and the stub may stay 0";
    c.PrintStub = true;
    EXPECT_FALSE(CheckLayout::IsLayoutComplete(c));
    c.vpCheckStub = c.hpCheckStub = 0.5;
    EXPECT_TRUE(CheckLayout::IsLayoutComplete(c));
    c.hpAmountText = 0;
    EXPECT_FALSE(CheckLayout::IsLayoutComplete(c));
    EXPECT_FALSE(CheckLayout::CanPrintChecks(c));
    c.GenerateChk = true;
    EXPECT_TRUE(CheckLayout::CanPrintChecks(c));
}

// A small processed payroll with the check generator set up.
class PayChecks : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    std::unique_ptr<TDataModule> Dm = Module(Dir.path());
    TReportProject Project{QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV")};

    void SetUp() override {
        Build(*Dm, Dir.filePath("Acme.P25"), {1000, 0, 500});
        TCompanyRec& c = Dm->CompanyRec;
        c.GenerateChk = true;
        c.BankName = "First Bank";
        c.BankAddress1 = "1 Main St";
        c.BankAddress2 = "Newark, NJ 07102";
        c.BankFraction = "1-2/210";
        c.BankRtn = "021000021";
        c.AccountNum = "12-345";
        c.ChkNumPos = 1;
        c.PrintStub = true;
    }

    TReportDocument Run(TPayCheckReport& report) {
        report.Project = &Project;
        TReportCanvas canvas;
        report.Print(canvas);
        return canvas.TakeDocument();
    }
};

TEST_F(PayChecks, BlankStockChecksStandInTheChosenThirdWithTheirStub) {
    const struct {
        int Position;
        double Number; // the check number's baseline
        double Stub;   // the first stub line
    } cases[] = {{0, 0.75, 3.72}, {1, 4.25, 7.22}, {2, 7.75, 3.72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Position);
        Dm->CompanyRec.CheckPosition = std::uint8_t(c.Position);
        TPayCheckReport report(*Dm);
        const TReportDocument doc = Run(report);
        ASSERT_EQ(doc.Pages.size(), 2u) << "one page per processed employee";
        const TReportPage& page = doc.Pages[0];
        // The number at the top right; the stub names it too.
        const auto numbers = Texts(page, QStringLiteral("101"));
        ASSERT_EQ(numbers.size(), 2u);
        EXPECT_EQ(numbers[0]->Align, TTextAlign::Center);
        EXPECT_DOUBLE_EQ(numbers[0]->X1, 7.5);
        EXPECT_DOUBLE_EQ(numbers[0]->Y1, c.Number);
        ASSERT_EQ(Texts(page, QStringLiteral("Company Name:")).size(), 1u);
        EXPECT_DOUBLE_EQ(Texts(page, QStringLiteral("Company Name:"))[0]->Y1, c.Stub);
        // "o101o" and "t021000021t 12-345o", spaces aside.
        EXPECT_EQ(Polygons(page), 5 + 18);
        EXPECT_EQ(Texts(page, QStringLiteral("***766.25***")).size(), 1u);
        EXPECT_FALSE(Texts(doc.Pages[1], QStringLiteral("103")).empty());
    }
}

TEST_F(PayChecks, DirectDepositGetsAVoidedAdviceWithoutMicrLine) {
    Dm->RSEmployee.FirstRec();
    Dm->EmployeeRec.DirDeposit = true;
    Dm->EmployeeRec.BankAcctNum = "987654321";
    Dm->RSEmployee.PostRec();

    TPayCheckReport advice(*Dm);
    advice.Record = 1;
    TReportDocument doc = Run(advice);
    ASSERT_EQ(doc.Pages.size(), 1u);
    const TReportPage& page = doc.Pages[0];
    EXPECT_EQ(Polygons(page), 0);
    EXPECT_EQ(Texts(page, QStringLiteral("FOR DIRECT DEPOSIT ADVICE ONLY")).size(), 1u);
    EXPECT_EQ(Texts(page, QStringLiteral("***VOID***")).size(), 1u);
    EXPECT_EQ(Texts(page, QStringLiteral("DEPOSIT ACCOUNT: XXXXX4321")).size(), 1u);
    EXPECT_TRUE(Texts(page, QStringLiteral("***766.25***")).empty());

    // With the window's box cleared the employee gets a real check.
    TPayCheckReport check(*Dm);
    check.Record = 1;
    check.DirectDepositAdvice = false;
    doc = Run(check);
    EXPECT_GT(Polygons(doc.Pages[0]), 0);
    EXPECT_EQ(Texts(doc.Pages[0], QStringLiteral("***766.25***")).size(), 1u);
}

TEST_F(PayChecks, PrePrintedStockPrintsTextsAtTheLayoutOnly) {
    TCompanyRec& c = Dm->CompanyRec;
    c.GenerateChk = false;
    c.PrintStub = false;
    c.vpFullName = 1.25, c.hpFullName = 1.5;
    c.vpCheckDate = 6.5, c.hpCheckDate = 0.8;
    c.vpAmount = 7, c.hpAmount = 1.5;
    c.vpAmountText = 0.5, c.hpAmountText = 1.9;
    // Sick pay from an insurer alone still gets its (zero) check.
    Dm->RSEmployee.SetCurrentRecord(2);
    Dm->RSEmployee.GetRec();
    Dm->EmployeeRec.ToDate(tdTPSPGross, iCur) = 250;
    Dm->RSEmployee.PostRec();

    TPayCheckReport report(*Dm);
    const TReportDocument doc = Run(report);
    ASSERT_EQ(doc.Pages.size(), 3u);
    const TReportPage& page = doc.Pages[0];
    EXPECT_EQ(Polygons(page), 0);
    EXPECT_TRUE(Texts(page, QStringLiteral("CHECK NO.")).empty()) << "no artwork";
    const auto payee = Texts(page, QStringLiteral("PAT NUMBER1"));
    ASSERT_EQ(payee.size(), 1u) << "the optional name line stays empty";
    EXPECT_DOUBLE_EQ(payee[0]->X1, 1.25);
    EXPECT_DOUBLE_EQ(payee[0]->Y1, 1.5);
    EXPECT_EQ(Texts(page, QStringLiteral("***766.25")).size(), 1u);
    EXPECT_EQ(Texts(page, QStringLiteral("***SEVEN HUNDRED SIXTY SIX AND 25/100***")).size(), 1u);
    EXPECT_TRUE(Texts(page, QStringLiteral("Company Name:")).empty());
    EXPECT_EQ(Texts(doc.Pages[1], QStringLiteral("***0.00")).size(), 1u);
}

} // namespace
