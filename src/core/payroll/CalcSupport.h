#pragma once

// Helpers the engine's steps share; not part of its interface.

#include "core/data/EmployeeRec.h"
#include "core/util/ShortString.h"

namespace CalcSupport {

// Element 0 and the year to date of a to-date item. The engine addresses
// the block directly: it reads and writes a few hundred elements per pass
// with item numbers that are constants.
inline double& Cur(TEmployeeRec& rec, int item) {
    return rec.ToDateFlat.Items[4 * item + iCur];
}
inline double Cur(const TEmployeeRec& rec, int item) {
    return rec.ToDateFlat.Items[4 * item + iCur];
}
inline double Ytd(const TEmployeeRec& rec, int item) {
    return rec.ToDateFlat.Items[4 * item + iYtd];
}

// The program's rounding (formatted with n decimals and read back), to
// cents, tenths and whole dollars.
double RoundCents(double x);
double RoundTenths(double x);
double RoundDollars(double x);

// The part of cur that stays within a yearly wage limit given the wages to
// date; 0 when the limit was already reached.
double WageLimitCut(double cur, double yearToDate, double limit);

// A text field is blank when it holds nothing but spaces and control
// characters.
template <int N> bool IsBlankField(const TShortString<N>& s) {
    for (int i = 0; i < s.Length(); ++i)
        if (static_cast<unsigned char>(s.Chars[i]) > 0x20) return false;
    return true;
}

// A state code field equals code (two upper-case letters), in any case.
bool IsStateCode(const TShortString<2>& field, const char* code);

// State number (1..54) of a code field in any case; 0 for no known code.
int StateNumberOf(const TShortString<2>& code);
// The state number of a code of the program's table ("NJ" -> 33).
int StateNumber(const char* code);

// The year of a "mm/dd/yyyy" date field as its text reads, 0 when there are
// no four digits there (a blank date).
int YearOfDateText(const TShortString<10>& date);
// A real calendar date in "mm/dd/yyyy" form, as the date routines accept it.
bool IsValidDateText(const TShortString<10>& date);

// Ages are counted for the tax year.
inline constexpr int kTaxYear = 2025;

} // namespace CalcSupport
