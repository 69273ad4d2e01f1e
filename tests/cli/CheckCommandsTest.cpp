#include "CliTestSupport.h"
#include "GoldenText.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A copy of the sample client with its biweekly employees computed for one
// pay period, checks numbered from 1001.
class CheckCli : public ::testing::Test {
protected:
    TCliRunner Cli;
    QString File;

    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            FAIL() << "pdftotext is missing: scripts/setup installs poppler-utils";
        QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"),
                    Cli.Program() + "/TAXFORMS.RAV");
        Cli.Run({"new", "Unused"}); // the first start installs the sample client
        File = Cli.DataFolder() + "Acme.P25";
        for (const char* ext : {".P25", ".C25"})
            ASSERT_TRUE(QFile::copy(Cli.DataFolder() + "Tovik PAYROLL" + ext,
                                    Cli.DataFolder() + "Acme" + ext));
        Expect({"period", File, "--from", "01/06/2025", "--to", "01/19/2025", "--pay-date",
                "01/24/2025", "--start-check", "1001", "--frequency", "biweekly"});
        Expect({"run", File, "--yes"});
    }

    void Expect(const QStringList& args, int code = 0) {
        const TCliRunner::TResult r = Cli.Run(args);
        EXPECT_EQ(r.Code, code) << args.join(u' ').toStdString() << "\n" << r.Err.toStdString();
    }
};

TEST_F(CheckCli, BlankStockChecksWithStubsAndDepositAdvice) {
    Expect({"company", "set", File, "GenerateChk=true", "CheckPosition=1", "PrintStub=true",
            "BankName=First Tovik Bank", "BankAddress1=100 Market Street",
            "BankAddress2=Newark, NJ 07102", "BankFraction=55-7012/2120", "BankRtn=021000021",
            "AccountNum=123-4567-8", "ChkNumPos=2"});
    const QString pdf = Cli.Path("checks.pdf");
    Expect({"checks", File, "--pdf", pdf});
    ExpectGolden(PdfText(pdf), QStringLiteral("checks-blank-middle.txt"));
}

TEST_F(CheckCli, PrePrintedStockOneEmployeeAndRefusals) {
    const QString pdf = Cli.Path("one.pdf");
    // No layout yet: nothing is printed.
    const TCliRunner::TResult incomplete = Cli.Run({"checks", File, "--pdf", pdf});
    EXPECT_EQ(incomplete.Code, 1);
    EXPECT_TRUE(incomplete.Err.contains("check layout is incomplete"))
        << incomplete.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    Expect({"company", "set", File, "vpFullName=1.1", "hpFullName=1.55", "vpAddress2=1.1",
            "hpAddress2=2.3", "vpCheckDate=6.6", "hpCheckDate=0.9", "vpAmount=6.9", "hpAmount=1.55",
            "vpAmountText=0.5", "hpAmountText=1.95", "PrintStub=true", "vpCheckStub=0.3",
            "hpCheckStub=3.9"});
    // Employee 101 is paid weekly: not in this biweekly payroll.
    const TCliRunner::TResult weekly = Cli.Run({"checks", File, "--employee", "101", "--pdf", pdf});
    EXPECT_EQ(weekly.Code, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    Expect({"checks", File, "--employee", "106", "--pdf", pdf});
    ExpectGolden(PdfText(pdf), QStringLiteral("checks-preprinted-106.txt"));
}

} // namespace
