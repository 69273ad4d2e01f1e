#pragma once

#include <QDate>
#include <QString>

// Dates are kept as "mm/dd/yyyy" texts in the records. These routines read and
// write that form whatever the machine's regional settings are.

// The date of an "mm/dd/yyyy" text (spaces and control characters around it
// allowed); an invalid QDate for anything else, the blank edit mask included.
QDate ParseMDY(const QString& text);
bool IsValidDate(const QString& text);
bool IsLeapYear(int year);

// "mm/dd/yyyy" of a valid date with a year 1..9999; empty otherwise.
QString FormatMDY(const QDate& date);
// Month and day with a leading zero when single-digit, the year as given.
QString FormatMDY(int month, int day, int year);

// Whole days from d1 to d2 (d2 - d1); 0 when a date is invalid.
int DaysBetween(const QDate& d1, const QDate& d2);
int DaysBetween(const QString& d1, const QString& d2);
// from <= d <= to; false when a date is invalid.
bool DateInRange(const QDate& d, const QDate& from, const QDate& to);
bool DateInRange(const QString& d, const QString& from, const QString& to);

// The date n days later (n may be negative); empty for an invalid date.
QString AddDays(const QString& date, int n);
// The same day n months later, clamped to the target month's last day;
// empty for an invalid date.
QString AddMonths(const QString& date, int n);

// Month, day and year of a valid date; all 0 otherwise.
void SplitDate(const QString& date, int& month, int& day, int& year);
