#include "core/forms/FormW2.h"

#include "core/data/EmployeeNames.h"
#include "core/data/W2Entries.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <QJsonArray>

namespace FormW2 {

namespace {

// The wage and tax boxes: any one above zero issues the form.
constexpr int kWageBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

} // namespace

const QStringList& Box12Codes() {
    static const QStringList codes = [] {
        QStringList c;
        for (const W2Entries::TBox12Code& info : W2Entries::Box12Codes())
            c << QString::fromLatin1(info.Code);
        return c;
    }();
    return codes;
}

const QStringList& Box12Descriptions() {
    static const QStringList texts = [] {
        QStringList t;
        for (const W2Entries::TBox12Code& info : W2Entries::Box12Codes())
            t << QString::fromUtf8(info.Description);
        return t;
    }();
    return texts;
}

bool IsBox12Code(const QString& code) {
    return W2Entries::FindBox12Code(code) != nullptr;
}

bool IsDeferralCode(const QString& code) {
    const W2Entries::TBox12Code* info = W2Entries::FindBox12Code(code);
    return info && info->Deferral;
}

bool TForm::Issued() const {
    for (int box : kWageBoxes)
        if (Box[box] > 0) return true;
    for (const TStateLine& s : States)
        if (s.Wages > 0 || s.Tax > 0) return true;
    for (const TLocalLine& l : Locals)
        if (l.Wages > 0 || l.Tax > 0) return true;
    return false;
}

TForm Of(const TEmployeeRec& e, const TCompanyRec& c) {
    auto ytd = [&](TToDateItem item) { return ToCents(e.ToDate(item, iYtd)); };
    TForm f;
    f.EmployeeNum = e.EmployeeNum;
    f.Ssn = TrimText(e.SocSecNum);
    f.FirstName = TrimText(TrimText(e.FirstName) + u' ' + TrimText(e.MiddleInitial));
    f.LastName = TrimText(e.LastName);
    f.Suffix = TrimText(e.Suffix);
    f.Address = TrimText(e.Address);
    f.CityLine = TrimText(e.CityStateZip);
    f.Control = TrimText(e.FW2CtrlNum);
    auto& b = f.Box;
    b[1] = ytd(tdFedEarnings);
    b[2] = ytd(tdFederalTax);
    b[3] = ytd(tdFICAEarnings) - ytd(tdTips);
    b[4] = ytd(tdFICATax) + ytd(tdTPSPFICATax);
    b[5] = ytd(tdMedEarnings);
    b[6] = ytd(tdMedicareTax) + ytd(tdTPSPMedicareTax);
    b[7] = ytd(tdTips);
    b[8] = ytd(tdAllocatedTip);
    b[10] = ytd(tdDepCareBen);
    b[11] = ytd(tdNonQualPlan);
    for (int n = 1; n <= 4; ++n)
        f.Box12[n - 1] = {TrimText(e.FW2Box12Code[n]).toUpper(), ToCents(e.FW2Box12Amt[n])};
    f.Statutory = e.FW2Box13Chk[1];
    f.Retirement = e.FW2Box13Chk[2];
    f.SickPay = e.FW2Box13Chk[3];
    for (int n = 1; n <= 3; ++n)
        f.Box14[n - 1] = {TrimText(e.FW2Box14Desc[n]), ToCents(e.FW2Box14Amt[n])};
    const QString state = TrimText(e.WorkState).toUpper();
    const int stateNum = e.WorkStateNum;
    f.States[0] = {state,
                   stateNum >= 1 && stateNum <= 54 ? TrimText(c.StateID[stateNum]) : QString(),
                   ytd(tdStateEarning), ytd(tdStateTax)};
    f.States[1] = {TrimText(e.FW2Box15Text).toUpper(), TrimText(e.FW2StateID2),
                   ToCents(e.FW2Box16Amt), ToCents(e.FW2Box17Amt)};
    f.Locals[0] = {e.CityNum == 1 ? QString() : TrimText(e.CityName), ytd(tdCityEarnings),
                   ytd(tdCityTax)};
    f.Locals[1] = {TrimText(e.FW2Box20Text), ToCents(e.FW2Box18Amt), ToCents(e.FW2Box19Amt)};
    return f;
}

QJsonObject TForm::ToJson() const {
    QJsonObject boxes;
    for (int n = 1; n <= 11; ++n)
        if (n != 9) boxes.insert(QString::number(n), ToDollars(Box[n]));
    QJsonArray box12, box14, states, locals;
    for (const TCodeLine& l : Box12)
        if (l.Amount != 0)
            box12.append(QJsonObject{{QStringLiteral("code"), l.Code},
                                     {QStringLiteral("amount"), ToDollars(l.Amount)}});
    for (const TCodeLine& l : Box14)
        if (l.Amount != 0)
            box14.append(QJsonObject{{QStringLiteral("description"), l.Code},
                                     {QStringLiteral("amount"), ToDollars(l.Amount)}});
    for (const TStateLine& s : States)
        if (!s.State.isEmpty() || s.Wages != 0 || s.Tax != 0)
            states.append(QJsonObject{{QStringLiteral("state"), s.State},
                                      {QStringLiteral("stateId"), s.StateId},
                                      {QStringLiteral("wages"), ToDollars(s.Wages)},
                                      {QStringLiteral("tax"), ToDollars(s.Tax)}});
    for (const TLocalLine& l : Locals)
        if (!l.Name.isEmpty() || l.Wages != 0 || l.Tax != 0)
            locals.append(QJsonObject{{QStringLiteral("locality"), l.Name},
                                      {QStringLiteral("wages"), ToDollars(l.Wages)},
                                      {QStringLiteral("tax"), ToDollars(l.Tax)}});
    boxes.insert(QStringLiteral("12"), box12);
    boxes.insert(QStringLiteral("13"), QJsonObject{{QStringLiteral("statutory"), Statutory},
                                                   {QStringLiteral("retirement"), Retirement},
                                                   {QStringLiteral("sickPay"), SickPay}});
    boxes.insert(QStringLiteral("14"), box14);
    boxes.insert(QStringLiteral("15-17"), states);
    boxes.insert(QStringLiteral("18-20"), locals);
    return QJsonObject{
        {QStringLiteral("employee"), EmployeeNum},
        {QStringLiteral("ssn"), Ssn},
        {QStringLiteral("name"), TrimText(FirstName + u' ' + LastName + u' ' + Suffix)},
        {QStringLiteral("control"), Control},
        {QStringLiteral("boxes"), boxes},
    };
}

std::vector<TFormProblem> Validate(const TEmployeeRec& e) {
    std::vector<TFormProblem> problems;
    for (const W2Entries::TProblem& p : W2Entries::Problems(e))
        problems.push_back({p.Field, p.Message});
    return problems;
}

std::vector<TForm> Forms(const TDataModule& dm, bool byName) {
    std::vector<TForm> forms;
    QStringList names;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        TForm f = Of(e, dm.CompanyRec);
        if (!f.Issued()) return;
        forms.push_back(std::move(f));
        names << EmployeeListText(e, true);
    });
    if (!byName) return forms;
    std::vector<TForm> sorted;
    for (std::size_t i : NameOrder(names))
        sorted.push_back(forms[i]);
    return sorted;
}

} // namespace FormW2
