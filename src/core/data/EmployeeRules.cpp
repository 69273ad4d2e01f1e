#include "core/data/EmployeeRules.h"

#include "core/util/Dates.h"
#include "core/util/EmailValidator.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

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
     "Employee's social security number is invalid. Enter it as 123-45-6789.", "SocSecNum"},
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
    {TScope::Both,
     [](const TArgs& a) { return a.Rec.DirDeposit && !IsValidRouting(a.Rec.BankRouting); },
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
     "Employee's date supension ends is invalid", "DateSuspEnds"},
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

void Check(const TArgs& args) {
    const TScope skipped = args.New ? TScope::Edit : TScope::New;
    for (const TRule& rule : Rules)
        if (rule.Scope != skipped && rule.Fails(args))
            throw EFieldException(QString::fromUtf8(rule.Message), QString::fromUtf8(rule.Field));
}

QStringList Failing(const TArgs& args) {
    const TScope skipped = args.New ? TScope::Edit : TScope::New;
    QStringList fields;
    for (const TRule& rule : Rules) {
        const QString field = QString::fromUtf8(rule.Field);
        if (rule.Scope != skipped && !fields.contains(field) && rule.Fails(args)) fields << field;
    }
    return fields;
}

} // namespace

namespace EmployeeRules {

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
