#include "core/forms/Cents.h"

#include "core/util/Numbers.h"

#include <cmath>
#include <cstdlib>

TCents ToCents(double dollars) {
    return static_cast<TCents>(std::llround(RoundDec(dollars, 2) * 100.0));
}

double ToDollars(TCents cents) {
    return static_cast<double>(cents) / 100.0;
}

QString CentsText(TCents cents) {
    const TCents whole = std::llabs(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

TCents ApplyRate(TCents amount, qint64 milliPercent) {
    // amount * milliPercent / 100000, half away from zero, in integers.
    const qint64 product = amount * milliPercent;
    const qint64 q = product / 100000;
    const qint64 r = product % 100000;
    if (2 * std::llabs(r) >= 100000) return q + (product < 0 ? -1 : 1);
    return q;
}
