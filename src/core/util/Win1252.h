#pragma once

#include <QByteArray>
#include <QString>

// Record texts are single-byte Windows-1252. Qt has no such codec.
namespace Win1252 {
// Each byte to its character; the five bytes the code page leaves undefined
// map to the C1 control of the same value, so every byte round-trips.
QString ToUnicode(const char* bytes, int length);
// Whether the code page has a byte for the character.
bool CanEncode(QChar c);
// Characters without a Windows-1252 byte become "?".
QByteArray FromUnicode(const QString& text);
} // namespace Win1252
