#pragma once

#include "core/util/ShortString.h"

#include <QString>

// The file password of a client. Only a salted Argon2id digest is kept in the
// company record's 15 bytes: a format marker, a 6-byte random salt and the
// first 8 bytes of the digest. The password itself is never stored or shown.
namespace FilePassword {

// The 66 characters a password may hold.
extern const QString AllowedChars;

// A stored value that means "no password".
bool IsNone(const TShortString<15>& stored);
// A stored value that Hash made (or none at all); anything else is a damaged
// or foreign company record.
bool IsWellFormed(const TShortString<15>& stored);
// The stored form of `password` with a fresh salt.
TShortString<15> Hash(const QString& password);
// True when `entry` is the password whose stored form is `stored` (exact case).
// A stored value not made by Hash (a damaged or foreign record) matches nothing.
bool Matches(const TShortString<15>& stored, const QString& entry);

// The rules of the Set/Change Password window. Returns the message that keeps
// the window open, or an empty text when the entry may be stored (an empty
// entry clears the password).
QString CheckNewPassword(const QString& entry, const QString& confirmation);

} // namespace FilePassword
