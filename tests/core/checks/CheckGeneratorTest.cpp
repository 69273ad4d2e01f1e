#include "core/checks/CheckGenerator.h"

#include "core/util/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TCheckGeneratorEntry Complete() {
    TCheckGeneratorEntry e;
    e.GenerateChk = true;
    e.CheckPosition = 0;
    e.BankName = "First Bank";
    e.BankAddress1 = "1 Main St";
    e.BankAddress2 = "Newark, NJ 07102";
    e.BankFraction = "1-2/210";
    e.BankRtn = "021000021";
    e.AccountNum = "12-345";
    e.StartChkNum = "1001";
    e.ChkNumPos = 1;
    return e;
}

TEST(CheckGeneratorRouting, CheckDigitOfTheFirstEightAndNoLeadingFive) {
    const struct {
        const char* Number;
        bool Valid;
    } cases[] = {
        {"021000021", true},   // 3*(0+0+0)+7*(2+0+2)+(1+0) = 29: check digit 1
        {"021000022", false},  // another last digit
        {"011000015", true},   // 3*(0+0+0)+7*(1+0+1)+(1+0) = 15: check digit 5
        {"521000021", false},  // begins with 5 (check digit aside)
        {"02100002", false},   // eight characters
        {"0a1000021", false},  // a letter would print as a MICR symbol
        {" 021000021 ", true}, // trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidBankRouting(QString::fromLatin1(c.Number)), c.Valid) << c.Number;
}

TEST(CheckGeneratorEntryRules, FirstFailingFieldInWindowOrder) {
    const struct {
        void (*Break)(TCheckGeneratorEntry&);
        const char* Message;
        const char* Field;
    } cases[] = {
        {[](TCheckGeneratorEntry& e) { e.BankName = " "; }, "The Bank's name is missing",
         "BankName"},
        {[](TCheckGeneratorEntry& e) { e.BankAddress2.clear(); },
         "The Bank's city, state and Zip Code are missing", "BankAddress2"},
        {[](TCheckGeneratorEntry& e) { e.BankRtn = "021000022"; },
         "The Bank's Routing Transit Number is invalid", "BankRtn"},
        {[](TCheckGeneratorEntry& e) { e.AccountNum.clear(); },
         "The Bank account number is missing", "AccountNum"},
        {[](TCheckGeneratorEntry& e) { e.AccountNum = "12 34o"; },
         "The Bank account number may hold only digits and dashes", "AccountNum"},
        {[](TCheckGeneratorEntry& e) { e.StartChkNum = "0"; },
         "The starting check number is invalid", "StartChkNum"},
        {[](TCheckGeneratorEntry& e) { e.ChkNumPos = 0; },
         "The check number print position has not been checked", "ChkNumPos"},
        {[](TCheckGeneratorEntry& e) { e.CheckPosition = -1; },
         "The check position on page has not been checked", "CheckPosition"},
        // Two faults: the earlier field is named.
        {[](TCheckGeneratorEntry& e) { e.BankFraction.clear(), e.ChkNumPos = 0; },
         "The Bank's fraction number is missing", "BankFraction"},
    };
    EXPECT_NO_THROW(ValidateCheckGenerator(Complete()));
    for (const auto& c : cases) {
        TCheckGeneratorEntry e = Complete();
        c.Break(e);
        try {
            ValidateCheckGenerator(e);
            ADD_FAILURE() << "accepted: " << c.Message;
        } catch (const EFieldException& x) {
            EXPECT_EQ(x.Message(), QString::fromLatin1(c.Message));
            EXPECT_EQ(x.FieldName(), QString::fromLatin1(c.Field));
        }
    }
}

} // namespace
