#include "core/util/Dates.h"

#include "core/util/Text.h"

namespace {

// Reads a run of exactly count ASCII digits at pos; -1 when it is not one.
int Digits(const QString& s, qsizetype pos, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = s[pos + i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

QDate ParseMDY(const QString& text) {
    // With ten characters of digits and "/" required, only the full form
    // "mm/dd/yyyy" can pass; anything else around it is refused.
    const QString s = TrimText(text);
    if (s.size() != 10 || s[2] != u'/' || s[5] != u'/') return {};
    const int month = Digits(s, 0, 2);
    const int day = Digits(s, 3, 2);
    const int year = Digits(s, 6, 4);
    if (month < 0 || day < 0 || year < 1) return {};
    return QDate(year, month, day); // invalid when the day is not in the month
}

bool IsValidDate(const QString& text) {
    return ParseMDY(text).isValid();
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QString FormatMDY(const QDate& date) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString FormatMDY(int month, int day, int year) {
    return QStringLiteral("%1/%2/%3")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(year);
}

int DaysBetween(const QDate& d1, const QDate& d2) {
    if (!d1.isValid() || !d2.isValid()) return 0;
    return static_cast<int>(d1.daysTo(d2));
}

int DaysBetween(const QString& d1, const QString& d2) {
    return DaysBetween(ParseMDY(d1), ParseMDY(d2));
}

bool DateInRange(const QDate& d, const QDate& from, const QDate& to) {
    return d.isValid() && from.isValid() && to.isValid() && from <= d && d <= to;
}

bool DateInRange(const QString& d, const QString& from, const QString& to) {
    return DateInRange(ParseMDY(d), ParseMDY(from), ParseMDY(to));
}

QString AddDays(const QString& date, int n) {
    const QDate d = ParseMDY(date);
    return d.isValid() ? FormatMDY(d.addDays(n)) : QString();
}

QString AddMonths(const QString& date, int n) {
    const QDate d = ParseMDY(date);
    return d.isValid() ? FormatMDY(d.addMonths(n)) : QString();
}

void SplitDate(const QString& date, int& month, int& day, int& year) {
    const QDate d = ParseMDY(date);
    month = d.isValid() ? d.month() : 0;
    day = d.isValid() ? d.day() : 0;
    year = d.isValid() ? d.year() : 0;
}
