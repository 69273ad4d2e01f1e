#include "core/util/AmountToWords.h"

#include <gtest/gtest.h>

#include <limits>

TEST(AmountToWords, CheckAmountLines) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {1234.56, "One Thousand Two Hundred Thirty Four and 56/100"},
        {0.07, "Zero and 07/100"},
        {0, "Zero and 00/100"},
        {0.125, "Zero and 13/100"},
        {1, "One and 00/100"},
        {10, "Ten and 00/100"},
        {11.5, "Eleven and 50/100"},
        {15, "Fifteen and 00/100"},
        {19, "Nineteen and 00/100"},
        {20, "Twenty and 00/100"},
        {40.01, "Forty and 01/100"},
        {99.99, "Ninety Nine and 99/100"},
        {100, "One Hundred and 00/100"},
        {110, "One Hundred Ten and 00/100"},
        {1017, "One Thousand Seventeen and 00/100"},
        {1000000, "One Million and 00/100"},
        {1000001, "One Million One and 00/100"},
        {2000000000000, "Two Trillion and 00/100"},
        {12000000000, "Twelve Billion and 00/100"},
        {999999999999999,
         "Nine Hundred Ninety Nine Trillion Nine Hundred Ninety Nine Billion Nine Hundred Ninety "
         "Nine Million Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine and 00/100"},
        {1e15, "(Overflow)"},
        {1234567890123456.0, "(Overflow)"},
        {-1e15, "(Overflow)"},
        {-1234.56, "Zero and 56/100"},
        {std::numeric_limits<double>::quiet_NaN(), "(Overflow)"},
        {std::numeric_limits<double>::infinity(), "(Overflow)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountToWords(c.amount).toStdString(), c.words) << c.amount;
}
