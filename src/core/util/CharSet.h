#pragma once

#include <QString>
#include <bitset>
#include <optional>

// The characters an edit lets through, written "[" elements "," ... "]": a
// character, a range "A..Z" or a quoted character "','". "[]" allows
// everything (an empty set). Nullopt when the text is malformed.
std::optional<std::bitset<256>> ParseCharSet(const QString& validChars);

// The set as a reader sees it: "[A..Z,a..z, ]" reads "letters and spaces".
QString CharSetWords(const QString& validChars);

// True when every character of text is in the set; an empty set takes all.
bool AllInCharSet(const std::bitset<256>& set, const QString& text);

// True when text could be the contents of an input mask's edit: no longer
// than the mask, a digit or a blank where the mask takes a digit and the
// mask's own literal elsewhere. Only digit masks ("999-999-9999; ") are read.
bool FitsDigitMask(const QString& mask, const QString& text);
