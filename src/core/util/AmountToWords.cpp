#include "core/util/AmountToWords.h"

#include "core/util/Numbers.h"

#include <cmath>

namespace {

const char* const kOnes[] = {"",      "One ", "Two ",   "Three ", "Four ",
                             "Five ", "Six ", "Seven ", "Eight ", "Nine "};
const char* const kTeens[] = {"Ten ",     "Eleven ",  "Twelve ",    "Thirteen ", "Fourteen ",
                              "Fifteen ", "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen "};
const char* const kTens[] = {"",       "",       "Twenty ",  "Thirty ", "Forty ",
                             "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
const char* const kScales[] = {"Trillion ", "Billion ", "Million ", "Thousand ", ""};

} // namespace

QString AmountToWords(double amount) {
    const QString overflow = QStringLiteral("(Overflow)");
    if (!std::isfinite(amount)) return overflow;
    QString t = FormatFixed(std::fabs(amount), 2);
    if (t.size() >= 19) return overflow;
    t = t.rightJustified(18, QLatin1Char('0'));

    QString words;
    if (amount < 1) {
        words = QStringLiteral("Zero ");
    } else {
        for (int group = 0; group < 5; ++group) {
            const int h = t[group * 3].digitValue();
            const int tens = t[group * 3 + 1].digitValue();
            const int units = t[group * 3 + 2].digitValue();
            if (h == 0 && tens == 0 && units == 0) continue;
            if (h > 0) words += QLatin1String(kOnes[h]) + QLatin1String("Hundred ");
            if (tens == 1)
                words += QLatin1String(kTeens[units]);
            else
                words += QLatin1String(kTens[tens]) + QLatin1String(kOnes[units]);
            words += QLatin1String(kScales[group]);
        }
    }
    return words + QLatin1String("and ") + t.right(2) + QLatin1String("/100");
}
