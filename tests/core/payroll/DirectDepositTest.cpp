#include "core/payroll/PostingFixture.h"

#include "core/payroll/DirectDeposit.h"
#include "core/util/Prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace PostingFixture;

TEST(DirectDepositLine, FieldsAsStoredEachFollowedByAComma) {
    TCompanyRec company;
    ZeroRecord(company);
    company.AccountID = "9Z1";
    company.PayDate = "03/07/2025";
    const struct {
        const char* fullName;
        const char* accountType;
        double net;
        const char* line;
    } cases[] = {
        {"Ana Reyes", "Checking", 1234.5, "9Z1,Ana Reyes,12-34,021000021,ID 7,1234.50,7,22,\r\n"},
        {"Bartholomew Alexander Featherstonehaugh", "Savings", 0.005,
         "9Z1,Bartholomew Alexander ,12-34,021000021,ID 7,0.01,7,32,\r\n"},
        {"Reyes, Ana", "", 100, "9Z1,Reyes, Ana,12-34,021000021,ID 7,100.00,7,32,\r\n"},
        {"Zoë Ortiz", "checking", 10, "9Z1,Zo\xeb Ortiz,12-34,021000021,ID 7,10.00,7,32,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullName);
        TEmployeeRec e;
        ZeroRecord(e);
        e.FullName = QString::fromUtf8(c.fullName);
        e.AccountType = c.accountType;
        e.BankAcctNum = "12-34";
        e.BankRouting = "021000021";
        e.EmployeeID = "ID 7";
        e.ToDate(tdNetPay, iCur) = c.net;
        EXPECT_EQ(DirectDeposit::LineOf(company, e), QByteArray(c.line));
    }
}

TEST(DirectDepositFile, OnlyPositiveDirectDepositPay) {
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    auto dm = Module(dir.path());
    Build(*dm, dir.filePath("Acme.P25"), {1000, 1000, 1000, 0});
    EXPECT_EQ(DirectDeposit::FileNameOf(dir.filePath("Acme.P25")), dir.filePath("Acme.txt"));
    int lines = -1;
    EXPECT_EQ(DirectDeposit::FileText(*dm, lines), QByteArray());
    EXPECT_EQ(lines, 0);

    // 1: deposit; 2: deposit but negative net pay; 3: paid by check; 4: deposit, unpaid.
    for (int n : {1, 2, 4}) {
        dm->RSEmployee.SetCurrentRecord(n);
        dm->RSEmployee.GetRec();
        dm->EmployeeRec.DirDeposit = true;
        if (n == 2) dm->EmployeeRec.ToDate(tdNetPay, iCur) = -5;
        dm->RSEmployee.PostRec();
    }
    dm->RSEmployee.SetCurrentRecord(3);
    dm->RSEmployee.GetRec();
    EXPECT_EQ(DirectDeposit::FileText(*dm, lines), ",Pat Number1,,,,766.25,17,32,\r\n");
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(dm->EmployeeRec.EmployeeNum, 3);
}

} // namespace
