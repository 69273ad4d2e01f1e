#include "core/util/Text.h"

namespace {
bool IsTrimmed(QChar c) {
    return c.unicode() <= 0x20;
}
} // namespace

QString TrimText(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (!IsTrimmed(c)) return false;
    return true;
}

QString FilterChars(const QString& text, const QString& allowed) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (allowed.contains(c)) result.append(c);
    return result;
}

QString PadLeft(const QString& text, int n) {
    return text.rightJustified(n, QLatin1Char(' '));
}

QString PadRight(const QString& text, int n) {
    return text.leftJustified(n, QLatin1Char(' '));
}

QString PadZeros(const QString& text, int n) {
    return text.rightJustified(n, QLatin1Char('0'));
}

QChar FirstChar(const QString& text) {
    return IsBlank(text) ? QLatin1Char(' ') : text[0];
}

QString TextBefore(const QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    return at < 0 ? QString() : text.left(at);
}

QString DoubleAmpersands(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&&"));
    return result;
}

QString TildeToLineBreak(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('~'), QLatin1Char('\r'));
    return result;
}
