#include "core/util/Win1252.h"

#include <array>

namespace {
// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

namespace Win1252 {

QString ToUnicode(const char* bytes, int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b)));
    }
    return text;
}

namespace {
// The byte of a character, or 0 when the code page has none (or it is NUL).
char ByteOf(char16_t u) {
    if (u > 0 && (u < 0x80 || (u >= 0xA0 && u <= 0xFF))) return char(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u) return char(0x80 + i);
    return 0;
}
} // namespace

bool CanEncode(QChar c) {
    return c.isNull() || ByteOf(c.unicode()) != 0;
}

QByteArray FromUnicode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(CanEncode(c) ? ByteOf(c.unicode()) : '?');
    return bytes;
}

} // namespace Win1252
