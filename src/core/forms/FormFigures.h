#pragma once

#include "core/forms/Cents.h"

#include <QJsonObject>
#include <QString>
#include <vector>

// A return as figures: its lines keyed by their labels on the form, and the
// problems that keep it from being filed. The window, the printed page, the
// command line's JSON and the checks between forms all read these.

enum class TLineKind {
    Amount, // cents
    Count,  // a number of employees, a box number
    Box,    // checked or not
    Text,   // a date, a name
};

struct TFormLine {
    QString Label; // "5a1", "16box"
    TLineKind Kind = TLineKind::Amount;
    TCents Value = 0; // cents, a count, or 0/1 for a box
    QString Text;     // for TLineKind::Text
};

// One reason the form cannot be printed: the control to put the focus on
// (a record field name as the window names its control) and the message,
// "~" for a line break.
struct TFormProblem {
    QString Field;
    QString Message;
};

class TFormFigures {
public:
    void AddAmount(const QString& label, TCents cents);
    void AddCount(const QString& label, qint64 count);
    void AddBox(const QString& label, bool checked);
    void AddText(const QString& label, const QString& text);
    // A day-by-day table ("month1": {"15": 1234.56}), days with an amount
    // only; byDay[d] is day d, byDay[0] unused.
    void AddDays(const QString& label, const std::vector<TCents>& byDay);
    // Any other table of the return (Schedule A's states).
    void AddTable(const QString& label, const QJsonObject& table);

    const std::vector<TFormLine>& Lines() const { return FLines; }
    const TFormLine* Line(const QString& label) const;
    TCents Amount(const QString& label) const; // 0 when there is no such line

    std::vector<TFormProblem> Problems;
    bool Valid() const { return Problems.empty(); }

    // {"lines": {...}, "problems": [{"field": ..., "message": ...}]}; amounts
    // in dollars, which the shortest decimal form writes with their cents.
    QJsonObject ToJson() const;

private:
    std::vector<TFormLine> FLines;
    QJsonObject FTables;
};
