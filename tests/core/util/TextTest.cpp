#include "core/util/Text.h"

#include <gtest/gtest.h>

TEST(Text, BlankIgnoresSpacesAndControlCharactersAtBothEnds) {
    const struct {
        QString text;
        bool blank;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"\t\r\n ", true},
        {QString(QChar(0)), true},
        {" a ", false},
        {"  .", false},
        {QString(QChar(0xA0)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBlank(c.text), c.blank) << c.text.toStdString();
    EXPECT_EQ(TrimText("\t a b \r\n"), QString("a b"));
}

TEST(Text, PaddingNeverCutsALongerText) {
    EXPECT_EQ(PadLeft("ab", 5), QString("   ab"));
    EXPECT_EQ(PadRight("ab", 5), QString("ab   "));
    EXPECT_EQ(PadZeros("42", 5), QString("00042"));
    EXPECT_EQ(PadZeros("123456", 5), QString("123456"));
    EXPECT_EQ(PadRight("abc", 0), QString("abc"));
}

TEST(Text, PiecesOfText) {
    EXPECT_EQ(FilterChars("12-345/6 ab", "0123456789-/"), QString("12-345/6"));
    EXPECT_EQ(FilterChars("abc", ""), QString());
    EXPECT_EQ(FirstChar("Xyz"), QChar('X'));
    EXPECT_EQ(FirstChar(" \t"), QChar(' '));
    EXPECT_EQ(FirstChar(""), QChar(' '));
    EXPECT_EQ(TextBefore("Smith, John", ','), QString("Smith"));
    EXPECT_EQ(TextBefore("Smith", ','), QString());
    EXPECT_EQ(TextBefore(",x", ','), QString());
    EXPECT_EQ(DoubleAmpersands("Smith & Sons && Co"), QString("Smith && Sons &&&& Co"));
}
