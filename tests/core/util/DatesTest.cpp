#include "core/util/Dates.h"

#include <gtest/gtest.h>

#include <array>

TEST(Dates, OnlyRealCalendarDatesInTheFullFormAreValid) {
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {"12/31/2025", true},
        {"02/29/2024", true},
        {"02/29/2025", false},
        {"02/30/2025", false},
        {"04/31/2025", false},
        {"13/01/2025", false},
        {"00/10/2025", false},
        {"01/00/2025", false},
        {"01/01/0000", false},
        {"  /  /    ", false},
        {"", false},
        {"1/2/2025", false},
        {"12-31-2025", false},
        {"12/31/2025x", false},
        {" 12/31/2025 ", true},
        {"12/31/25", false},
        {"1a/31/2025", false},
        {"12/31/2025/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text.toStdString();
}

TEST(Dates, LeapYears) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2025));
    EXPECT_FALSE(IsLeapYear(1900));
}

TEST(Dates, AddingDaysAndMonthsAcrossMonthAndYearEnds) {
    const struct {
        QString date;
        int n;
        QString days;
        QString months;
    } cases[] = {
        {"01/31/2025", 1, "02/01/2025", "02/28/2025"},
        {"01/31/2024", 1, "02/01/2024", "02/29/2024"},
        {"02/28/2024", 1, "02/29/2024", "03/28/2024"},
        {"12/31/2025", 1, "01/01/2026", "01/31/2026"},
        {"03/31/2025", -1, "03/30/2025", "02/28/2025"},
        {"03/01/2024", -1, "02/29/2024", "02/01/2024"},
        {"08/31/2025", 13, "09/13/2025", "09/30/2026"},
        {"01/15/2025", -12, "01/03/2025", "01/15/2024"},
        {"02/30/2025", 1, "", ""},
        {"  /  /    ", 1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddDays(c.date, c.n), c.days) << c.date.toStdString() << " " << c.n;
        EXPECT_EQ(AddMonths(c.date, c.n), c.months) << c.date.toStdString() << " " << c.n;
    }
}

TEST(Dates, DaysBetweenAndRange) {
    EXPECT_EQ(DaysBetween("01/01/2025", "12/31/2025"), 364);
    EXPECT_EQ(DaysBetween("12/31/2025", "01/01/2025"), -364);
    EXPECT_EQ(DaysBetween("02/28/2024", "03/01/2024"), 2);
    EXPECT_EQ(DaysBetween("02/28/2025", "03/01/2025"), 1);
    EXPECT_EQ(DaysBetween("bad", "03/01/2025"), 0);

    EXPECT_TRUE(DateInRange("01/01/2025", "01/01/2025", "03/31/2025"));
    EXPECT_TRUE(DateInRange("03/31/2025", "01/01/2025", "03/31/2025"));
    EXPECT_FALSE(DateInRange("04/01/2025", "01/01/2025", "03/31/2025"));
    EXPECT_FALSE(DateInRange("12/31/2024", "01/01/2025", "03/31/2025"));
    EXPECT_FALSE(DateInRange("  /  /    ", "01/01/2025", "03/31/2025"));
}

TEST(Dates, SplitAndFormat) {
    int month = -1, day = -1, year = -1;
    SplitDate("07/04/2025", month, day, year);
    EXPECT_EQ((std::array{month, day, year}), (std::array{7, 4, 2025}));
    SplitDate("02/30/2025", month, day, year);
    EXPECT_EQ((std::array{month, day, year}), (std::array{0, 0, 0}));

    EXPECT_EQ(FormatMDY(1, 2, 2025), QString("01/02/2025"));
    EXPECT_EQ(FormatMDY(12, 31, 25), QString("12/31/25"));
    EXPECT_EQ(FormatMDY(QDate(999, 3, 4)), QString("03/04/0999"));
    EXPECT_EQ(FormatMDY(QDate()), QString());
}
