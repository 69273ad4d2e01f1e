#pragma once

#include <QString>

// Identifiers of US payroll. Each test trims spaces and control characters
// first; "digit" means 0-9 only.

bool IsValidZip(const QString& text);     // 12345 or 12345-6789
bool IsValidPhone(const QString& text);   // 123-456-7890
bool IsValidSSN(const QString& text);     // 123-45-6789 with the SSA's unissued ranges refused
bool IsValidEIN(const QString& text);     // 12-3456789 with an assigned prefix
bool IsValidRouting(const QString& text); // nine digits with the ABA check digit
bool IsValidPTIN(const QString& text);    // P12345678

// "***-**-" and the last four characters of a valid number; empty otherwise.
QString MaskSSN(const QString& text);
// 78051120 -> "078-05-1120"; empty unless the result is a valid number.
QString NumberToSSN(double number);
