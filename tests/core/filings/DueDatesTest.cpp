#include "core/filings/DueDates.h"
#include "core/filings/ReturnCalendar.h"
#include "core/util/Dates.h"

#include <gtest/gtest.h>

#include <map>

namespace {

QDate D(int month, int day, int year = 2025) {
    return QDate(year, month, day);
}

TCents Dollars(qint64 d) {
    return d * 100;
}

struct TExpected {
    QDate Due;
    qint64 Dollars;
    TDepositRule Rule;
};

struct TDepositCase {
    const char* Name;
    bool Semiweekly;
    std::vector<TLiabilityDay> Days;
    std::vector<TExpected> Deposits;
};

using R = TDepositRule;

} // namespace

// Publication 15's deposit examples with 2025 dates.
TEST(DepositSchedule, PublicationExamples) {
    const std::vector<TDepositCase> cases = {
        // August's Fridays are one deposit on September 15; a September
        // without wages owes none.
        {"monthly",
         false,
         {{D(8, 1), Dollars(900)},
          {D(8, 8), Dollars(900)},
          {D(8, 15), Dollars(900)},
          {D(8, 22), Dollars(900)},
          {D(8, 29), Dollars(900)}},
         {{D(9, 15), 4500, R::Monthly}}},
        // February 15 is a Saturday and the 17th Washington's Birthday.
        {"monthly, weekend and holiday",
         false,
         {{D(1, 10), Dollars(3000)}},
         {{D(2, 18), 3000, R::Monthly}}},
        {"semiweekly, Wednesday pay date",
         true,
         {{D(4, 2), Dollars(5000)}},
         {{D(4, 9), 5000, R::Semiweekly}}},
        {"semiweekly, Friday pay date",
         true,
         {{D(4, 25), Dollars(5000)}},
         {{D(4, 30), 5000, R::Semiweekly}}},
        // Saturday to Tuesday is one period, due on the Friday.
        {"semiweekly, Saturday and Tuesday",
         true,
         {{D(6, 7), Dollars(1000)}, {D(6, 10), Dollars(2000)}},
         {{D(6, 13), 3000, R::Semiweekly}}},
        // Memorial Day, Monday May 26, gives a day more: Thursday.
        {"semiweekly, holiday after the period",
         true,
         {{D(5, 23), Dollars(5000)}},
         {{D(5, 29), 5000, R::Semiweekly}}},
        // New Year's Day falls inside the period, not among the 3 days after it.
        {"semiweekly, year end",
         true,
         {{D(12, 31), Dollars(5000)}},
         {{D(1, 7, 2026), 5000, R::Semiweekly}}},
        // One period across two quarters is two deposits due the same day.
        {"semiweekly period spanning two quarters",
         true,
         {{D(3, 31), Dollars(1000)}, {D(4, 1), Dollars(2000)}},
         {{D(4, 4), 1000, R::Semiweekly}, {D(4, 4), 2000, R::Semiweekly}}},
        // $40,000 and $60,000 reach $100,000 on Friday: due Monday, and the
        // monthly depositor is semiweekly from then on.
        {"next-day rule, monthly depositor",
         false,
         {{D(5, 8), Dollars(40000)}, {D(5, 9), Dollars(60000)}, {D(5, 23), Dollars(10000)}},
         {{D(5, 12), 100000, R::NextDay}, {D(5, 29), 10000, R::Semiweekly}}},
        // Monday's $110,000 is due Tuesday; Tuesday's $30,000 starts anew and
        // follows the semiweekly schedule.
        {"next-day rule, semiweekly depositor",
         true,
         {{D(6, 2), Dollars(110000)}, {D(6, 3), Dollars(30000)}},
         {{D(6, 3), 110000, R::NextDay}, {D(6, 6), 30000, R::Semiweekly}}},
        // $95,000 on Tuesday and $10,000 on Wednesday are two periods.
        {"next-day rule, not across periods",
         true,
         {{D(6, 3), Dollars(95000)}, {D(6, 4), Dollars(10000)}},
         {{D(6, 6), 95000, R::Semiweekly}, {D(6, 11), 10000, R::Semiweekly}}},
    };
    for (const TDepositCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TDeposit> deposits = ScheduleDeposits(c.Days, c.Semiweekly);
        ASSERT_EQ(deposits.size(), c.Deposits.size());
        for (size_t i = 0; i < deposits.size(); ++i) {
            EXPECT_EQ(deposits[i].Due, c.Deposits[i].Due) << qPrintable(FormatMDY(deposits[i].Due));
            EXPECT_EQ(deposits[i].Amount, Dollars(c.Deposits[i].Dollars));
            EXPECT_EQ(deposits[i].Rule, c.Deposits[i].Rule);
        }
    }
}

// The 2025 returns; those falling on a weekend or holiday move to the next
// business day.
TEST(ReturnCalendar, DueDatesOf2025) {
    const std::map<std::string, std::string> expected = {
        {"Form 941, 1st quarter", "04/30/2025"},
        {"Form 941, 2nd quarter", "07/31/2025"},
        {"Form 941, 3rd quarter", "10/31/2025"},
        {"Form 941, 4th quarter", "02/02/2026"},
        {"NJ-927 and WR-30, 1st quarter", "04/30/2025"},
        {"NJ-927 and WR-30, 2nd quarter", "07/30/2025"},
        {"NJ-927 and WR-30, 3rd quarter", "10/30/2025"},
        {"NJ-927 and WR-30, 4th quarter", "01/30/2026"},
        {"Form 940", "02/02/2026"},
        {"Forms W-2 to employees", "02/02/2026"},
        {"Forms W-2 and W-3 to the SSA", "02/02/2026"},
        {"NJ-W-3 with the W-2s", "02/17/2026"},
        {"Forms 1095-C to employees", "03/02/2026"},
        {"Forms 1094-C and 1095-C to the IRS on paper", "03/02/2026"},
        {"Forms 1094-C and 1095-C to the IRS electronically", "03/31/2026"},
    };
    std::map<std::string, std::string> actual;
    for (const TReturnDate& r : ReturnDates())
        actual[r.What] = FormatMDY(DueDateOf(r)).toStdString();
    EXPECT_EQ(actual, expected);
}

namespace {

// A monthly depositor paying $3,000 of taxes a month in the first quarter and
// once in April.
TDueFacts Monthly3000() {
    TDueFacts f;
    f.Liabilities = {{D(1, 10), Dollars(3000)},
                     {D(2, 7), Dollars(3000)},
                     {D(3, 7), Dollars(3000)},
                     {D(4, 4), Dollars(3000)}};
    return f;
}

const TDueItem* Find(const std::vector<TDueItem>& items, const QString& what) {
    for (const TDueItem& i : items)
        if (i.What == what) return &i;
    return nullptr;
}

} // namespace

// A closed quarter's return looks filed and settles its past deposits; one
// still open leaves them overdue, since nothing records a deposit made.
TEST(DueItems, ClosedQuarterSettlesItsPastDeposits) {
    TDueFacts facts = Monthly3000();
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        facts.QuarterClosed[1] = closed;
        const std::vector<TDueItem> items = DueItems(facts, D(4, 10));
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(Find(items, "Form 941, 1st quarter") == nullptr, closed);
        EXPECT_NE(Find(items, "Form 941, 2nd quarter"), nullptr);
        EXPECT_EQ(Find(items, "NJ-W-3 with the W-2s"), nullptr);
        const TDueItem* march = Find(items, "Federal tax deposit, pay date 03/07/2025");
        ASSERT_NE(march, nullptr);
        EXPECT_EQ(march->Due, D(4, 15));
        EXPECT_FALSE(march->Overdue(D(4, 10)));
        EXPECT_EQ(march->Done, TDone::NotKnown);
        const TDueItem* january = Find(items, "Federal tax deposit, pay date 01/10/2025");
        EXPECT_EQ(january == nullptr, closed);
        if (january) {
            EXPECT_TRUE(january->Overdue(D(4, 10)));
        }
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](auto& a, auto& b) { return a.Due < b.Due; }));
    }
}

// Under $2,500 in a quarter: once the quarter is over its taxes go with the
// return; while it runs the deposits stay, with the choice noted.
TEST(DueItems, QuarterUnder2500IsPaidWithTheReturn) {
    TDueFacts facts;
    facts.Liabilities = {
        {D(1, 31), Dollars(800)}, {D(2, 28), Dollars(800)}, {D(3, 31), Dollars(800)}};
    const std::vector<TDueItem> after = DueItems(facts, D(4, 10));
    const TDueItem* withReturn =
        Find(after, "Federal taxes of the 1st quarter, paid with Form 941");
    ASSERT_NE(withReturn, nullptr);
    EXPECT_EQ(withReturn->Amount, Dollars(2400));
    EXPECT_EQ(withReturn->Due, D(4, 30));
    EXPECT_EQ(Find(after, "Federal tax deposit, pay date 01/31/2025"), nullptr);

    const std::vector<TDueItem> during = DueItems(facts, D(3, 1));
    EXPECT_EQ(Find(during, "Federal taxes of the 1st quarter, paid with Form 941"), nullptr);
    const TDueItem* january = Find(during, "Federal tax deposit, pay date 01/31/2025");
    ASSERT_NE(january, nullptr);
    EXPECT_EQ(january->Due, D(2, 18));
    EXPECT_TRUE(january->Note.contains("may be paid with Form 941"));
    // A liability posted after the day is not yet owed.
    EXPECT_EQ(Find(during, "Federal tax deposit, pay date 03/31/2025"), nullptr);
}
