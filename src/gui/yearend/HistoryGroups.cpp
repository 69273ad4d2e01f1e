#include "gui/yearend/HistoryGroups.h"

#include "core/reports/CurPayrollReport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

using namespace HistoryLines;

THistoryGroups::THistoryGroups(const std::vector<TLine>& lines, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QFont bold = font();
    bold.setBold(true);
    // Wide enough for the largest amount the history holds.
    const int amountWidth = fontMetrics().horizontalAdvance(QStringLiteral("-99,999,999,999.99"));
    for (HistorySums::TGroup group : {HistorySums::grEarnings, HistorySums::grDeductions,
                                      HistorySums::grLiabilities, HistorySums::grOther}) {
        auto* box = new QGroupBox(GroupCaption(group), this);
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(8);
        int line = 0;
        bool totals = false;
        for (const TLine& l : lines) {
            if (l.Group != group) continue;
            // The totals sit at the foot of their group, level across groups.
            if (l.Total && !totals) {
                grid->setRowMinimumHeight(line, 8);
                grid->setRowStretch(line++, 1);
                totals = true;
            }
            auto* caption = new QLabel(box);
            caption->setObjectName(QStringLiteral("Lbl") + l.Name);
            auto* amount = new QLabel(box);
            amount->setObjectName(l.Name);
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            amount->setMinimumWidth(amountWidth);
            if (l.Total) {
                caption->setFont(bold);
                amount->setFont(bold);
            }
            grid->addWidget(caption, line, 0);
            grid->addWidget(amount, line, 1);
            FCaptions.insert(l.Name, caption);
            FAmounts.insert(l.Name, amount);
            ++line;
        }
        grid->setColumnStretch(0, 1);
        if (!totals) grid->setRowStretch(line, 1);
        row->addWidget(box, 1);
    }
    Show(lines);
}

void THistoryGroups::Show(const std::vector<TLine>& lines) {
    for (const TLine& l : lines) {
        QLabel* caption = FCaptions.value(l.Name);
        QLabel* amount = FAmounts.value(l.Name);
        if (!caption || !amount) continue;
        caption->setText(l.Label);
        amount->setText(FormatAmount(l.Amount));
        caption->setVisible(!l.Hidden);
        amount->setVisible(!l.Hidden);
    }
}
