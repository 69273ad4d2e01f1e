#include "core/util/Validators.h"

#include "core/util/Text.h"

#include <cmath>

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// True when s has the shape of pattern: "9" a digit, any other character itself.
bool HasShape(const QString& s, QLatin1StringView pattern) {
    if (s.size() != pattern.size()) return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char p = pattern[i].toLatin1();
        if (p == '9' ? !IsDigit(s[i]) : s[i] != QLatin1Char(p)) return false;
    }
    return true;
}

} // namespace

bool IsValidZip(const QString& text) {
    const QString s = TrimText(text);
    return HasShape(s, QLatin1StringView("99999")) || HasShape(s, QLatin1StringView("99999-9999"));
}

bool IsValidPhone(const QString& text) {
    return HasShape(TrimText(text), QLatin1StringView("999-999-9999"));
}

bool IsValidSSN(const QString& text) {
    const QString s = TrimText(text);
    if (!HasShape(s, QLatin1StringView("999-99-9999")) || s[0] == u'9') return false;
    const QStringView area = QStringView(s).left(3);
    return area != u"666" && area != u"000" && QStringView(s).mid(4, 2) != u"00" &&
           QStringView(s).right(4) != u"0000" && s != u"123-45-6789";
}

bool IsValidEIN(const QString& text) {
    static const QLatin1StringView invalidPrefixes[] = {
        QLatin1StringView("00"), QLatin1StringView("07"), QLatin1StringView("08"),
        QLatin1StringView("09"), QLatin1StringView("17"), QLatin1StringView("18"),
        QLatin1StringView("19"), QLatin1StringView("28"), QLatin1StringView("29"),
        QLatin1StringView("49"), QLatin1StringView("69"), QLatin1StringView("70"),
        QLatin1StringView("78"), QLatin1StringView("79"), QLatin1StringView("89"),
    };
    const QString s = TrimText(text);
    if (!HasShape(s, QLatin1StringView("99-9999999"))) return false;
    const QStringView prefix = QStringView(s).left(2);
    for (QLatin1StringView invalid : invalidPrefixes)
        if (prefix == invalid) return false;
    return true;
}

bool IsValidRouting(const QString& text) {
    const QString s = TrimText(text);
    if (s.size() != 9 || s[0] == u'5') return false;
    int d[9];
    for (int i = 0; i < 9; ++i)
        d[i] = IsDigit(s[i]) ? s[i].unicode() - u'0' : 0;
    const int sum = 3 * (d[0] + d[3] + d[6]) + 7 * (d[1] + d[4] + d[7]) + (d[2] + d[5]);
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return s[8] == QLatin1Char(static_cast<char>('0' + check));
}

bool IsValidPTIN(const QString& text) {
    return HasShape(TrimText(text), QLatin1StringView("P99999999"));
}

QString MaskSSN(const QString& text) {
    if (!IsValidSSN(text)) return {};
    return QStringLiteral("***-**-") + TrimText(text).right(4);
}

QString NumberToSSN(double number) {
    if (!std::isfinite(number) || number < 0 || number >= 1e9 || number != std::floor(number))
        return {};
    QString digits = QString::number(static_cast<qint64>(number));
    if (digits.size() == 7 || digits.size() == 8)
        digits = digits.rightJustified(9, QLatin1Char('0'));
    const QString ssn = digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5);
    return IsValidSSN(ssn) ? ssn : QString();
}
