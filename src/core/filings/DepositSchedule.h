#pragma once

#include "core/forms/Cents.h"

#include <QDate>
#include <vector>

// When the federal employment taxes of each pay date must be deposited, by
// the deposit schedules of IRS Publication 15 (2025), section 11: the monthly
// schedule, the semiweekly schedule with its 3 business days, and the
// $100,000 next-day rule, which also turns a monthly depositor semiweekly.
// The $2,500 rule needs the whole quarter and the prior one and is applied
// by the caller (DueDates).

// What the payrolls of one pay date owe: federal income tax withheld and both
// shares of social security and Medicare tax.
struct TLiabilityDay {
    QDate PayDate;
    TCents Amount = 0;
};

enum class TDepositRule { Monthly, Semiweekly, NextDay };

struct TDeposit {
    QDate From, To; // the first and last pay date it covers
    QDate Due;
    TCents Amount = 0;
    int Quarter = 0; // a deposit never mixes two quarters' taxes
    TDepositRule Rule = TDepositRule::Monthly;
};

constexpr TCents NextDayThreshold = 10000000; // $100,000

// days in any order (a date may repeat); the deposits in the order they fall
// due. semiweekly: the depositor's schedule at the start of the year.
std::vector<TDeposit> ScheduleDeposits(std::vector<TLiabilityDay> days, bool semiweekly);

// The last day of the deposit period a pay date belongs to: the month's last
// day, or the Friday (of a Wednesday to Friday period) or Tuesday (of a
// Saturday to Tuesday period) on or after it.
QDate DepositPeriodEnd(const QDate& payDate, bool semiweekly);
