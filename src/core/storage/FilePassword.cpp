#include "core/storage/FilePassword.h"

#include "core/util/Text.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace FilePassword {

const QString AllowedChars =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$");

namespace {

constexpr char kMarker = '\x01';
constexpr int kSaltBytes = 6;
constexpr int kDigestBytes = 8;
static_assert(1 + kSaltBytes + kDigestBytes == 15);

void InitSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the password library could not be initialised");
}

std::array<unsigned char, kDigestBytes> Digest(const QString& password, const unsigned char* salt) {
    InitSodium();
    // The record has room for a short salt only; the fixed tail makes it the
    // length Argon2 wants without weakening what the random part gives.
    unsigned char fullSalt[crypto_pwhash_SALTBYTES] = "\0\0\0\0\0\0Salvora25";
    std::memcpy(fullSalt, salt, kSaltBytes);
    const QByteArray utf8 = password.toUtf8();
    unsigned char out[crypto_pwhash_BYTES_MIN];
    if (crypto_pwhash(out, sizeof out, utf8.constData(), std::size_t(utf8.size()), fullSalt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while checking the password");
    std::array<unsigned char, kDigestBytes> digest;
    std::memcpy(digest.data(), out, kDigestBytes);
    sodium_memzero(out, sizeof out);
    return digest;
}

} // namespace

bool IsNone(const TShortString<15>& stored) {
    return stored.Length() == 0;
}

TShortString<15> Hash(const QString& password) {
    InitSodium();
    unsigned char salt[kSaltBytes];
    randombytes_buf(salt, sizeof salt);
    const auto digest = Digest(password, salt);
    TShortString<15> stored;
    stored.Len = 15;
    stored.Chars[0] = kMarker;
    std::memcpy(stored.Chars + 1, salt, kSaltBytes);
    std::memcpy(stored.Chars + 1 + kSaltBytes, digest.data(), kDigestBytes);
    return stored;
}

bool IsWellFormed(const TShortString<15>& stored) {
    return stored.Len == 0 || (stored.Len == 15 && stored.Chars[0] == kMarker);
}

bool Matches(const TShortString<15>& stored, const QString& entry) {
    if (!IsWellFormed(stored) || IsNone(stored)) return false;
    const auto salt = reinterpret_cast<const unsigned char*>(stored.Chars + 1);
    const auto digest = Digest(entry, salt);
    return sodium_memcmp(digest.data(), stored.Chars + 1 + kSaltBytes, kDigestBytes) == 0;
}

QString CheckNewPassword(const QString& entry, const QString& confirmation) {
    if (IsBlank(entry)) return {};
    if (entry != confirmation)
        return QStringLiteral("The Password and Confirmation fields don't match");
    if (TrimText(entry).size() < 5)
        return QStringLiteral("The Password cannot be less than 5 characters");
    // The window only lets the allowed characters through; scripts get told.
    if (entry.size() > 15 || FilterChars(entry, AllowedChars) != entry)
        return QStringLiteral("The password must be 5 to 15 of the characters a to z, A to Z, "
                              "0 to 9, !, @, # and $.");
    return {};
}

} // namespace FilePassword
