#pragma once

#include <QDate>

// Federal tax deposits and returns fall due on business days: a day that is
// no Saturday, Sunday or legal holiday of the District of Columbia. The
// holidays of 2025 and of early 2026 (where the year's last deposits and
// returns fall) are a table in BusinessDays.cpp.

bool IsLegalHoliday(const QDate& date);
bool IsBusinessDay(const QDate& date);
// The date itself when it is a business day, else the next business day.
QDate OnOrAfterBusinessDay(const QDate& date);
// The n-th business day after date (n >= 1).
QDate AddBusinessDays(const QDate& date, int n);
