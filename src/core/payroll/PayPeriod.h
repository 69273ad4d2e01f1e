#pragma once

#include "core/data/CompanyRec.h"

#include <QString>
#include <QStringList>
#include <functional>

class TDataModule;

// The pay period the user sets up before computing a payroll: its dates,
// the first check number and the frequency being paid.

// What the pay period entry holds, as typed.
struct TPayPeriodEntry {
    QString PayDateFrom;
    QString PayDateTo;
    QString PayDate;
    QString StartChkNum;        // text of the number; anything non-numeric is 0
    int PayFrequencyFilter = 0; // 0 all, 1 weekly, 2 biweekly, 3 semimonthly, 4 monthly
};

// The blank date mask that marks "no pay period".
inline const QString kBlankPayDate = QStringLiteral("  /  /    ");

// The entry as the company record holds it.
TPayPeriodEntry PayPeriodEntryOf(const TCompanyRec& company);
// StartChkNum as the record stores it.
int StartCheckNumberOf(const QString& text);

// Checks the entry in the order the fields are checked and raises
// EFieldException with the first failing rule's message and field name.
void ValidatePayPeriod(const TPayPeriodEntry& entry, bool generateChk);

// The fields the pay period entry shows as wrong while it is typed: not a
// date, an end before the start, a pay date outside 2025 or before the end,
// and (with the check generator) no starting check number.
struct TPayPeriodFaults {
    bool PayDateFrom = false;
    bool PayDateTo = false;
    bool PayDate = false;
    bool StartChkNum = false;
};
TPayPeriodFaults PayPeriodFaults(const TPayPeriodEntry& entry, bool generateChk);

// The starting check number one up (step 1) or one down (step -1); it never
// goes below 0 nor past the six digits the field holds.
QString StepStartCheckNumber(const QString& text, int step);

// The pay date starts a month (or quarter) other than the one whose totals
// the company still holds.
bool StartsNewMonth(const TCompanyRec& company, const QString& payDate);
bool StartsNewQuarter(const TCompanyRec& company, const QString& payDate);

// The questions before a pay period that leaves earlier to-date totals
// unclosed, asked as Yes/No warnings whose default is No.
extern const QString NewMonthQuestion;
extern const QString NewQuarterQuestion;

// With the frequency "All", the frequencies ("weekly", "biweekly", ...) of
// eligible, rated employees whose pay period is not as long as the one
// entered: each of them would be paid a whole period of theirs.
QStringList FrequenciesNotFitting(const TDataModule& dm, const TPayPeriodEntry& entry);
// The warning Process shows before paying them (Yes/No, Yes the default).
QString FrequencyQuestion(const TPayPeriodEntry& entry, const QStringList& frequencies);

// Asks one of those questions; true goes on.
using TGoOnQuestion = std::function<bool(const QString& question)>;

// Process: validates (EFieldException), then, when closing the month or the
// quarter is still possible, asks goOn whether to go on into a new month or
// quarter (no goOn declines), then warns with "All" of the frequencies that
// do not fit the period (FrequencyQuestion through the prompt). On acceptance the entry is stored
// in the company record and written; false (nothing changed) when a question is declined.
bool ProcessPayPeriod(TDataModule& dm, const TPayPeriodEntry& entry, bool closeMonthEnabled,
                      bool closeQuarterEnabled, const TGoOnQuestion& goOn);

// Leaving the entry with Cancel: what was typed is kept, the pay date is
// blanked, and the company record is written.
void CancelPayPeriodEntry(TDataModule& dm, const TPayPeriodEntry& entry);
