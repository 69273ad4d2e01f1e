#include "core/filings/ReturnCalendar.h"

#include "core/filings/BusinessDays.h"

namespace {

using A = TDueAction;

// Sources, all for tax year 2025:
// - Form 941: the last day of the month after the quarter (Instructions for
//   Form 941, "When Must You File?"; Publication 15 (2025), section 12).
// - Form 940, Forms W-2 to employees and W-2 with W-3 to the SSA: January 31
//   (Instructions for Form 940 (2025); General Instructions for Forms W-2 and
//   W-3 (2025)). January 31, 2026 is a Saturday.
// - Form 1095-C to employees: March 2, 2026; Forms 1094-C and 1095-C to the
//   IRS: February 28 on paper (a Saturday in 2026), March 31 electronically
//   (Instructions for Forms 1094-C and 1095-C (2025)).
// - New Jersey NJ-927 and WR-30: on or before the 30th day of the month after
//   the quarter; NJ-W-3 with the W-2s: February 15 (New Jersey Division of
//   Taxation, "Employer Withholding Tax - Reporting and Remitting", and the
//   NJ-WT Withholding Instructions). February 15, 2026 is a Sunday and the
//   16th Washington's Birthday, a holiday of New Jersey too.
// A due date on a weekend or legal holiday is met on the next business day
// (26 U.S.C. 7503; Publication 15 (2025), "Filing and deposit due dates").
constexpr TReturnDate kReturns[] = {
    {"Form 941, 1st quarter", A::Form941, 1, false, 2025, 4, 30},
    {"Form 941, 2nd quarter", A::Form941, 2, false, 2025, 7, 31},
    {"Form 941, 3rd quarter", A::Form941, 3, false, 2025, 10, 31},
    {"Form 941, 4th quarter", A::Form941, 4, false, 2026, 1, 31},
    {"NJ-927 and WR-30, 1st quarter", A::FormNJ927, 1, true, 2025, 4, 30},
    {"NJ-927 and WR-30, 2nd quarter", A::FormNJ927, 2, true, 2025, 7, 30},
    {"NJ-927 and WR-30, 3rd quarter", A::FormNJ927, 3, true, 2025, 10, 30},
    {"NJ-927 and WR-30, 4th quarter", A::FormNJ927, 4, true, 2026, 1, 30},
    {"Form 940", A::Form940, 0, false, 2026, 1, 31},
    {"Forms W-2 to employees", A::FormW2, 0, false, 2026, 1, 31},
    {"Forms W-2 and W-3 to the SSA", A::FormW3, 0, false, 2026, 1, 31},
    {"NJ-W-3 with the W-2s", A::FormNJW3, 0, true, 2026, 2, 15},
    {"Forms 1095-C to employees", A::Form1095C, 0, false, 2026, 3, 2},
    {"Forms 1094-C and 1095-C to the IRS on paper", A::Form1094C, 0, false, 2026, 2, 28},
    {"Forms 1094-C and 1095-C to the IRS electronically", A::Form1094C, 0, false, 2026, 3, 31},
};

} // namespace

std::span<const TReturnDate> ReturnDates() {
    return kReturns;
}

QDate DueDateOf(const TReturnDate& r) {
    return OnOrAfterBusinessDay(QDate(r.Year, r.Month, r.Day));
}
