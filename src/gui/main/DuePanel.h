#pragma once

#include "core/filings/DueItem.h"

#include <QWidget>
#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class TTaskLink;

// The start page's list of what the open client must deposit and file: one
// line per item (due date, what, amount), red when overdue, each line a link
// to the window that does the work.
class TDuePanel : public QWidget {
    Q_OBJECT

public:
    explicit TDuePanel(QWidget* parent = nullptr);

    void Show(const std::vector<TDueItem>& items, const QDate& asOf);
    const std::vector<TTaskLink*>& Lines() const { return FLines; }

    // Runs the work of a line.
    std::function<void(TDueAction)> OnOpen;
    // Whether a line's work is available, and why not.
    std::function<bool(TDueAction, QString& reason)> Available;

private:
    QGridLayout* FGrid;
    QLabel* FNothing;
    std::vector<TTaskLink*> FLines;
};
