#include "core/data/CompanyRules.h"

#include "core/data/EmployeeRules.h"
#include "core/data/FieldTable.h"
#include "core/data/RecordCheck.h"
#include "core/util/EmailValidator.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int ForeignCityStateZipWidth = 50;
constexpr int ForeignCityLineWidth = 65;
constexpr int DomesticWidth = 36; // city-state-ZIP and the whole line

// The state shown in the panel; 0 when a damaged record names none, and then
// the panel rules have nothing to check.
int PanelState(const TCompanyRec& rec) {
    return rec.CurrentStateNum >= 1 && rec.CurrentStateNum <= kStateCount ? rec.CurrentStateNum : 0;
}

bool PanelStateIDBlank(const TCompanyRec& rec) {
    const int s = PanelState(rec);
    return s != 0 && IsBlank(rec.StateID[s]);
}

bool PanelRatesSet(const TCompanyRec& rec) {
    const int s = PanelState(rec);
    return s != 0 && (rec.UnempTaxRate[s] > 0 || rec.DisbTaxRate[s] > 0);
}

bool PanelWageBasesSet(const TCompanyRec& rec) {
    const int s = PanelState(rec);
    return s != 0 && (rec.UnempMaxWage[s] > 0 || rec.DisbMaxWage[s] > 0);
}

bool PanelAmountsSet(const TCompanyRec& rec) {
    return PanelRatesSet(rec) || PanelWageBasesSet(rec);
}

bool ShortPIN(const TCompanyRec& rec) {
    return TrimText(rec.DesigneePIN).size() < 5;
}

struct TRule {
    bool (*Fails)(const TCompanyRec&);
    const char* Message;
    const char* Field;
};

const TRule Rules[] = {
    {[](const TCompanyRec& r) { return IsBlank(r.Name); }, "Company name is missing", "Name"},
    {[](const TCompanyRec& r) { return IsBlank(r.Address); }, "Address is missing", "Address"},
    {[](const TCompanyRec& r) { return IsBlank(r.City); }, "City name is missing", "City"},
    {[](const TCompanyRec& r) {
         return !r.ForeignAdr && StateIndex(TrimText(r.State)) >= kStateCount;
     },
     "State name is missing", "State"},
    {[](const TCompanyRec& r) { return !r.ForeignAdr && !IsValidZip(r.ZipCode); },
     "Zip code is invalid", "ZipCode"},
    {[](const TCompanyRec& r) { return !IsValidPhone(r.PhoneNumber); },
     "Telephone number is invalid", "PhoneNumber"},
    {[](const TCompanyRec& r) { return !IsValidEIN(r.FederalID); },
     "Federal I.D. number is invalid. Enter it as 12-3456789.", "FederalID"},
    {[](const TCompanyRec& r) {
         return !IsBlank(r.EmailAddress) && !IsValidEmail(TrimText(r.EmailAddress));
     },
     "E-mail address is invalid", "EmailAddress"},
    {[](const TCompanyRec& r) { return IsBlank(r.FourCharID); },
     "Four character I.D. is missing~Press F1 for help on this field", "FourCharID"},
    {[](const TCompanyRec& r) { return r.ForeignAdr && IsBlank(r.ForeignCountry); },
     "Foreign Country code is missing", "ForeignCountry"},
    {[](const TCompanyRec& r) { return r.ForeignAdr && IsBlank(r.ForeignProvCo); },
     "Foreign county/province name is missing", "ForeignProvCo"},
    {[](const TCompanyRec& r) { return r.ForeignAdr && IsBlank(r.ForeignZipCode); },
     "Foreign postal code is missing", "ForeignZipCode"},
    {[](const TCompanyRec& r) { return r.DirDeposit && IsBlank(r.AccountID); },
     "Company Account I.D. is missing", "AccountID"},
    {[](const TCompanyRec& r) { return r.Designee && IsBlank(r.DesigneeName); },
     "Designee name is missing", "DesigneeName"},
    {[](const TCompanyRec& r) { return r.Designee && !IsValidPhone(r.DesigneePhone); },
     "Designee phone number is invalid", "DesigneePhone"},
    {[](const TCompanyRec& r) { return r.Designee && ShortPIN(r); }, "Designee PIN is invalid",
     "DesigneePIN"},
    {[](const TCompanyRec& r) { return !IsBlank(r.SignerName) && IsBlank(r.SignerTitle); },
     "Signer title is missing", "SignerTitle"},
    {[](const TCompanyRec& r) { return r.SignForm && IsBlank(r.SignerName); },
     "Signer name is missing.", "SignerName"},
    {[](const TCompanyRec& r) { return PanelStateIDBlank(r) && PanelRatesSet(r); },
     "State I.D. number is missing", "StateID"},
    {[](const TCompanyRec& r) { return PanelStateIDBlank(r) && PanelWageBasesSet(r); },
     "State I.D. number is missing", "StateID"},
};

// Fields kept by the program or set by a command of their own.
const struct {
    const char* Field;
    const char* SetBy;
} SetElsewhere[] = {
    {"FilePassword", "the password set and password clear commands"},
    {"CityStateZip", "City, State and ZipCode"},
    {"PayDateFrom", "the period command"},
    {"PayDateTo", "the period command"},
    {"PayDate", "the period command"},
    {"PayFrequencyFilter", "the period command"},
    {"StartChkNum", "the period command"},
    {"LastChkNum", "the run command"},
    {"PayrollPosted", "the run, cancel and post commands"},
    {"LastPostedMonth", "the post command"},
    {"PayPeriodCount", "the post command"},
    {"PPPDateFrom", "the post command"},
    {"PPPDateTo", "the post command"},
    {"PPPPayDate", "the post command"},
    {"StateTaxByMonth", "the post command"},
    {"EmpCountByMonth", "the post command"},
    {"NJEmpCountByMonth", "the post command"},
    {"CurrentQuarter", "the post and close-quarter commands"},
    {"QtrEndDate", "the post and close-quarter commands"},
};

// The numbers the windows' edits take: the panel's rates have two integer
// digits, its wage bases nine.
const struct {
    const char* Field;
    double Lo, Hi;
} EntryRanges[] = {
    {"UnempTaxRate", 0, 99.999999},      {"DisbTaxRate", 0, 99.999999},
    {"UnempMaxWage", 0, 999999999.99},   {"DisbMaxWage", 0, 999999999.99},
    {"CurrentStateNum", 1, kStateCount},
};

} // namespace

namespace CompanyRules {

QString SetOnlyBy(const QString& fieldName) {
    for (const auto& f : SetElsewhere)
        if (fieldName.compare(QLatin1String(f.Field), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.SetBy);
    return {};
}

void CheckEntries(const TCompanyRec& rec) {
    const QString control = ControlCharField(&rec, CompanyFieldTable());
    if (!control.isEmpty())
        throw EFieldException(
            QStringLiteral("%1 holds a control character (a line break, tab or NUL)").arg(control),
            control);
    for (const auto& r : EntryRanges) {
        const TFieldInfo& f = *FindField(CompanyFieldTable(), QString::fromLatin1(r.Field));
        for (int i = 0; i < f.Count(); ++i) {
            const double v = FieldNumber(&rec, f, i);
            if (v >= r.Lo && v <= r.Hi) continue;
            const QString name =
                f.IsArray() ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(f.Lo + i)
                            : QString::fromLatin1(f.Name);
            throw EFieldException(QStringLiteral("%1 must be from %2 to %3, not %4")
                                      .arg(name, QString::number(r.Lo, 'g', 12),
                                           QString::number(r.Hi, 'g', 12),
                                           QString::number(v, 'g', 12)),
                                  name);
        }
    }
}

void Validate(const TCompanyRec& rec) {
    for (const TRule& rule : Rules)
        if (rule.Fails(rec))
            throw EFieldException(QString::fromUtf8(rule.Message), QString::fromUtf8(rule.Field));
}

QStringList InvalidFields(const TCompanyRec& rec) {
    QStringList fields;
    for (const TRule& rule : Rules) {
        const QString field = QString::fromUtf8(rule.Field);
        if (rule.Fails(rec) && !fields.contains(field)) fields << field;
    }
    return fields;
}

void CheckPanelState(const TCompanyRec& rec) {
    if (PanelStateIDBlank(rec) && PanelAmountsSet(rec))
        throw EFieldException(QStringLiteral("The state I.D. number is missing"),
                              QStringLiteral("StateID"));
}

bool IsDataComplete(const TCompanyRec& r) {
    const bool problem =
        IsBlank(r.Name) || IsBlank(r.Address) || IsBlank(r.City) || IsBlank(r.State) ||
        !IsValidZip(r.ZipCode) || !IsValidPhone(r.PhoneNumber) || !IsValidEIN(r.FederalID) ||
        IsBlank(r.FourCharID) || (r.DirDeposit && IsBlank(r.AccountID)) ||
        (r.Designee &&
         (IsBlank(r.DesigneeName) || !IsValidPhone(r.DesigneePhone) || ShortPIN(r))) ||
        (PanelStateIDBlank(r) && PanelRatesSet(r));
    return !problem;
}

QString ComposeCityStateZip(const TCompanyRec& rec) {
    if (rec.ForeignAdr)
        return (rec.ForeignCountry.Str() + u' ' + rec.ForeignProvCo.Str() + u' ' +
                rec.ForeignZipCode.Str())
            .left(ForeignCityStateZipWidth);
    return (rec.City.Str() + u' ' + rec.State.Str() + u' ' + rec.ZipCode.Str()).left(DomesticWidth);
}

void ApplyDerivedFields(TCompanyRec& rec) {
    rec.CityStateZip = ComposeCityStateZip(rec);
}

void RecalcGrossAndNetPay(TEmployeeRec& employee, bool includeTips) {
    for (int e = iCur; e <= iYtd; ++e) {
        employee.ToDate(tdGrossWages, e) = EmployeeRules::GrossWagesOf(employee, e, includeTips);
        employee.ToDate(tdNetPay, e) =
            employee.ToDate(tdGrossWages, e) - employee.ToDate(tdTotalDeduct, e);
    }
}

} // namespace CompanyRules

QString ComposeCompanyStreetLine(const TCompanyRec& rec) {
    QString line = TrimText(rec.Address);
    if (!IsBlank(rec.SuiteNum)) line += QStringLiteral(" STE ") + TrimText(rec.SuiteNum);
    return line;
}

QString ComposeCompanyCityLine(const TCompanyRec& rec) {
    const QString cityStateZip = CompanyRules::ComposeCityStateZip(rec);
    if (rec.ForeignAdr) return (rec.City.Str() + u' ' + cityStateZip).left(ForeignCityLineWidth);
    return cityStateZip;
}
