#pragma once

#include <QString>
#include <span>

// A text field of the company window: what its edit takes. The window builds
// its edits from these and "company set" holds a value to the same rules.
struct TCompanyTextField {
    static constexpr int StateBox = -1; // MaxLength of the state code box
    static constexpr int Masked = 0;    // MaxLength of a masked edit

    const char* Field;
    const char* Label;
    int MaxLength;
    const char* Chars; // ValidChars, or the input mask of a masked edit
    bool Upper = false;
};

namespace CompanyTextFields {

std::span<const TCompanyTextField> Address();
std::span<const TCompanyTextField> Designee();
std::span<const TCompanyTextField> Signer();
std::span<const TCompanyTextField> Foreign();

// The value as the field's edit would hold it once typed: upper-cased where
// the edit upper-cases. Raises EFieldException, naming the field, for a value
// the edit would not take (a character outside its set, too long, not in its
// mask). A field the window does not edit as text comes back unchanged.
QString AsTyped(const QString& field, const QString& value);

} // namespace CompanyTextFields
