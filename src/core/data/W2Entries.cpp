#include "core/data/W2Entries.h"

#include "core/data/FieldTable.h"
#include "core/util/CharSet.h"
#include "core/util/Exceptions.h"
#include "core/util/Numbers.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <cstring>

namespace W2Entries {

namespace {

// IRS, 2025 General Instructions for Forms W-2 and W-3, "Code ... Box 12".
constexpr TBox12Code kCodes[] = {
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

const char* const kFields[] = {
    "FW2CtrlNum",  "FW2Box12Code", "FW2Box12Amt",  "FW2Box13Chk", "FW2Box14Desc",
    "FW2Box14Amt", "FW2Box15Text", "FW2StateID2",  "FW2Box16Amt", "FW2Box17Amt",
    "FW2Box18Amt", "FW2Box19Amt",  "FW2Box20Text",
};

// The entries the window types as text. A code's characters are left to the
// code list, whose message names the box.
struct TTextEntry {
    const char* Field;
    const char* What;
    int Typed;         // characters the edit takes
    const char* Chars; // ValidChars of the edit; "[]" takes any
    bool Upper;
};

const TTextEntry kTexts[] = {
    {"FW2CtrlNum", "Form W-2 control number (box d)", 10, "[A..Z,0..9,-]", true},
    {"FW2Box12Code", "Form W-2 box 12 code", 2, "[]", true},
    {"FW2Box15Text", "Form W-2 second state (box 15)", 2, "[]", true},
    // The edit takes 16 characters; the record keeps the first 11.
    {"FW2StateID2", "Form W-2 second state ID number (box 15)", 16, "[0..9,-]", false},
};

// The money edits: never negative; box 12 has six dollar digits.
struct TAmountEntry {
    const char* Field;
    const char* What;
    double Hi;
};

const TAmountEntry kAmounts[] = {
    {"FW2Box12Amt", "Form W-2 box 12 amount", 999999.99},
    {"FW2Box14Amt", "Form W-2 box 14 amount", 999999999.99},
    {"FW2Box16Amt", "Form W-2 second state wages (box 16)", 999999999.99},
    {"FW2Box17Amt", "Form W-2 second state income tax (box 17)", 999999999.99},
    {"FW2Box18Amt", "Form W-2 second local wages (box 18)", 999999999.99},
    {"FW2Box19Amt", "Form W-2 second local income tax (box 19)", 999999999.99},
};

QString Letter(int line) {
    return QString(QChar(u'a' + line - 1));
}

QString Code(const TEmployeeRec& r, int n) {
    return TrimText(r.FW2Box12Code[n]);
}

QString Description(const TEmployeeRec& r, int n) {
    return TrimText(r.FW2Box14Desc[n]);
}

// The window compares amounts as they print, to the cent.
double Cents(double amount) {
    return RoundDec(amount, 2);
}

// One check over the lines of box 12 (a..d) or box 14 (1..3), in the order
// the window leads the user through them.
struct TLineRule {
    int Lines;
    bool (*Fails)(const TEmployeeRec&, int line);
    const char* Field;   // %1: the line's number
    const char* Message; // %1: the line's letter in box 12, its number in box 14
};

const TLineRule kLineRules[] = {
    {4,
     [](const TEmployeeRec& r, int n) {
         return !Code(r, n).isEmpty() && !FindBox12Code(Code(r, n));
     },
     "FW2Box12Code%1", "Box 12%1 code is invalid."},
    {4,
     [](const TEmployeeRec& r, int n) {
         return Code(r, n).isEmpty() && Cents(r.FW2Box12Amt[n]) > 0;
     },
     "FW2Box12Code%1", "Box 12%1 code is missing."},
    {4,
     [](const TEmployeeRec& r, int n) {
         return !Code(r, n).isEmpty() && Cents(r.FW2Box12Amt[n]) == 0;
     },
     "FW2Box12Amt%1", "Box 12%1 amount is missing."},
    {3,
     [](const TEmployeeRec& r, int n) {
         return Description(r, n).isEmpty() && Cents(r.FW2Box14Amt[n]) > 0;
     },
     "FW2Box14Desc%1", "Box 14 description %1 is missing."},
    {3,
     [](const TEmployeeRec& r, int n) {
         return !Description(r, n).isEmpty() && Cents(r.FW2Box14Amt[n]) == 0;
     },
     "FW2Box14Amt%1", "Box 14 amount %1 is missing."},
};

const TFieldInfo& FieldNamed(const char* name) {
    return *FindField(EmployeeFieldTable(), QString::fromLatin1(name));
}

// "FW2Box12Amt3" for an element, the name alone for a single value.
QString ElementName(const TFieldInfo& f, int index) {
    const QString name = QString::fromLatin1(f.Name);
    return f.IsArray() ? name + QString::number(index) : name;
}

double AmountAt(const TEmployeeRec& rec, const TFieldInfo& f, int index) {
    double v;
    std::memcpy(&v,
                reinterpret_cast<const unsigned char*>(&rec) + f.Offset + (index - f.Lo) * f.Size,
                sizeof v);
    return v;
}

} // namespace

std::span<const TBox12Code> Box12Codes() {
    return kCodes;
}

const TBox12Code* FindBox12Code(const QString& code) {
    const QString c = TrimText(code).toUpper();
    for (const TBox12Code& info : kCodes)
        if (c == QLatin1String(info.Code)) return &info;
    return nullptr;
}

bool IsEntry(const char* field) {
    for (const char* f : kFields)
        if (std::strcmp(f, field) == 0) return true;
    return false;
}

std::vector<TProblem> Problems(const TEmployeeRec& rec) {
    std::vector<TProblem> problems;
    for (const TLineRule& rule : kLineRules)
        for (int n = 1; n <= rule.Lines; ++n)
            if (rule.Fails(rec, n))
                problems.push_back({QString::fromLatin1(rule.Field).arg(n),
                                    QString::fromLatin1(rule.Message)
                                        .arg(rule.Lines == 4 ? Letter(n) : QString::number(n))});
    return problems;
}

QString AsTyped(const char* field, int index, const QString& value) {
    for (const TTextEntry& t : kTexts) {
        if (std::strcmp(t.Field, field) != 0) continue;
        const TFieldInfo& f = FieldNamed(t.Field);
        const QString name = ElementName(f, index);
        const QString typed = t.Upper ? value.toUpper() : value;
        if (typed.size() > t.Typed)
            throw EFieldException(QStringLiteral("Employee's %1 takes at most %2 characters")
                                      .arg(QLatin1String(t.What))
                                      .arg(t.Typed),
                                  name);
        if (!AllInCharSet(*ParseCharSet(QLatin1String(t.Chars)), typed))
            throw EFieldException(
                QStringLiteral("Employee's %1 may hold only %2")
                    .arg(QLatin1String(t.What), CharSetWords(QLatin1String(t.Chars))),
                name);
        return typed.left(f.MaxLength());
    }
    return value;
}

void Check(const TEmployeeRec& rec) {
    for (const TAmountEntry& a : kAmounts) {
        const TFieldInfo& f = FieldNamed(a.Field);
        for (int i = f.IsArray() ? f.Lo : 0; i <= (f.IsArray() ? f.Hi : 0); ++i) {
            const double v = AmountAt(rec, f, i);
            if (!(v >= 0 && v <= a.Hi))
                throw EFieldException(QStringLiteral("Employee's %1 must be from 0 to %2, not %3")
                                          .arg(QLatin1String(a.What), QString::number(a.Hi, 'f', 2),
                                               QString::number(v, 'g', 12)),
                                      ElementName(f, i));
        }
    }
    const QString state = TrimText(rec.FW2Box15Text);
    if (!state.isEmpty() && StateIndex(state) >= kStateCount)
        throw EFieldException(
            QStringLiteral("Employee's Form W-2 second state (box 15) is not in the state list"),
            QStringLiteral("FW2Box15Text"));
    const std::vector<TProblem> problems = Problems(rec);
    if (!problems.empty()) throw EFieldException(problems.front().Message, problems.front().Field);
}

} // namespace W2Entries
