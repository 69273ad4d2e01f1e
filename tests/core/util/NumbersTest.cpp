#include "core/util/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

TEST(Numbers, StrToFloatSafeKeepsOnlySignPointAndDigits) {
    const struct {
        QString text;
        double value;
    } cases[] = {
        {"$1,234.50", 1234.5}, {"", 0},   {".", 0},    {"abc", 0},        {"-12.5", -12.5},
        {".5", 0.5},           {"7.", 7}, {"1e5", 15}, {" 3 000 ", 3000}, {"-0.001", -0.001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloatSafe(c.text), c.value) << c.text.toStdString();
    EXPECT_EQ(StrToFloatSafe("-"), 0.0);
    EXPECT_TRUE(std::signbit(StrToFloatSafe("-")));
}

TEST(Numbers, MisplacedSignOrSecondPointStillRaises) {
    for (const char* text : {"12-34", "5-", "--5", "1.2.3", "-.", "1-2-3"})
        EXPECT_THROW(StrToFloatSafe(text), std::invalid_argument) << text;
    for (const char* text : {"12-34", "--5", "99999999999", "-99999999999"})
        EXPECT_THROW(StrToIntSafe(text), std::invalid_argument) << text;
}

TEST(Numbers, StrToIntSafeAndDigitsToNumber) {
    EXPECT_EQ(StrToIntSafe(""), 0);
    EXPECT_EQ(StrToIntSafe("-"), 0);
    EXPECT_EQ(StrToIntSafe("12.7"), 127); // the point is dropped, not honoured
    EXPECT_EQ(StrToIntSafe(" -1,234 "), -1234);
    EXPECT_EQ(StrToIntSafe("2147483647"), INT_MAX);
    EXPECT_EQ(DigitsToNumber("078-05-1120"), 78051120.0);
    EXPECT_EQ(DigitsToNumber("-1.5"), 15.0);
    EXPECT_EQ(DigitsToNumber(""), 0.0);
}

TEST(Numbers, RoundDecRoundsTheDecimalValueHalfAwayFromZero) {
    const struct {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.5, 0, 1},
        {1.5, 0, 2},
        {99.5, 0, 100},
        {-99.5, 0, -100},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {1.125, 2, 1.13},
        {123456789.125, 2, 123456789.13},
        {0.0009765625, 9, 0.000976563}, // 2^-10, a tie at the ninth decimal
        {-0.96875, 4, -0.9688},
        {1.005, 2, 1.01}, // stored as 1.00499999999999989...
        {2.675, 2, 2.68}, // stored below as well
        {-2.675, 2, -2.68},
        {1.015, 2, 1.02},
        {0.015, 2, 0.02},
        {0.005, 2, 0.01},                // stored just above 0.005
        {1950.0 * 1.45 / 100, 2, 28.28}, // 28.274999999999998...
        {10.03 * 7.5, 2, 75.23},         // 75.224999999999994...
        {1.0049999994, 2, 1.0},          // the nine decimals are below the half
        {1.0049999996, 2, 1.01},         // and here they reach it
        {-1.0049999996, 2, -1.01},
        {0.4999999996, 0, 1},
        {0.4999999994, 0, 0},
        {0.1234567894, 9, 0.123456789}, // nine decimals and more: the stored value
        {1234.5678, 2, 1234.57},
        {19.999, 2, 20},
        {0.1, 20, 0.1},
        {1e20, 2, 1e20},
        {-7.0, 3, -7.0},
        {5.55, -3, 6}, // negative decimals count as none
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDec(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

namespace {
// Rounds |x| * 10^9 exactly in 128-bit integers (x = m * 2^e), then that to
// n decimals, each half away from zero, and reads the digits back as text.
double ReferenceRound(double x, int n) {
    int exp = 0;
    const double f = std::frexp(std::fabs(x), &exp);
    const auto m = static_cast<unsigned __int128>(std::ldexp(f, 53));
    const int e = exp - 53;
    unsigned __int128 p = m;
    for (int i = 0; i < 9; ++i)
        p *= 10;
    unsigned __int128 r = p;
    if (e < 0) {
        const unsigned __int128 one = static_cast<unsigned __int128>(1) << -e;
        r = (p >> -e) + ((p & (one - 1)) * 2 >= one ? 1 : 0);
    } else {
        r <<= e;
    }
    unsigned __int128 step = 1;
    for (int i = n; i < 9; ++i)
        step *= 10;
    r = (r + step / 2) / step;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(r % 10)));
        r /= 10;
    } while (r != 0);
    if (n > 0) {
        if (digits.size() <= static_cast<std::size_t>(n))
            digits.insert(0, n + 1 - digits.size(), '0');
        digits.insert(digits.size() - n, ".");
    }
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::copysign(value, x);
}
} // namespace

TEST(Numbers, RoundDecAgreesWithExactIntegerRounding) {
    std::mt19937_64 random(20250101);
    std::uniform_int_distribution<long long> mantissa(-(1LL << 40), 1LL << 40);
    std::uniform_int_distribution<int> scale(0, 14);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::uniform_real_distribution<double> money(-1e6, 1e6);
    std::uniform_int_distribution<long long> cents(-100000000, 100000000);
    std::uniform_int_distribution<int> billionths(-6, 6);
    for (int i = 0; i < 30000; ++i) {
        // Dyadic values hit exact ties often; arbitrary ones test the plain
        // path; decimal halves a few billionths off test the nine decimals.
        double x = 0;
        if (i % 3 == 0)
            x = std::ldexp(static_cast<double>(mantissa(random)), -scale(random));
        else if (i % 3 == 1)
            x = money(random);
        else
            x = (static_cast<double>(cents(random)) + 0.5) / 100 + billionths(random) * 1e-10;
        const int n = i % 3 == 2 ? 2 : decimals(random);
        ASSERT_EQ(RoundDec(x, n), ReferenceRound(x, n) + 0.0) << std::hexfloat << x << " " << n;
    }
}

TEST(Numbers, RoundDecNeverFailsAndGivesNoNegativeZero) {
    EXPECT_EQ(RoundDec(std::numeric_limits<double>::quiet_NaN(), 2), 0.0);
    EXPECT_EQ(RoundDec(std::numeric_limits<double>::infinity(), 2), 0.0);
    EXPECT_EQ(RoundDec(-std::numeric_limits<double>::infinity(), 0), 0.0);
    EXPECT_FALSE(std::signbit(RoundDec(-0.001, 2)));
    EXPECT_FALSE(std::signbit(RoundDec(-0.0, 2)));
    EXPECT_EQ(RoundDec(std::numeric_limits<double>::denorm_min(), 2), 0.0);
    EXPECT_EQ(RoundDec(std::numeric_limits<double>::max(), 2), std::numeric_limits<double>::max());
}

TEST(Numbers, RoundToIntAndFormatFixed) {
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.4999999), 2);
    EXPECT_EQ(RoundToInt(1e12), INT_MAX);
    EXPECT_EQ(RoundToInt(-1e12), INT_MIN);
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);

    EXPECT_EQ(FormatFixed(1234.5, 2), QString("1234.50"));
    EXPECT_EQ(FormatFixed(-0.125, 2), QString("-0.13"));
    EXPECT_EQ(FormatFixed(9.5, 0), QString("10"));
    EXPECT_EQ(FormatFixed(-999.995, 2), QString("-1000.00")); // stored beyond -999.995
    EXPECT_EQ(FormatFixed(1e16, 2), QString("10000000000000000.00"));
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), QString());
}
