#include "core/data/EmployeeRules.h"

#include "core/data/FieldTable.h"
#include "core/data/RecordCheck.h"
#include "core/util/Dates.h"
#include "core/util/EmailValidator.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

struct TArgs {
    const TEmployeeRec& Rec;
    const TCompanyRec& Company;
    const TEmployeeContext& Context;
    bool New;
};

// Which window a rule belongs to.
enum class TScope { Both, Edit, New };

struct TRule {
    TScope Scope;
    bool (*Fails)(const TArgs&);
    const char* Message;
    const char* Field;
};

bool NoState(const QString& code) {
    return IsBlank(code) || StateIndex(TrimText(code)) >= kStateCount;
}

// A date edit left at its blank mask "  /  /    " holds no date.
bool NoDate(const QString& text) {
    return IsBlank(QString(text).remove(QLatin1Char('/')));
}

bool BadDate(const QString& text) {
    return !NoDate(text) && !IsValidDate(text);
}

bool IsDuplicateSSN(const TArgs& a) {
    if (!a.New && !a.Context.SocSecNumEdited) return false;
    const QString ssn = TrimText(a.Rec.SocSecNum);
    for (const QString& other : a.Context.OtherSocSecNums)
        if (TrimText(other).compare(ssn, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool OnlyDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool NoAccountType(const QString& type) {
    const QString t = TrimText(type);
    return t != QLatin1String("Checking") && t != QLatin1String("Savings");
}

// The order of this table is the order in which the user is led through the
// form, so it is the order of the checks.
const TRule Rules[] = {
    {TScope::Both, [](const TArgs& a) { return IsBlank(a.Rec.FirstName); },
     "Employee's first name is missing", "FirstName"},
    {TScope::Both, [](const TArgs& a) { return IsBlank(a.Rec.LastName); },
     "Employee's last name is missing", "LastName"},
    {TScope::Both, [](const TArgs& a) { return IsBlank(a.Rec.Address); },
     "Employee's street address is missing", "Address"},
    {TScope::Edit, [](const TArgs& a) { return IsBlank(a.Rec.City); },
     "Employee's City name is missing", "City"},
    {TScope::New, [](const TArgs& a) { return IsBlank(a.Rec.City); },
     "Employee's City, State, and Zip Code are missing", "City"},
    {TScope::Both, [](const TArgs& a) { return NoState(a.Rec.State); },
     "Employee's state name is missing", "State"},
    {TScope::Edit, [](const TArgs& a) { return !IsValidZip(a.Rec.ZipCode); },
     "Employee's Zip Code is invalid", "ZipCode"},
    {TScope::New, [](const TArgs& a) { return IsBlank(a.Rec.ZipCode); },
     "Employee's Zip Code is missing", "ZipCode"},
    {TScope::New,
     [](const TArgs& a) {
         return TrimText(a.Rec.ZipCode).size() > 5 && !IsValidZip(a.Rec.ZipCode);
     },
     "Employee's Zip+4 is invalid", "ZipCode"},
    {TScope::New, [](const TArgs& a) { return !IsValidZip(a.Rec.ZipCode); },
     "Employee's Zip Code is invalid", "ZipCode"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.EmployeeNum == 0; },
     "Employee number is missing", "EmployeeNum"},
    {TScope::Both, [](const TArgs& a) { return NoState(a.Rec.WorkState); },
     "Employee's Work State name is missing", "WorkState"},
    {TScope::Both, [](const TArgs& a) { return !IsValidPhone(a.Rec.PhoneNumber); },
     "Employee's telephone number is invalid", "PhoneNumber"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.Gender != u'F' && a.Rec.Gender != u'M'; },
     "Employee's gender is missing", "Gender"},
    {TScope::Both, [](const TArgs& a) { return !IsValidSSN(a.Rec.SocSecNum); },
     "Employee's social security number is invalid. Enter it as nine digits in the form "
     "212-56-7890.",
     "SocSecNum"},
    {TScope::Both, IsDuplicateSSN,
     "There already exists an employee with the same~social security number in the database.",
     "SocSecNum"},
    {TScope::Both, [](const TArgs& a) { return IsBlank(a.Rec.Department); },
     "Employee's department name is missing", "Department"},
    {TScope::Both, [](const TArgs& a) { return IsBlank(a.Rec.Position); },
     "Employee's department position name is missing", "Position"},
    {TScope::Both,
     [](const TArgs& a) {
         return !IsBlank(a.Rec.EmailAddress) && !IsValidEmail(TrimText(a.Rec.EmailAddress));
     },
     "E-mail address is invalid", "EmailAddress"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.DirDeposit && IsBlank(a.Rec.BankAcctNum); },
     "Bank account number is missing", "BankAcctNum"},
    {TScope::Both, [](const TArgs& a) { return !OnlyDigits(TrimText(a.Rec.BankAcctNum)); },
     "Bank account number is invalid: enter its digits only", "BankAcctNum"},
    {TScope::Both,
     [](const TArgs& a) {
         return (a.Rec.DirDeposit || !IsBlank(a.Rec.BankRouting)) &&
                !IsValidRouting(a.Rec.BankRouting);
     },
     "Bank Routing Transit Number is invalid", "BankRouting"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.DirDeposit && IsBlank(a.Rec.EmployeeID); },
     "Employee identification string is missing", "EmployeeID"},
    {TScope::Both,
     [](const TArgs& a) { return a.Rec.DirDeposit && NoAccountType(a.Rec.AccountType); },
     "Account type is missing", "AccountType"},
    {TScope::Both, [](const TArgs& a) { return BadDate(a.Rec.DateOfBirth); },
     "Employee's date of birth is invalid", "DateOfBirth"},
    {TScope::Both, [](const TArgs& a) { return BadDate(a.Rec.DateHired); },
     "Employee's date hired is invalid", "DateHired"},
    {TScope::Edit, [](const TArgs& a) { return BadDate(a.Rec.DatePromoted); },
     "Employee's date of last promotion is invalid", "DatePromoted"},
    {TScope::Edit, [](const TArgs& a) { return BadDate(a.Rec.DateOfRaise); },
     "Employee's date of last raise is invalid", "DateOfRaise"},
    {TScope::Edit, [](const TArgs& a) { return BadDate(a.Rec.DateReviewed); },
     "Employee's date of last review is invalid", "DateReviewed"},
    {TScope::Both, [](const TArgs& a) { return BadDate(a.Rec.DateNextRev); },
     "Employee's date of next review is invalid", "DateNextRev"},
    {TScope::Edit, [](const TArgs& a) { return BadDate(a.Rec.DateSuspend); },
     "Employee's date suspended is invalid", "DateSuspend"},
    {TScope::Edit, [](const TArgs& a) { return BadDate(a.Rec.DateSuspEnds); },
     "Employee's date suspension ends is invalid", "DateSuspEnds"},
    {TScope::Edit,
     [](const TArgs& a) {
         return IsValidDate(a.Rec.DateSuspEnds) && !IsValidDate(a.Rec.DateSuspend);
     },
     "Date suspension ends has a valid entry~however, date suspended is invalid", "DateSuspend"},
    {TScope::Edit,
     [](const TArgs& a) {
         return IsValidDate(a.Rec.DateSuspend) && !IsValidDate(a.Rec.DateSuspEnds);
     },
     "Date suspended has a valid entry, however~date suspension ends is invalid", "DateSuspEnds"},
    {TScope::Edit,
     [](const TArgs& a) {
         const QDate from = ParseMDY(a.Rec.DateSuspend);
         const QDate to = ParseMDY(a.Rec.DateSuspEnds);
         return from.isValid() && to.isValid() && from > to;
     },
     "Date suspended is after the date suspension ends.", "DateSuspend"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.Frequency < 1 || a.Rec.Frequency > 4; },
     "Employee's payroll frequency is missing", "Frequency"},
    {TScope::New,
     [](const TArgs& a) {
         return a.Company.PayFrequencyFilter != 0 &&
                a.Company.PayFrequencyFilter != a.Rec.Frequency;
     },
     "This employee's payroll frequency is not consistent with~the current payroll frequency "
     "that is being processed.",
     "Frequency"},
    {TScope::Both, [](const TArgs& a) { return !a.Rec.Single && !a.Rec.Married && !a.Rec.HOH; },
     "You must check one of the Marital Status boxes", "Single"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.RegularRate == 0; },
     "Employee's hourly or daily rate is missing", "RegularRate"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.OverTimeRate == 0; },
     "Employee's hourly or daily over-time rate is missing", "OverTimeRate"},
    {TScope::Both, [](const TArgs& a) { return a.Rec.StdRegTime == 0; },
     "Employee's standard regular hours/days is missing", "StdRegTime"},
    {TScope::Both,
     [](const TArgs& a) { return IsBlank(a.Rec.OtherRateDesc) && a.Rec.OtherRate != 0; },
     "Employee's other rate description is missing", "OtherRateDesc"},
    {TScope::Both,
     [](const TArgs& a) { return !IsBlank(a.Rec.OtherRateDesc) && a.Rec.OtherRate == 0; },
     "Employee's other rate amount is missing", "OtherRate"},
};

// The ranges of the entries a payroll computes from. The upper bounds are
// what the employee window's edits take, or what a period can hold (744
// hours in 31 days, 168 in a week).
struct TRange {
    const char* Field;
    const char* What;
    double Lo, Hi;
};

const TRange Ranges[] = {
    {"RegularRate", "hourly or daily rate", 0, 9999.999999},
    {"OverTimeRate", "hourly or daily over-time rate", 0, 9999.999999},
    {"OtherRate", "other rate amount", 0, 9999.999999},
    {"StdRegTime", "standard regular hours/days", 0, 168},
    {"StdOverTime", "standard over-time hours/days", 0, 168},
    {"RegularTime", "regular hours/days of the pay period", 0, 744},
    {"OverTime", "over-time hours/days of the pay period", 0, 744},
    {"OtherTime", "other hours/days of the pay period", 0, 744},
    {"HolidayTime", "holiday hours/days of the pay period", 0, 744},
    {"VacationTime", "vacation hours/days of the pay period", 0, 744},
    {"SickTime", "sick hours/days of the pay period", 0, 744},
    {"Plan401kPct", "401(k) deferral percent", 0, 100},
    {"Plan403bPct", "403(b) deferral percent", 0, 100},
    {"Plan408k6Pct", "408(k)(6) deferral percent", 0, 100},
    {"Plan457bPct", "457(b) deferral percent", 0, 100},
    {"IRASimplePct", "IRA Simple deferral percent", 0, 100},
    {"FedWithAllow", "number of federal allowances", 0, 99},
    {"StWithAllow", "number of state allowances", 0, 99},
    {"CityWithAllow", "number of city allowances", 0, 99},
    {"FedAddTax", "additional federal tax", 0, 99999.99},
    {"StAddTax", "additional state tax", 0, 99999.99},
    {"CityAddTax", "additional city tax", 0, 99999.99},
    {"FW4Box3", "Form W-4 credits (Step 3)", 0, 999999999.99},
    {"FW4Box4a", "Form W-4 other income (Step 4a)", 0, 999999999.99},
    {"FW4Box4b", "Form W-4 deductions (Step 4b)", 0, 999999999.99},
    {"GTLIFaceAmt", "group-term life insurance amount", 0, 999999999.99},
    {"RDepCareBen", "recurring dependent care benefits", 0, 999999999.99},
    {"RFringeBen", "recurring fringe benefits", 0, 999999999.99},
    {"RGTLIAmount", "recurring group-term life insurance", 0, 999999999.99},
    {"RUserPay", "recurring user-defined pay", 0, 999999999.99},
    {"RHealthIns", "recurring health insurance", 0, 999999999.99},
    {"RUserDeduct", "recurring user-defined deduction", 0, 999999999.99},
    {"RUserLib", "recurring user-defined liability", 0, 999999999.99},
    {"RNonQualPlan", "recurring non-qualified plan", 0, 999999999.99},
};

// Every employee read is checked, so the range fields are looked up by name
// once rather than on each read.
const TFieldInfo& FieldOf(const TRange& r) {
    static const auto fields = [] {
        std::array<const TFieldInfo*, std::size(Ranges)> found{};
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = FindField(EmployeeFieldTable(), QString::fromLatin1(Ranges[i].Field));
        return found;
    }();
    return *fields[&r - Ranges];
}

// The first element of r's field outside it, or -1.
int ElementOutOf(const TEmployeeRec& rec, const TRange& r) {
    const TFieldInfo& f = FieldOf(r);
    for (int i = 0; i < f.Count(); ++i) {
        const double v = FieldNumber(&rec, f, i);
        if (!(v >= r.Lo && v <= r.Hi)) return i;
    }
    return -1;
}

const TRange* OutOfRange(const TEmployeeRec& rec, int* element = nullptr) {
    for (const TRange& r : Ranges)
        if (const int i = ElementOutOf(rec, r); i >= 0) {
            if (element) *element = i;
            return &r;
        }
    return nullptr;
}

// A control character would end a line of the bank file or of any export.
void CheckControlChars(const TEmployeeRec& rec) {
    const QString field = ControlCharField(&rec, EmployeeFieldTable());
    if (!field.isEmpty())
        throw EFieldException(
            QStringLiteral("The employee's %1 holds a control character (a line break, tab or "
                           "NUL)")
                .arg(field),
            field);
}

void Check(const TArgs& args) {
    const TScope skipped = args.New ? TScope::Edit : TScope::New;
    for (const TRule& rule : Rules)
        if (rule.Scope != skipped && rule.Fails(args))
            throw EFieldException(QString::fromUtf8(rule.Message), QString::fromUtf8(rule.Field));
    CheckControlChars(args.Rec);
    EmployeeRules::CheckPlausible(args.Rec);
}

QStringList Failing(const TArgs& args) {
    const TScope skipped = args.New ? TScope::Edit : TScope::New;
    QStringList fields;
    for (const TRule& rule : Rules) {
        const QString field = QString::fromUtf8(rule.Field);
        if (rule.Scope != skipped && !fields.contains(field) && rule.Fails(args)) fields << field;
    }
    for (const TRange& r : Ranges) {
        const QString field = QString::fromLatin1(r.Field);
        if (!fields.contains(field) && ElementOutOf(args.Rec, r) >= 0) fields << field;
    }
    const QString control = ControlCharField(&args.Rec, EmployeeFieldTable());
    if (!control.isEmpty() && !fields.contains(control)) fields << control;
    return fields;
}

} // namespace

namespace EmployeeRules {

// No payroll amount, rate or hour count comes near a trillion; a figure that
// does is a damaged record, and sums of it would overflow.
constexpr double kMaxFigure = 1e12;

static QString FigureTooLarge(const TEmployeeRec& rec) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
    for (const TFieldInfo& f : EmployeeFieldTable()) {
        if (f.Kind != TFieldKind::Double) continue;
        for (int i = 0; i < f.Count(); ++i) {
            double v;
            std::memcpy(&v, bytes + f.Offset + i * f.Size, sizeof v);
            if (std::fabs(v) > kMaxFigure)
                return f.IsArray()
                           ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(f.Lo + i)
                           : QString::fromLatin1(f.Name);
        }
    }
    return {};
}

static bool FiguresWithin(const TEmployeeRec& rec) {
    for (const TFieldInfo& f : EmployeeFieldTable())
        if (f.Kind == TFieldKind::Double && !DoublesWithin(&rec, f, kMaxFigure)) return false;
    return true;
}

QString DamagedField(const TEmployeeRec& rec) {
    // One pass over the figures settles the usual record: all finite and in range.
    const bool figures = FiguresWithin(rec);
    const QString field = MalformedField(&rec, EmployeeFieldTable(), figures);
    return field.isEmpty() && !figures ? FigureTooLarge(rec) : field;
}

QString ImplausibleField(const TEmployeeRec& rec) {
    if (const TRange* r = OutOfRange(rec)) return QString::fromLatin1(r->Field);
    return DamagedField(rec);
}

void CheckPlausible(const TEmployeeRec& rec) {
    int i = 0;
    if (const TRange* r = OutOfRange(rec, &i)) {
        const TFieldInfo& f = FieldOf(*r);
        throw EFieldException(
            QStringLiteral("Employee's %1 must be from %2 to %3, not %4")
                .arg(QLatin1String(r->What), QString::number(r->Lo, 'g', 12),
                     QString::number(r->Hi, 'g', 12),
                     QString::number(FieldNumber(&rec, f, i), 'g', 12)),
            f.IsArray() ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(f.Lo + i)
                        : QString::fromLatin1(f.Name));
    }
    const QString field = ImplausibleField(rec);
    if (!field.isEmpty())
        throw EFieldException(
            QStringLiteral("The employee record is damaged: %1 holds no valid value").arg(field),
            field);
}

QStringList InvalidFields(const TEmployeeRec& rec, const TCompanyRec& company,
                          const TEmployeeContext& context) {
    return Failing({rec, company, context, false});
}

QStringList InvalidNewFields(const TEmployeeRec& rec, const TCompanyRec& company,
                             const TEmployeeContext& context) {
    return Failing({rec, company, context, true});
}

void Validate(const TEmployeeRec& rec, const TCompanyRec& company,
              const TEmployeeContext& context) {
    Check({rec, company, context, false});
}

void ValidateNew(const TEmployeeRec& rec, const TCompanyRec& company,
                 const TEmployeeContext& context) {
    Check({rec, company, context, true});
}

} // namespace EmployeeRules
