#include "core/filings/DepositSchedule.h"

#include "core/filings/BusinessDays.h"

#include <algorithm>

namespace {

int QuarterOf(const QDate& d) {
    return (d.month() - 1) / 3 + 1;
}

QDate RuleDue(const QDate& periodEnd, TDepositRule rule) {
    if (rule == TDepositRule::Monthly) {
        // The 15th of the next month, or the next business day after it.
        const QDate next = periodEnd.addDays(1);
        return OnOrAfterBusinessDay(QDate(next.year(), next.month(), 15));
    }
    // At least 3 business days after the semiweekly period: a Friday's period
    // is due the next Wednesday, a Tuesday's the next Friday, a day later for
    // each legal holiday among them.
    return AddBusinessDays(periodEnd, 3);
}

} // namespace

QDate DepositPeriodEnd(const QDate& payDate, bool semiweekly) {
    if (!semiweekly) return QDate(payDate.year(), payDate.month(), payDate.daysInMonth());
    const int weekday = payDate.dayOfWeek(); // Monday 1 .. Sunday 7
    const int end = weekday >= Qt::Wednesday && weekday <= Qt::Friday ? Qt::Friday : Qt::Tuesday;
    return payDate.addDays((end - weekday + 7) % 7);
}

std::vector<TDeposit> ScheduleDeposits(std::vector<TLiabilityDay> days, bool semiweekly) {
    std::sort(days.begin(), days.end(),
              [](const TLiabilityDay& a, const TLiabilityDay& b) { return a.PayDate < b.PayDate; });
    std::vector<TDeposit> deposits;
    TDeposit open;
    QDate openEnd; // the deposit period of the open deposit; invalid when none is open
    auto close = [&] {
        if (!openEnd.isValid()) return;
        if (open.Amount != 0) {
            if (open.Rule != TDepositRule::NextDay) open.Due = RuleDue(openEnd, open.Rule);
            deposits.push_back(open);
        }
        openEnd = QDate();
    };
    for (const TLiabilityDay& day : days) {
        if (!day.PayDate.isValid()) continue;
        const QDate end = DepositPeriodEnd(day.PayDate, semiweekly);
        const int quarter = QuarterOf(day.PayDate);
        // Liability is not carried past the end of a deposit period, nor into
        // another quarter.
        if (openEnd.isValid() && (end != openEnd || quarter != open.Quarter)) close();
        if (!openEnd.isValid()) {
            open = TDeposit{
                day.PayDate, day.PayDate,
                {},          0,
                quarter,     semiweekly ? TDepositRule::Semiweekly : TDepositRule::Monthly};
            openEnd = end;
        }
        open.To = day.PayDate;
        open.Amount += day.Amount;
        if (open.Amount >= NextDayThreshold) {
            // Due the next business day; what follows accumulates anew, and a
            // monthly depositor is semiweekly from the next day on.
            open.Rule = TDepositRule::NextDay;
            open.Due = AddBusinessDays(day.PayDate, 1);
            close();
            semiweekly = true;
        }
    }
    close();
    std::stable_sort(deposits.begin(), deposits.end(),
                     [](const TDeposit& a, const TDeposit& b) { return a.Due < b.Due; });
    return deposits;
}
