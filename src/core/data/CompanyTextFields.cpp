#include "core/data/CompanyTextFields.h"

#include "core/util/CharSet.h"
#include "core/util/Exceptions.h"

namespace {

constexpr int kStateBox = TCompanyTextField::StateBox;
constexpr int kMasked = TCompanyTextField::Masked;

const char kAny[] = "[]";
const char kNameChars[] = "[A..Z,a..z,., ]";
const char kLetters[] = "[A..Z,a..z, ]";
const char kPhoneMask[] = "999-999-9999; ";

constexpr TCompanyTextField kAddressFields[] = {
    {"Name", "Company/Employer name", 45, kAny},
    {"TradeName", "Trade name", 45, kAny},
    {"Address", "Address", 22, kAny},
    {"SuiteNum", "Suite or room number", 6, kAny},
    {"City", "City", 22, kLetters},
    {"State", "State", kStateBox, nullptr},
    {"ZipCode", "Zip code", 10, "[0..9,-]"},
    {"PhoneNumber", "Telephone number", kMasked, kPhoneMask},
    {"FaxNumber", "Fax number", kMasked, "000-000-0000; "},
    {"EmailAddress", "E-mail address", 40, kAny},
    {"FederalID", "Federal I.D. number", kMasked, "99-9999999; "},
    {"FourCharID", "4 character ID", 4, "[A..Z,&]", true},
};

constexpr TCompanyTextField kDesigneeFields[] = {
    {"DesigneeName", "Designee's name", 20, kNameChars},
    {"DesigneePhone", "Telephone number", kMasked, kPhoneMask},
    {"DesigneePIN", "Personal identification number (PIN)", 5, "[0..9]"},
};

constexpr TCompanyTextField kSignerFields[] = {
    {"SignerName", "Name", 30, kNameChars},
    {"SignerTitle", "Title", 20, kLetters},
};

constexpr TCompanyTextField kForeignFields[] = {
    {"ForeignCountry", "Foreign country code", 2, "[A..Z]", true},
    {"ForeignProvCo", "Foreign province/county name", 23, kLetters},
    {"ForeignZipCode", "Foreign postal code", 15, kAny},
};

const TCompanyTextField* Find(const QString& field) {
    using TGroup = std::span<const TCompanyTextField>;
    for (const TGroup group : {TGroup(kAddressFields), TGroup(kDesigneeFields),
                               TGroup(kSignerFields), TGroup(kForeignFields)})
        for (const TCompanyTextField& f : group)
            if (field.compare(QLatin1String(f.Field), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

} // namespace

namespace CompanyTextFields {

std::span<const TCompanyTextField> Address() {
    return kAddressFields;
}
std::span<const TCompanyTextField> Designee() {
    return kDesigneeFields;
}
std::span<const TCompanyTextField> Signer() {
    return kSignerFields;
}
std::span<const TCompanyTextField> Foreign() {
    return kForeignFields;
}

QString AsTyped(const QString& field, const QString& value) {
    const TCompanyTextField* f = Find(field);
    if (!f || f->MaxLength == kStateBox) return value;
    const QString name = QLatin1String(f->Field);
    if (f->MaxLength == kMasked) {
        if (!FitsDigitMask(QLatin1String(f->Chars), value))
            throw EFieldException(QStringLiteral("%1 must be written %2")
                                      .arg(name, QString::fromLatin1(f->Chars).section(u';', 0, 0)),
                                  name);
        return value;
    }
    const QString typed = f->Upper ? value.toUpper() : value;
    if (typed.size() > f->MaxLength)
        throw EFieldException(
            QStringLiteral("%1 takes at most %2 characters").arg(name).arg(f->MaxLength), name);
    if (!AllInCharSet(*ParseCharSet(QLatin1String(f->Chars)), typed))
        throw EFieldException(
            QStringLiteral("%1 may hold only %2").arg(name, CharSetWords(QLatin1String(f->Chars))),
            name);
    return typed;
}

} // namespace CompanyTextFields
