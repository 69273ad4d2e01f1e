#include "core/data/PreparerRec.h"

#include "core/util/Exceptions.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

#include <QSettings>
#include <QStringList>

namespace {

const QString GroupName = QStringLiteral("Preparer");

// The text fields with their value names and widths, in record order.
struct TTextField {
    QString TPreparerRec::*Member;
    const char* Name;
    int Width;
};

const TTextField TextFields[] = {
    {&TPreparerRec::PrepName, "PrepName", TPreparerRec::PrepNameWidth},
    {&TPreparerRec::FirmName, "FirmName", TPreparerRec::FirmNameWidth},
    {&TPreparerRec::Address, "Address", TPreparerRec::AddressWidth},
    {&TPreparerRec::City, "City", TPreparerRec::CityWidth},
    {&TPreparerRec::State, "State", TPreparerRec::StateWidth},
    {&TPreparerRec::ZipCode, "ZipCode", TPreparerRec::ZipCodeWidth},
    {&TPreparerRec::Phone, "Phone", TPreparerRec::PhoneWidth},
    {&TPreparerRec::EIN, "EIN", TPreparerRec::EINWidth},
    {&TPreparerRec::PTIN, "PTIN", TPreparerRec::PTINWidth},
};

struct TBoolField {
    bool TPreparerRec::*Member;
    const char* Name;
};

const TBoolField BoolFields[] = {
    {&TPreparerRec::SelfEmployed, "SelfEmployed"},
    {&TPreparerRec::PrintDate, "PrintDate"},
    {&TPreparerRec::SignForm, "SignForm"},
};

// An INI file edited by hand turns an unquoted "Smith, Jones" into a list;
// it is still the text the user meant.
QString ReadText(const QSettings& settings, const QString& name) {
    const QVariant value = settings.value(name);
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    return value.toString();
}

struct TRule {
    bool (*Fails)(const TPreparerRec&);
    const char* Message;
    const char* Field;
};

const TRule Rules[] = {
    {[](const TPreparerRec& r) { return IsBlank(r.PrepName); }, "Preparer's name is missing.",
     "PrepName"},
    {[](const TPreparerRec& r) { return IsBlank(r.FirmName); }, "Firm's name is missing.",
     "FirmName"},
    {[](const TPreparerRec& r) { return IsBlank(r.Address); }, "Address is missing.", "Address"},
    {[](const TPreparerRec& r) { return IsBlank(r.City); }, "City name is missing.", "City"},
    {[](const TPreparerRec& r) { return IsBlank(r.State); }, "State name is missing.", "State"},
    {[](const TPreparerRec& r) { return !IsValidZip(r.ZipCode); },
     "Zip code is missing or invalid.", "ZipCode"},
    {[](const TPreparerRec& r) { return !IsValidPhone(r.Phone); }, "Telephone number is invalid.",
     "Phone"},
    {[](const TPreparerRec& r) { return !IsValidPTIN(r.PTIN.toUpper()); }, "PTIN is invalid",
     "PTIN"},
};

} // namespace

namespace PreparerRules {

void Normalize(TPreparerRec& rec) {
    for (const TTextField& f : TextFields)
        (rec.*f.Member).truncate(f.Width);
    rec.PTIN = rec.PTIN.toUpper();
}

void Validate(const TPreparerRec& rec) {
    for (const TRule& rule : Rules)
        if (rule.Fails(rec))
            throw EFieldException(QString::fromUtf8(rule.Message), QString::fromUtf8(rule.Field));
}

} // namespace PreparerRules

void LoadPreparer(QSettings& settings, TPreparerRec& rec) {
    rec = TPreparerRec{};
    // A first start has no preparer yet; looking must not create one.
    if (!settings.childGroups().contains(GroupName)) return;
    settings.beginGroup(GroupName);
    for (const TTextField& f : TextFields)
        rec.*f.Member = ReadText(settings, QString::fromLatin1(f.Name)).left(f.Width);
    for (const TBoolField& f : BoolFields)
        rec.*f.Member = settings.value(QString::fromLatin1(f.Name), false).toBool();
    settings.endGroup();
}

void SavePreparer(QSettings& settings, const TPreparerRec& rec) {
    settings.beginGroup(GroupName);
    for (const TTextField& f : TextFields)
        settings.setValue(QString::fromLatin1(f.Name), (rec.*f.Member).left(f.Width));
    for (const TBoolField& f : BoolFields)
        settings.setValue(QString::fromLatin1(f.Name), rec.*f.Member);
    settings.endGroup();
}
