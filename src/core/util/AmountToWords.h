#pragma once

#include <QString>

// The amount line of a check: 1234.56 -> "One Thousand Two Hundred Thirty Four
// and 56/100". Amounts below 1 (negative ones included) read "Zero"; sixteen or
// more integer digits, NaN and infinity give "(Overflow)".
QString AmountToWords(double amount);
