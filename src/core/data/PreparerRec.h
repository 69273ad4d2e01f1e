#pragma once

#include <QString>

class QSettings;

// The paid preparer of the employer's returns. It belongs to the user of the
// program, not to a client, so it lives in the settings and not in a file.
struct TPreparerRec {
    static constexpr int PrepNameWidth = 45;
    static constexpr int FirmNameWidth = 45;
    static constexpr int AddressWidth = 30;
    static constexpr int CityWidth = 20;
    static constexpr int StateWidth = 2;
    static constexpr int ZipCodeWidth = 10;
    static constexpr int PhoneWidth = 12;
    static constexpr int EINWidth = 10;
    static constexpr int PTINWidth = 9;

    QString PrepName;
    QString FirmName; // the preparer's own name when self-employed
    QString Address;
    QString City;
    QString State; // state code
    QString ZipCode;
    QString Phone; // 999-999-9999
    bool SelfEmployed = false;
    QString EIN;            // 99-9999999; optional
    QString PTIN;           // "P" and eight digits
    bool PrintDate = false; // print the current date on the tax forms
    bool SignForm = false;  // print the name in the signature area

    bool operator==(const TPreparerRec&) const = default;
};

namespace PreparerRules {

// What storing the window's entries does: every text cut to its width and the
// PTIN in upper case.
void Normalize(TPreparerRec& rec);

// Raises EFieldException with the message of the first failing rule and the
// name of the offending field. The PTIN is checked as it will be stored, in
// upper case; the EIN is not checked.
void Validate(const TPreparerRec& rec);

} // namespace PreparerRules

// settings is positioned at the program's settings root. A missing
// "Preparer" group leaves rec empty and is not created; missing values read
// as empty or false.
void LoadPreparer(QSettings& settings, TPreparerRec& rec);
void SavePreparer(QSettings& settings, const TPreparerRec& rec);
