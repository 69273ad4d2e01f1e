#pragma once

#include "core/filings/DueItem.h"

#include <span>

// The 2025 returns and statements an employer files, each with the day the
// law names; a day that is a Saturday, Sunday or legal holiday moves to the
// next business day.
struct TReturnDate {
    const char* What;
    TDueAction Action;
    int Quarter; // 1..4 for a quarterly return, 0 for an annual one
    bool NewJersey;
    int Year, Month, Day; // as the law names it
};

std::span<const TReturnDate> ReturnDates();
QDate DueDateOf(const TReturnDate& r);
