#include "core/payroll/CalcSupport.h"

#include "core/util/Numbers.h"
#include "core/util/States.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace CalcSupport {

namespace {

// The program's rounding (RoundDec) formats the number and reads it back,
// which is too slow for the few dozen roundings of every pass. This gives
// the same result in integers: |x| = m * 2^e exactly, so |x| * 10^9 is m * 10^9
// shifted, which 128 bits hold; rounded half up it is x taken to nine
// decimals, and that rounded half up to n decimals is the amount. The
// quotient of it and 10^n is the double nearest to that decimal, as reading
// it back gives.
double RoundExact(double x, int decimals, double scale) {
    constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
    const double a = std::fabs(x);
    if (!(a < 1e9)) return RoundDec(x, decimals); // NaN, infinity and huge values
    if (a == 0) return 0.0;
    int exp = 0;
    const double f = std::frexp(a, &exp);
    const auto m = static_cast<unsigned __int128>(std::ldexp(f, 53));
    const int shift = 53 - exp;  // above 23, as a is below 2^30
    if (shift > 120) return 0.0; // far below half a billionth
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    const auto billionths = static_cast<std::uint64_t>((m * kPowers[9] + half) >> shift);
    const std::uint64_t step = kPowers[9 - decimals];
    const std::uint64_t rounded = (billionths + step / 2) / step;
    const double result = static_cast<double>(rounded) / scale;
    return (x < 0 ? -result : result) + 0.0;
}

} // namespace

double RoundCents(double x) {
    return RoundExact(x, 2, 100.0);
}

double RoundTenths(double x) {
    return RoundExact(x, 1, 10.0);
}

double RoundDollars(double x) {
    return RoundExact(x, 0, 1.0);
}

double WageLimitCut(double cur, double yearToDate, double limit) {
    const double total = cur + yearToDate;
    const double excess = total > limit ? total - limit : 0.0;
    return cur > excess ? cur - excess : 0.0;
}

namespace {

// The state table as two-letter pairs, so that a pass can look a code up
// without building strings.
struct TCodeTable {
    std::array<std::array<char, 2>, kStateCount> Codes{};
    TCodeTable() {
        const QStringList& codes = StateCodes();
        for (int i = 0; i < kStateCount; ++i) {
            Codes[i][0] = codes[i][0].toLatin1();
            Codes[i][1] = codes[i][1].toLatin1();
        }
    }
};

const TCodeTable& CodeTable() {
    static const TCodeTable table;
    return table;
}

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int Digits(const char* p, int n) {
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        value = value * 10 + (p[i] - '0');
    }
    return value;
}

// The ten characters of a date field between its blanks; nullptr when the
// trimmed text is not ten characters long.
const char* TrimmedDate(const TShortString<10>& date) {
    int first = 0, last = date.Length();
    while (first < last && static_cast<unsigned char>(date.Chars[first]) <= 0x20)
        ++first;
    while (last > first && static_cast<unsigned char>(date.Chars[last - 1]) <= 0x20)
        --last;
    return last - first == 10 ? date.Chars + first : nullptr;
}

} // namespace

bool IsStateCode(const TShortString<2>& field, const char* code) {
    return field.Length() == 2 && Upper(field.Chars[0]) == code[0] &&
           Upper(field.Chars[1]) == code[1];
}

int StateNumberOf(const TShortString<2>& code) {
    if (code.Length() != 2) return 0;
    const char a = Upper(code.Chars[0]), b = Upper(code.Chars[1]);
    const TCodeTable& table = CodeTable();
    for (int i = 0; i < kStateCount; ++i)
        if (table.Codes[i][0] == a && table.Codes[i][1] == b) return i + 1;
    return 0;
}

int StateNumber(const char* code) {
    const TCodeTable& table = CodeTable();
    for (int i = 0; i < kStateCount; ++i)
        if (table.Codes[i][0] == code[0] && table.Codes[i][1] == code[1]) return i + 1;
    return 0;
}

int YearOfDateText(const TShortString<10>& date) {
    const char* p = TrimmedDate(date);
    if (!p) return 0;
    const int year = Digits(p + 6, 4);
    return year < 0 ? 0 : year;
}

bool IsValidDateText(const TShortString<10>& date) {
    const char* p = TrimmedDate(date);
    if (!p || p[2] != '/' || p[5] != '/') return false;
    const int month = Digits(p, 2), day = Digits(p + 3, 2), year = Digits(p + 6, 4);
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace CalcSupport
