#pragma once

#include "core/filings/DepositSchedule.h"
#include "core/filings/DueItem.h"

#include <array>
#include <vector>

class TDataModule;

// What a client must deposit and file, by when, and what is overdue: the
// federal deposits of the posted pay periods and the 2025 returns, each with
// whether the client's records say it was done.

// What the client's records say, gathered once so that the rules below are a
// plain function of it.
struct TDueFacts {
    std::vector<TLiabilityDay> Liabilities; // the posted pay periods' federal taxes
    bool Semiweekly = false;                // the company's depositor schedule
    // Form 941 line 16: the quarter before the first posted one was under
    // $2,500, as the user marks it.
    bool PriorUnder2500 = false;
    std::array<bool, 5> QuarterClosed{}; // [1..4]
    bool NewJersey = false;              // employees work in New Jersey
};

TDueFacts DueFactsOf(const TDataModule& dm);

// The items as of a day: deposits of the liabilities posted for pay dates up
// to that day, each quarter's returns from the first quarter with payroll up
// to the day's quarter, and the annual returns once there is payroll. An item
// the records say is done is left out (a quarterly return of a closed
// quarter), and so is a deposit due before the day whose quarter's return
// looks done, since the return settles the quarter. Sorted by due date.
std::vector<TDueItem> DueItems(const TDueFacts& facts, const QDate& asOf);

// What the start page shows of the items: every overdue one, the next
// deposit and the next few returns.
std::vector<TDueItem> NextDueItems(const std::vector<TDueItem>& items, const QDate& asOf,
                                   int returns = 3);

// The last day of a 2025 quarter (1..4).
QDate QuarterEnd(int quarter);
