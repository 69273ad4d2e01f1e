#pragma once

#include <QString>

// Conversions of typed text to numbers and the program's rounding. All of
// them use "." as the decimal point whatever the machine's regional settings.

// Keeps "-", "." and digits and converts what is left: an empty text and a
// lone "." are 0, a lone "-" is -0. Raises std::invalid_argument when the
// filtered text is still no number (a "-" between digits, two points).
double StrToFloatSafe(const QString& text);
// Keeps "-" and digits; an empty text or a lone "-" is 0. Raises
// std::invalid_argument when the filtered text is no int (misplaced "-", overflow).
int StrToIntSafe(const QString& text);
// Keeps the digits only (social security numbers typed with hyphens).
double DigitsToNumber(const QString& text);

// x in fixed point with n decimals, a half rounded away from zero. Below nine
// decimals the half is decided by x taken to nine decimals first, so that an
// amount that is half a cent in decimal (28.275, stored as 28.27499999...)
// rounds up; from nine on by the exact expansion of the stored double. Empty
// for NaN and infinity.
QString FormatFixed(double x, int decimals);
// FormatFixed read back: money to cents, withholding to dollars. NaN and
// infinity give 0; a zero result is +0.
double RoundDec(double x, int decimals);
// RoundDec(x, 0), saturated to the int range.
int RoundToInt(double x);
