#include "core/checks/CheckGenerator.h"

#include "core/payroll/PayPeriod.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

#include <algorithm>

namespace {

bool AllDigits(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

TCheckGeneratorEntry CheckGeneratorEntryOf(const TCompanyRec& c) {
    TCheckGeneratorEntry e;
    e.GenerateChk = c.GenerateChk;
    e.CheckPosition = c.CheckPosition <= 2 ? c.CheckPosition : -1;
    e.BankName = c.BankName.Str();
    e.BankAddress1 = c.BankAddress1.Str();
    e.BankAddress2 = c.BankAddress2.Str();
    e.BankFraction = c.BankFraction.Str();
    e.BankRtn = c.BankRtn.Str();
    e.AccountNum = c.AccountNum.Str();
    e.StartChkNum = c.StartChkNum > 0 ? QString::number(c.StartChkNum) : QString();
    e.ChkNumPos = c.ChkNumPos == 1 || c.ChkNumPos == 2 ? c.ChkNumPos : 0;
    e.PrintStub = c.PrintStub;
    return e;
}

bool IsValidBankRouting(const QString& text) {
    const QString s = TrimText(text);
    return AllDigits(s) && IsValidRouting(s);
}

bool IsValidAccountNumber(const QString& text) {
    const QString s = TrimText(text);
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-'; }) &&
           std::any_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

TCheckGeneratorFaults CheckGeneratorFaults(const TCheckGeneratorEntry& e) {
    TCheckGeneratorFaults f;
    f.BankName = IsBlank(e.BankName);
    f.BankAddress1 = IsBlank(e.BankAddress1);
    f.BankAddress2 = IsBlank(e.BankAddress2);
    f.BankFraction = IsBlank(e.BankFraction);
    f.BankRtn = !IsValidBankRouting(e.BankRtn);
    f.AccountNum = !IsValidAccountNumber(e.AccountNum);
    f.StartChkNum = StartCheckNumberOf(e.StartChkNum) <= 0;
    f.ChkNumPos = e.ChkNumPos != 1 && e.ChkNumPos != 2;
    f.CheckPosition = e.CheckPosition < 0 || e.CheckPosition > 2;
    return f;
}

void ValidateCheckGenerator(const TCheckGeneratorEntry& e) {
    const TCheckGeneratorFaults f = CheckGeneratorFaults(e);
    const struct {
        bool Fails;
        const char* Message;
        const char* Field;
    } rules[] = {
        {f.BankName, "The Bank's name is missing", "BankName"},
        {f.BankAddress1, "The Bank's address is missing", "BankAddress1"},
        {f.BankAddress2, "The Bank's city, state and Zip Code are missing", "BankAddress2"},
        {f.BankFraction, "The Bank's fraction number is missing", "BankFraction"},
        {f.BankRtn, "The Bank's Routing Transit Number is invalid", "BankRtn"},
        {IsBlank(e.AccountNum), "The Bank account number is missing", "AccountNum"},
        {f.AccountNum, "The Bank account number may hold only digits and dashes", "AccountNum"},
        {f.StartChkNum, "The starting check number is invalid", "StartChkNum"},
        {f.ChkNumPos, "The check number print position has not been checked", "ChkNumPos"},
        {f.CheckPosition, "The check position on page has not been checked", "CheckPosition"},
    };
    for (const auto& r : rules)
        if (r.Fails)
            throw EFieldException(QString::fromLatin1(r.Message), QString::fromLatin1(r.Field));
}

void StoreCheckGenerator(TDataModule& dm, const TCheckGeneratorEntry& e) {
    dm.CheckNotBrowseMode();
    ValidateCheckGenerator(e);
    TCompanyRec& c = dm.CompanyRec;
    c.GenerateChk = e.GenerateChk;
    c.CheckPosition = std::uint8_t(e.CheckPosition);
    c.BankName = TrimText(e.BankName);
    c.BankAddress1 = TrimText(e.BankAddress1);
    c.BankAddress2 = TrimText(e.BankAddress2);
    c.BankFraction = TrimText(e.BankFraction);
    c.BankRtn = TrimText(e.BankRtn);
    c.AccountNum = TrimText(e.AccountNum);
    c.StartChkNum = StartCheckNumberOf(e.StartChkNum);
    c.ChkNumPos = e.ChkNumPos;
    c.PrintStub = e.PrintStub;
    dm.RSCompany.PostRec();
}

void SwitchOffCheckGenerator(TDataModule& dm) {
    if (!dm.CompanyRec.GenerateChk) return;
    dm.CheckNotBrowseMode();
    dm.CompanyRec.GenerateChk = false;
    dm.RSCompany.PostRec();
}
