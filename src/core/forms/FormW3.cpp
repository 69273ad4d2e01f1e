#include "core/forms/FormW3.h"

#include "core/data/CompanyRules.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/States.h"
#include "core/util/Text.h"

namespace FormW3 {

QString CompanyState(const TCompanyRec& c) {
    const int n = c.CurrentStateNum;
    return n >= 1 && n <= StateCodes().size() ? StateCodes()[n - 1] : QString();
}

TTotals Total(const std::vector<FormW2::TForm>& forms, TCompanyRec& c, bool anySickPayTax) {
    TTotals t;
    std::array<TCents, 13> box{};
    TCents deferrals = 0, stateWages = 0, stateTax = 0, localWages = 0, localTax = 0;
    const QString companyState = CompanyState(c);
    for (const FormW2::TForm& f : forms) {
        ++t.Forms;
        for (int n = 1; n <= 11; ++n)
            box[n] += f.Box[n];
        for (const FormW2::TCodeLine& l : f.Box12)
            if (FormW2::IsDeferralCode(l.Code)) deferrals += l.Amount;
        for (const FormW2::TStateLine& s : f.States) {
            stateWages += s.Wages;
            stateTax += s.Tax;
            if (!s.State.isEmpty() && s.State != companyState) t.SeveralStates = true;
        }
        for (const FormW2::TLocalLine& l : f.Locals) {
            localWages += l.Wages;
            localTax += l.Tax;
        }
    }
    for (int n = 1; n <= 11; ++n)
        c.FW3Amount[n] = n == 9 ? 0 : ToDollars(box[n]);
    c.FW3Amount[12] = ToDollars(deferrals);
    c.FW3Box16 = ToDollars(stateWages);
    c.FW3Box17 = ToDollars(stateTax);
    c.FW3Box18 = ToDollars(localWages);
    c.FW3Box19 = ToDollars(localTax);
    if (anySickPayTax) c.FW3ChkMark[EmployerNone] = true;
    return t;
}

TTotals Open(TCompanyRec& company, const TDataModule& dm) {
    TCents sickPayTax = 0;
    ForEachEmployee(
        dm, [&](const TEmployeeRec& e) { sickPayTax += ToCents(e.ToDate(tdTPSPFICATax, iYtd)); });
    return Total(FormW2::Forms(dm), company, sickPayTax > 0);
}

std::vector<TFormProblem> Validate(const TCompanyRec& c) {
    std::vector<TFormProblem> problems;
    auto any = [&](int from, int to) {
        for (int n = from; n <= to; ++n)
            if (c.FW3ChkMark[n]) return true;
        return false;
    };
    if (!any(Payer941, PayerMedicareGovt))
        problems.push_back({QStringLiteral("FW3ChkMark1"),
                            QStringLiteral("The Kind of Payer box has not been checked.")});
    if (!any(EmployerNone, EmployerFederal))
        problems.push_back({QStringLiteral("FW3ChkMark8"),
                            QStringLiteral("The Kind of Employer box has not been checked.")});
    if (IsBlank(c.FW3Contact) && IsBlank(c.SignerName))
        problems.push_back({QStringLiteral("FW3Contact"),
                            QStringLiteral("Employer's contact person is missing.")});
    return problems;
}

TFormFigures Figures(const TCompanyRec& c, const TTotals& t) {
    TFormFigures f;
    f.AddText(QStringLiteral("a"), TrimText(c.FW3CtrlNum));
    for (int n = 1; n <= 13; ++n)
        f.AddBox(QStringLiteral("b%1").arg(n), c.FW3ChkMark[n]);
    f.AddCount(QStringLiteral("c"), t.Forms);
    f.AddText(QStringLiteral("d"), TrimText(c.FW3EstNumber));
    f.AddText(QStringLiteral("e"), TrimText(c.FederalID));
    f.AddText(QStringLiteral("f"), TrimText(c.Name));
    f.AddText(QStringLiteral("g"), ComposeCompanyStreetLine(c) + u'\n' + ComposeCompanyCityLine(c));
    f.AddText(QStringLiteral("h"), TrimText(c.FW3OtherID));
    for (int n = 1; n <= 11; ++n)
        if (n != 9) f.AddAmount(QString::number(n), ToCents(c.FW3Amount[n]));
    f.AddAmount(QStringLiteral("12a"), ToCents(c.FW3Amount[12]));
    f.AddText(QStringLiteral("13"), TrimText(c.FW3Box13));
    f.AddAmount(QStringLiteral("14"), ToCents(c.FW3Box14));
    f.AddText(QStringLiteral("15"), t.SeveralStates ? QStringLiteral("X") : CompanyState(c));
    const int state = c.CurrentStateNum;
    f.AddText(QStringLiteral("15id"),
              t.SeveralStates || state < 1 || state > 54 ? QString() : TrimText(c.StateID[state]));
    f.AddAmount(QStringLiteral("16"), ToCents(c.FW3Box16));
    f.AddAmount(QStringLiteral("17"), ToCents(c.FW3Box17));
    f.AddAmount(QStringLiteral("18"), ToCents(c.FW3Box18));
    f.AddAmount(QStringLiteral("19"), ToCents(c.FW3Box19));
    f.AddText(QStringLiteral("contact"),
              IsBlank(c.FW3Contact) ? TrimText(c.SignerName) : TrimText(c.FW3Contact));
    f.Problems = Validate(c);
    return f;
}

} // namespace FormW3
