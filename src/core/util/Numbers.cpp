#include "core/util/Numbers.h"

#include "core/util/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

// Room for 309 integer digits, sign, point and the longest decimal expansion
// of a double (1074 digits).
constexpr int kMaxDecimals = 1100;
constexpr std::size_t kBufSize = 1536;

[[noreturn]] void RaiseConvertError(const QString& text, const char* kind) {
    throw std::invalid_argument("'" + text.toStdString() + "' is not a valid " + kind + " value");
}

// Digits after the point in the exact decimal expansion of a finite x; such an
// expansion always ends in 5 unless it is empty.
int ExactDecimals(double x) {
    if (x == 0) return 0;
    int exp = 0;
    const double f = std::frexp(std::fabs(x), &exp);
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    const int e = exp - 53 + std::countr_zero(m);
    return e >= 0 ? 0 : -e;
}

// Adds one in the last place of the digits from first to end, carrying; a
// carry out of the first digit writes a new leading 1. Returns the new end.
char* AddOneInLastPlace(char* first, char* end) {
    for (char* p = end; p > first;) {
        --p;
        if (*p == '.') continue;
        if (*p != '9') {
            ++*p;
            return end;
        }
        *p = '0';
    }
    std::copy_backward(first, end, end + 1);
    *first = '1';
    return end + 1;
}

// x (finite) with n decimals of its exact binary value, ties away from zero.
// to_chars is exact but rounds ties to even, so a tie is written with one more
// digit and rounded by hand.
std::size_t WriteExact(char* buf, double x, int n) {
    if (ExactDecimals(x) != n + 1) {
        auto res = std::to_chars(buf, buf + kBufSize, x, std::chars_format::fixed, n);
        return static_cast<std::size_t>(res.ptr - buf);
    }
    auto res = std::to_chars(buf, buf + kBufSize, x, std::chars_format::fixed, n + 1);
    char* end = res.ptr - 1; // drops the final 5
    if (n == 0) --end;       // and the point
    char* firstDigit = buf + (buf[0] == '-' ? 1 : 0);
    return static_cast<std::size_t>(AddOneInLastPlace(firstDigit, end) - buf);
}

// Amounts are decimal: 1,950.00 x 1.45 % is 28.275 even though the double
// holds 28.27499999... So fewer than nine decimals are rounded from the value
// taken to nine decimals first, which undoes the binary error of any payroll
// amount (cents times a rate of up to six decimals), and a half then rounds up.
constexpr int kDecimalPlaces = 9;

std::size_t WriteFixed(char* buf, double x, int n) {
    if (n >= kDecimalPlaces) return WriteExact(buf, x, n);
    const std::size_t len = WriteExact(buf, x, kDecimalPlaces);
    char* point = buf + len - kDecimalPlaces - 1;
    char* cut = point + 1 + n;
    const bool up = *cut >= '5';
    char* end = n == 0 ? point : cut;
    if (up) end = AddOneInLastPlace(buf + (buf[0] == '-' ? 1 : 0), end);
    return static_cast<std::size_t>(end - buf);
}

int ClampDecimals(int n) {
    return std::clamp(n, 0, kMaxDecimals);
}

} // namespace

double StrToFloatSafe(const QString& text) {
    const QByteArray s = FilterChars(text, QStringLiteral("-.0123456789")).toLatin1();
    if (s.isEmpty() || s == ".") return 0.0;
    if (s == "-") return -0.0;
    double value = 0;
    const char* end = s.constData() + s.size();
    auto res = std::from_chars(s.constData(), end, value);
    if (res.ec != std::errc() || res.ptr != end) RaiseConvertError(text, "floating point");
    return value;
}

int StrToIntSafe(const QString& text) {
    const QByteArray s = FilterChars(text, QStringLiteral("-0123456789")).toLatin1();
    if (s.isEmpty() || s == "-") return 0;
    int value = 0;
    const char* end = s.constData() + s.size();
    auto res = std::from_chars(s.constData(), end, value);
    if (res.ec != std::errc() || res.ptr != end) RaiseConvertError(text, "integer");
    return value;
}

double DigitsToNumber(const QString& text) {
    return StrToFloatSafe(FilterChars(text, QStringLiteral("0123456789")));
}

QString FormatFixed(double x, int decimals) {
    if (!std::isfinite(x)) return {};
    char buf[kBufSize];
    const std::size_t len = WriteFixed(buf, x, ClampDecimals(decimals));
    return QString::fromLatin1(buf, static_cast<qsizetype>(len));
}

double RoundDec(double x, int decimals) {
    if (!std::isfinite(x)) return 0.0;
    const int n = ClampDecimals(decimals);
    if (ExactDecimals(x) <= n) return x + 0.0;
    char buf[kBufSize];
    const std::size_t len = WriteFixed(buf, x, n);
    double value = 0;
    if (std::from_chars(buf, buf + len, value).ec != std::errc()) return 0.0;
    return value + 0.0;
}

int RoundToInt(double x) {
    const double r = RoundDec(x, 0);
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}
