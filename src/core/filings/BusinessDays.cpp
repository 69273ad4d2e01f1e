#include "core/filings/BusinessDays.h"

#include <algorithm>
#include <array>

namespace {

struct THoliday {
    int Year, Month, Day;
};

// The legal holidays for deposit purposes, which are those of the District of
// Columbia: for 2025 as IRS Publication 15 (2025), section 11, "Deposits on
// Business Days Only", lists them; for 2026, the federal holidays of 5 U.S.C.
// 6103 and the District's Emancipation Day (D.C. Code 1-612.02), which is the
// same list Publication 15 gives each year.
constexpr std::array kHolidays{
    THoliday{2025, 1, 1},   // New Year's Day
    THoliday{2025, 1, 20},  // Martin Luther King, Jr.'s Birthday and Inauguration Day
    THoliday{2025, 2, 17},  // Washington's Birthday
    THoliday{2025, 4, 16},  // District of Columbia Emancipation Day
    THoliday{2025, 5, 26},  // Memorial Day
    THoliday{2025, 6, 19},  // Juneteenth National Independence Day
    THoliday{2025, 7, 4},   // Independence Day
    THoliday{2025, 9, 1},   // Labor Day
    THoliday{2025, 10, 13}, // Columbus Day
    THoliday{2025, 11, 11}, // Veterans Day
    THoliday{2025, 11, 27}, // Thanksgiving Day
    THoliday{2025, 12, 25}, // Christmas Day
    THoliday{2026, 1, 1},   // New Year's Day
    THoliday{2026, 1, 19},  // Martin Luther King, Jr.'s Birthday
    THoliday{2026, 2, 16},  // Washington's Birthday
    THoliday{2026, 4, 16},  // District of Columbia Emancipation Day
    THoliday{2026, 5, 25},  // Memorial Day
    THoliday{2026, 6, 19},  // Juneteenth National Independence Day
};

} // namespace

bool IsLegalHoliday(const QDate& date) {
    return std::any_of(kHolidays.begin(), kHolidays.end(),
                       [&](const THoliday& h) { return date == QDate(h.Year, h.Month, h.Day); });
}

bool IsBusinessDay(const QDate& date) {
    return date.dayOfWeek() < Qt::Saturday && !IsLegalHoliday(date);
}

QDate OnOrAfterBusinessDay(const QDate& date) {
    QDate d = date;
    while (d.isValid() && !IsBusinessDay(d))
        d = d.addDays(1);
    return d;
}

QDate AddBusinessDays(const QDate& date, int n) {
    QDate d = date;
    for (int i = 0; i < n && d.isValid(); ++i)
        d = OnOrAfterBusinessDay(d.addDays(1));
    return d;
}
