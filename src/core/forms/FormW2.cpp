#include "core/forms/FormW2.h"

#include "core/data/EmployeeNames.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <QJsonArray>

namespace FormW2 {

namespace {

struct TCodeInfo {
    const char* Code;
    const char* Description;
    bool Deferral;
};

// IRS, 2025 General Instructions for Forms W-2 and W-3, "Code ... Box 12".
const TCodeInfo kCodes[] = {
    {"A", "Uncollected social security or RRTA tax on tips", false},
    {"B", "Uncollected Medicare tax on tips", false},
    {"C", "Taxable cost of group-term life insurance over $50,000", false},
    {"D",
     "Elective deferrals under a section 401(k) cash or deferred arrangement (plan). (Including "
     "a SIMPLE 401(k) arrangement)",
     true},
    {"E", "Elective deferrals under a section 403(b) salary reduction agreement", true},
    {"F", "Elective deferrals under a section 408(k)(6) salary reduction SEP", true},
    {"G",
     "Elective deferrals and employer contributions (including nonelective deferrals) to any "
     "govt./non-govt. sec. 457(b) deferred compensation plan",
     true},
    {"H", "Elective deferrals under section 501(c)(18)(D) tax-exempt organization plan", true},
    {"J", "Nontaxable sick pay", false},
    {"K", "20% excise tax on excess golden parachute payments", false},
    {"L", "Substantiated employee business expense reimbursements", false},
    {"M",
     "Uncollected social security or RRTA tax on taxable cost of group-term life insurance over "
     "$50,000 (for former employees)",
     false},
    {"N",
     "Uncollected Medicare tax on taxable cost of group-term life insurance over $50,000 (for "
     "former employees)",
     false},
    {"P",
     "Excludable moving expense reimbursements paid directly to a member of the U.S. Armed "
     "Forces",
     false},
    {"Q", "Nontaxable combat pay", false},
    {"R", "Employer contributions to an Archer MSA", false},
    {"S", "Employee salary reduction contributions under a section 408(p) SIMPLE plan", true},
    {"T", "Adoption benefits", false},
    {"V", "Income from the exercise of nonstatutory stock option(s)", false},
    {"W", "Employer contributions to a health savings account (HSA)", false},
    {"Y", "Deferrals under a section 409A nonqualified deferred compensation plan", true},
    {"Z",
     "Income under a nonqualified deferred compensation plan that fails to satisfy section "
     "409A",
     false},
    {"AA", "Designated Roth contributions under a section 401(k) plan", true},
    {"BB", "Designated Roth contributions under a section 403(b) plan", true},
    {"DD", "Cost of employer-sponsored health coverage", false},
    {"EE", "Designated Roth contributions under a governmental section 457(b) plan", true},
    {"FF", "Permitted benefits under a qualified small employer health reimbursement arrangement",
     false},
    {"GG", "Income from qualified equity grants under section 83(i)", false},
    {"HH", "Aggregate deferrals under section 83(i) elections as of the close of the calendar year",
     false},
    {"II", "Medicaid waiver payments excluded from gross income under Notice 2014-7", false},
};

const TCodeInfo* Find(const QString& code) {
    const QString c = TrimText(code).toUpper();
    for (const TCodeInfo& info : kCodes)
        if (c == QLatin1String(info.Code)) return &info;
    return nullptr;
}

// The wage and tax boxes: any one above zero issues the form.
constexpr int kWageBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

QString Letter(int line) {
    return QString(QChar(u'a' + line - 1));
}

} // namespace

const QStringList& Box12Codes() {
    static const QStringList codes = [] {
        QStringList c;
        for (const TCodeInfo& info : kCodes)
            c << QString::fromLatin1(info.Code);
        return c;
    }();
    return codes;
}

const QStringList& Box12Descriptions() {
    static const QStringList texts = [] {
        QStringList t;
        for (const TCodeInfo& info : kCodes)
            t << QString::fromUtf8(info.Description);
        return t;
    }();
    return texts;
}

bool IsBox12Code(const QString& code) {
    return Find(code) != nullptr;
}

bool IsDeferralCode(const QString& code) {
    const TCodeInfo* info = Find(code);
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
    auto problem = [&](const QString& field, const QString& text) {
        problems.push_back({field, text});
    };
    for (int n = 1; n <= 4; ++n) {
        const QString code = TrimText(e.FW2Box12Code[n]);
        if (!code.isEmpty() && !IsBox12Code(code))
            problem(QStringLiteral("FW2Box12Code%1").arg(n),
                    QStringLiteral("Box 12%1 code is invalid.").arg(Letter(n)));
    }
    for (int n = 1; n <= 4; ++n)
        if (TrimText(e.FW2Box12Code[n]).isEmpty() && ToCents(e.FW2Box12Amt[n]) > 0)
            problem(QStringLiteral("FW2Box12Code%1").arg(n),
                    QStringLiteral("Box 12%1 code is missing.").arg(Letter(n)));
    for (int n = 1; n <= 4; ++n)
        if (!TrimText(e.FW2Box12Code[n]).isEmpty() && ToCents(e.FW2Box12Amt[n]) == 0)
            problem(QStringLiteral("FW2Box12Amt%1").arg(n),
                    QStringLiteral("Box 12%1 amount is missing.").arg(Letter(n)));
    for (int n = 1; n <= 3; ++n)
        if (TrimText(e.FW2Box14Desc[n]).isEmpty() && ToCents(e.FW2Box14Amt[n]) > 0)
            problem(QStringLiteral("FW2Box14Desc%1").arg(n),
                    QStringLiteral("Box 14 description %1 is missing.").arg(n));
    for (int n = 1; n <= 3; ++n)
        if (!TrimText(e.FW2Box14Desc[n]).isEmpty() && ToCents(e.FW2Box14Amt[n]) == 0)
            problem(QStringLiteral("FW2Box14Amt%1").arg(n),
                    QStringLiteral("Box 14 amount %1 is missing.").arg(n));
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
