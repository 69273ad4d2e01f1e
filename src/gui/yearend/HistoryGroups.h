#pragma once

#include "core/yearend/HistoryLines.h"

#include <QHash>
#include <QWidget>
#include <vector>

class QLabel;

// The four groups of amounts of the history windows side by side, each line
// a caption and its amount (",0.00"), the totals in bold.
class THistoryGroups : public QWidget {
    Q_OBJECT

public:
    // The lines fix the rows; Show fills them again with the same lines.
    explicit THistoryGroups(const std::vector<HistoryLines::TLine>& lines,
                            QWidget* parent = nullptr);
    void Show(const std::vector<HistoryLines::TLine>& lines);

    // By the line's name ("Wages", "GrossPay").
    QLabel* Amount(const QString& name) const { return FAmounts.value(name); }
    QLabel* Caption(const QString& name) const { return FCaptions.value(name); }

private:
    QHash<QString, QLabel*> FAmounts;
    QHash<QString, QLabel*> FCaptions;
};
