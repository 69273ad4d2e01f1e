#include "core/filings/DueDates.h"

#include "core/filings/ReturnCalendar.h"
#include "core/forms/Form941.h"
#include "core/forms/ReturnSums.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

#include <algorithm>

namespace {

const char* const kOrdinal[] = {"", "1st", "2nd", "3rd", "4th"};

int QuarterOf(const QDate& d) {
    return (d.month() - 1) / 3 + 1;
}

QString DepositWhat(const TDeposit& d) {
    if (d.From == d.To)
        return QStringLiteral("Federal tax deposit, pay date %1").arg(FormatMDY(d.From));
    return QStringLiteral("Federal tax deposit, pay dates %1-%2")
        .arg(FormatMDY(d.From), FormatMDY(d.To));
}

QString RuleNote(TDepositRule rule) {
    switch (rule) {
    case TDepositRule::Monthly:
        return QStringLiteral("monthly schedule");
    case TDepositRule::Semiweekly:
        return QStringLiteral("semiweekly schedule");
    case TDepositRule::NextDay:
        return QStringLiteral("$100,000 next-day rule");
    }
    return {};
}

QDate Form941Due(int quarter) {
    for (const TReturnDate& r : ReturnDates())
        if (r.Action == TDueAction::Form941 && r.Quarter == quarter) return DueDateOf(r);
    return {};
}

// The quarters' sums of the liabilities posted up to the day, and what the
// records say of each quarter.
struct TQuarters {
    std::array<TCents, 5> Total{};
    std::array<bool, 5> Payroll{};
    std::array<bool, 5> NextDay{};
    std::array<bool, 5> WithReturn{};       // paid with the return: no deposits
    std::array<bool, 5> MayPayWithReturn{}; // under $2,500 so far
    std::array<bool, 5> ReturnDone{};
    int First = 0; // the first quarter with payroll; 0 when none
};

TQuarters QuartersOf(const TDueFacts& facts, const std::vector<TLiabilityDay>& posted,
                     const std::vector<TDeposit>& deposits, const QDate& asOf) {
    TQuarters quarters;
    for (const TLiabilityDay& day : posted) {
        const int q = QuarterOf(day.PayDate);
        quarters.Total[q] += day.Amount;
        quarters.Payroll[q] = true;
        if (quarters.First == 0 || q < quarters.First) quarters.First = q;
    }
    for (const TDeposit& d : deposits)
        if (d.Rule == TDepositRule::NextDay) quarters.NextDay[d.Quarter] = true;
    auto priorUnder = [&](int q) {
        if (q == 1 || !quarters.Payroll[q - 1]) return facts.PriorUnder2500;
        return quarters.Total[q - 1] < Form941::DepositThreshold;
    };
    for (int q = 1; q <= 4; ++q) {
        // Closing a quarter clears the quarter-to-date totals its returns are
        // made from, so a closed quarter's 941 and NJ-927/WR-30 look filed,
        // and with them the quarter's taxes paid.
        quarters.ReturnDone[q] = facts.QuarterClosed[q] && asOf > QuarterEnd(q);
        // The $2,500 rule: no deposit is needed when the quarter's or the
        // prior quarter's taxes are under $2,500 and no next-day deposit fell
        // in it; the taxes are paid with the return.
        if (!quarters.Payroll[q] || quarters.NextDay[q]) continue;
        const bool under = quarters.Total[q] < Form941::DepositThreshold;
        quarters.WithReturn[q] = priorUnder(q) || (asOf > QuarterEnd(q) && under);
        quarters.MayPayWithReturn[q] = !quarters.WithReturn[q] && under;
    }
    return quarters;
}

void AddDepositItems(const std::vector<TDeposit>& deposits, const TQuarters& quarters,
                     const QDate& asOf, std::vector<TDueItem>& items) {
    for (int q = 1; q <= 4; ++q) {
        if (!quarters.WithReturn[q] || quarters.ReturnDone[q]) continue;
        TDueItem item;
        item.Deposit = true;
        item.What = QStringLiteral("Federal taxes of the %1 quarter, paid with Form 941")
                        .arg(QLatin1String(kOrdinal[q]));
        item.Due = Form941Due(q);
        item.Amount = quarters.Total[q];
        item.HasAmount = true;
        item.Note = QStringLiteral("$2,500 rule: no deposit needed");
        item.Action = TDueAction::Form941;
        items.push_back(item);
    }
    for (const TDeposit& d : deposits) {
        if (quarters.WithReturn[d.Quarter]) continue;
        // A missed deposit of a quarter whose return is done was paid with it.
        if (d.Due < asOf && quarters.ReturnDone[d.Quarter]) continue;
        TDueItem item;
        item.Deposit = true;
        item.What = DepositWhat(d);
        item.Due = d.Due;
        item.Amount = d.Amount;
        item.HasAmount = true;
        item.Done = TDone::NotKnown;
        item.Note = RuleNote(d.Rule);
        if (quarters.MayPayWithReturn[d.Quarter])
            item.Note += QStringLiteral("; may be paid with Form 941 instead if the quarter's "
                                        "taxes stay under $2,500");
        item.Action = TDueAction::TaxLiabilities;
        items.push_back(item);
    }
}

void AddReturnItems(const TDueFacts& facts, const TQuarters& quarters, const QDate& asOf,
                    std::vector<TDueItem>& items) {
    if (quarters.First == 0) return;
    const int lastQuarter = asOf.year() < 2025 ? 0 : asOf.year() > 2025 ? 4 : QuarterOf(asOf);
    for (const TReturnDate& r : ReturnDates()) {
        if (r.NewJersey && !facts.NewJersey) continue;
        if (r.Quarter != 0 && (r.Quarter < quarters.First || r.Quarter > lastQuarter)) continue;
        if (r.Quarter != 0 && quarters.ReturnDone[r.Quarter]) continue;
        TDueItem item;
        item.What = QString::fromLatin1(r.What);
        item.Due = DueDateOf(r);
        item.Action = r.Action;
        // Nothing records an annual form made.
        if (r.Quarter == 0) item.Done = TDone::NotKnown;
        items.push_back(item);
    }
}

} // namespace

QDate QuarterEnd(int quarter) {
    return QDate(2025, 3 * quarter, 1).addMonths(1).addDays(-1);
}

TDueFacts DueFactsOf(const TDataModule& dm) {
    const TCompanyRec& c = dm.CompanyRec;
    TDueFacts facts;
    facts.Semiweekly = c.DepositStat;
    facts.PriorUnder2500 = c.F941PriorUnder2500;
    std::vector<int> periods;
    int lastPosted = 0;
    const int count = qBound(0, int(c.PayPeriodCount), MaxPayPeriods);
    for (int p = 1; p <= count; ++p) {
        const QDate date = ParseMDY(TrimText(c.PPPPayDate[p]));
        if (!date.isValid()) continue;
        periods.push_back(p);
        facts.Liabilities.push_back({date, 0});
        lastPosted = std::max(lastPosted, QuarterOf(date));
    }
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        for (size_t i = 0; i < periods.size(); ++i)
            facts.Liabilities[i].Amount += PeriodLiability(e, periods[i]);
        if (TrimText(e.WorkState.Str()).compare(QStringLiteral("NJ"), Qt::CaseInsensitive) == 0)
            facts.NewJersey = true;
    });
    // Closing a quarter leaves no quarter current until the next posting.
    for (int q = 1; q <= 4; ++q)
        facts.QuarterClosed[q] = c.CurrentQuarter != 0 ? q < c.CurrentQuarter : q <= lastPosted;
    return facts;
}

std::vector<TDueItem> DueItems(const TDueFacts& facts, const QDate& asOf) {
    std::vector<TLiabilityDay> posted;
    for (const TLiabilityDay& day : facts.Liabilities)
        if (day.PayDate.isValid() && day.PayDate <= asOf && day.PayDate.year() == 2025)
            posted.push_back(day);
    const std::vector<TDeposit> deposits = ScheduleDeposits(posted, facts.Semiweekly);
    const TQuarters quarters = QuartersOf(facts, posted, deposits, asOf);
    std::vector<TDueItem> items;
    AddDepositItems(deposits, quarters, asOf, items);
    AddReturnItems(facts, quarters, asOf, items);
    std::stable_sort(items.begin(), items.end(), [](const TDueItem& a, const TDueItem& b) {
        if (a.Due != b.Due) return a.Due < b.Due;
        return a.Deposit && !b.Deposit;
    });
    return items;
}

std::vector<TDueItem> NextDueItems(const std::vector<TDueItem>& items, const QDate& asOf,
                                   int returns) {
    std::vector<TDueItem> next;
    bool deposit = false;
    for (const TDueItem& i : items) {
        bool show = i.Overdue(asOf);
        if (!show && i.Deposit && !deposit) show = deposit = true;
        if (!show && !i.Deposit && returns > 0) {
            show = true;
            --returns;
        }
        if (show) next.push_back(i);
    }
    return next;
}
