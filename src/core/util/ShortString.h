#pragma once

#include "core/util/Win1252.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

// string[N] of the record files: one length byte, then N Windows-1252 bytes.
// Text longer than N is cut on store; a length byte above N (a damaged file)
// reads as N characters. Bytes past the length are zeroed on store so that a
// record written twice with the same values is the same bytes.
template <int N> struct TShortString {
    static_assert(N >= 1 && N <= 255);
    std::uint8_t Len;
    char Chars[N];

    int Length() const { return std::min<int>(Len, N); }
    QString Str() const { return Win1252::ToUnicode(Chars, Length()); }
    operator QString() const { return Str(); }

    void Set(const QString& text) {
        QByteArray bytes = Win1252::FromUnicode(text.left(N));
        Len = static_cast<std::uint8_t>(bytes.size());
        std::memset(Chars, 0, N);
        std::memcpy(Chars, bytes.constData(), Len);
    }
    TShortString& operator=(const QString& text) {
        Set(text);
        return *this;
    }
    TShortString& operator=(const char* text) {
        Set(QString::fromUtf8(text));
        return *this;
    }
    bool IsEmpty() const { return Length() == 0; }
    bool operator==(const QString& text) const { return Str() == text; }
};

static_assert(sizeof(TShortString<10>) == 11 && alignof(TShortString<10>) == 1);
