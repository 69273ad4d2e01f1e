#pragma once

#include "core/forms/Cents.h"

#include <QDate>
#include <QString>

// One thing a client must pay or file by a date.

// The work that settles an item, which the main window opens.
enum class TDueAction {
    TaxLiabilities, // a deposit: the liabilities to pay
    Form941,
    Form940,
    FormW2,
    FormW3,
    Form1095C,
    Form1094C,
    FormNJ927,
    FormNJW3,
};

// Whether the program's records say the work was done. Nothing records a
// deposit made or an annual form filed, so those are not known.
enum class TDone { No, Yes, NotKnown };

struct TDueItem {
    bool Deposit = false; // a federal tax deposit, else a return or statement
    QString What;
    QDate Due;
    TCents Amount = 0;
    bool HasAmount = false;
    TDone Done = TDone::No;
    QString Note; // why it looks done, or a rule that applies
    TDueAction Action = TDueAction::TaxLiabilities;

    // Past its due date and not known to be done.
    bool Overdue(const QDate& asOf) const { return Due < asOf && Done != TDone::Yes; }
};
