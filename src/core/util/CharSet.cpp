#include "core/util/CharSet.h"

#include <QStringList>

namespace {

// One character of an element: plain, or quoted between two "'".
std::optional<char16_t> ReadChar(const QString& s, qsizetype& i) {
    if (i >= s.size()) return std::nullopt;
    if (s[i] == u'\'' && i + 2 < s.size() && s[i + 2] == u'\'') {
        const char16_t c = s[i + 1].unicode();
        i += 3;
        return c;
    }
    return s[i++].unicode();
}

} // namespace

std::optional<std::bitset<256>> ParseCharSet(const QString& value) {
    if (!value.startsWith(u'[') || !value.endsWith(u']') || value.size() < 2) return std::nullopt;
    const QString body = value.mid(1, value.size() - 2);
    std::bitset<256> set;
    qsizetype i = 0;
    while (i < body.size()) {
        const auto first = ReadChar(body, i);
        if (!first) return std::nullopt;
        char16_t last = *first;
        if (body.mid(i, 2) == QLatin1String("..")) {
            i += 2;
            const auto to = ReadChar(body, i);
            if (!to) return std::nullopt;
            last = *to;
        }
        if (*first > 255 || last > 255) return std::nullopt;
        for (char16_t c = *first; c <= last; ++c)
            set.set(c);
        if (i < body.size() && body[i++] != u',') return std::nullopt;
    }
    return set;
}

bool AllInCharSet(const std::bitset<256>& set, const QString& text) {
    if (set.none()) return true;
    for (const QChar c : text)
        if (c.unicode() > 255 || !set.test(c.unicode())) return false;
    return true;
}

bool FitsDigitMask(const QString& mask, const QString& text) {
    const QString elements = mask.section(u';', 0, 0);
    if (text.size() > elements.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar m = elements[i], c = text[i];
        const bool digitPlace = m == u'9' || m == u'0';
        if (digitPlace ? !(c.isDigit() && c.unicode() < 128) && c != u' ' : c != m) return false;
    }
    return true;
}

QString CharSetWords(const QString& set) {
    QStringList parts;
    if (set.contains(QLatin1String("A..Z"))) parts << QStringLiteral("letters");
    if (set.contains(QLatin1String("0..9"))) parts << QStringLiteral("digits");
    if (set.contains(QLatin1String(", ]"))) parts << QStringLiteral("spaces");
    if (set.contains(QLatin1String(".,"))) parts << QStringLiteral("periods");
    if (set.contains(QLatin1String("-]"))) parts << QStringLiteral("hyphens");
    if (set.contains(u'&')) parts << QStringLiteral("\"&\"");
    if (parts.size() == 1) return parts[0];
    const QString last = parts.takeLast();
    return parts.join(QLatin1String(", ")) + QStringLiteral(" and ") + last;
}
