#include "gui/main/DuePanel.h"

#include "core/reports/CurPayrollReport.h"
#include "core/util/Dates.h"
#include "gui/main/TaskLink.h"

#include <QGridLayout>
#include <QLabel>

TDuePanel::TDuePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DuePanel"));
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setVerticalSpacing(4);
    auto* heading = new QLabel(QStringLiteral("What is due"), this);
    QFont f = heading->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    f.setBold(true);
    heading->setFont(f);
    heading->setStyleSheet(QStringLiteral("color: white;"));
    FGrid->addWidget(heading, 0, 0);
    FNothing = new QLabel(QStringLiteral("Nothing is due for the payroll posted so far."), this);
    FNothing->setStyleSheet(QStringLiteral("color: white;"));
    FGrid->addWidget(FNothing, 1, 0);
}

void TDuePanel::Show(const std::vector<TDueItem>& items, const QDate& asOf) {
    for (TTaskLink* line : FLines)
        delete line;
    FLines.clear();
    FNothing->setVisible(items.empty());
    int row = 1;
    for (const TDueItem& item : items) {
        QString text = FormatMDY(item.Due) + QStringLiteral("   ") + item.What;
        if (item.HasAmount) text += QStringLiteral("   $") + FormatAmount(ToDollars(item.Amount));
        if (item.Overdue(asOf))
            text += item.Done == TDone::NotKnown
                        ? QStringLiteral("   (past due; not known whether done)")
                        : QStringLiteral("   (overdue)");
        auto* line = new TTaskLink(0, text, this);
        line->setObjectName(QStringLiteral("DueLine%1").arg(row));
        QString reason;
        const bool available = !Available || Available(item.Action, reason);
        QString tip = item.Note;
        if (!available) tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + reason;
        line->SetAvailable(available, tip);
        line->SetAlert(item.Overdue(asOf));
        line->OnClick = [this, action = item.Action] {
            if (OnOpen) OnOpen(action);
        };
        FGrid->addWidget(line, ++row, 0);
        FLines.push_back(line);
    }
}
