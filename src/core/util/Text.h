#pragma once

#include <QChar>
#include <QString>

// Text helpers shared by every window and report. "Blank" follows the
// program's trimming rule: spaces and control characters (anything up to
// U+0020) are removed at both ends.

QString TrimText(const QString& text);
bool IsBlank(const QString& text);
// Keeps only the characters that occur in allowed, in their order.
QString FilterChars(const QString& text, const QString& allowed);

// Pad to n characters; longer texts come back unchanged.
QString PadLeft(const QString& text, int n);
QString PadRight(const QString& text, int n);
QString PadZeros(const QString& text, int n);

// The first character, or a space for a blank text.
QChar FirstChar(const QString& text);
// The text before the first c; empty when c does not occur.
QString TextBefore(const QString& text, QChar c);
// Each "~" of the system's texts is a line break (a carriage return).
QString TildeToLineBreak(const QString& text);
// Doubles every "&" so that a caption shows it instead of making a shortcut.
QString DoubleAmpersands(const QString& text);
