#include "gui/controls/EditMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>

bool IsPasteKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Paste);
}

void PasteAsTyped(const TTypeText& typeText) {
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty()) typeText(text);
}

void ShowEditMenu(QLineEdit* edit, QContextMenuEvent* event, const TTypeText& typeText) {
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        QObject::disconnect(action, &QAction::triggered, edit, nullptr);
        QObject::connect(action, &QAction::triggered, edit, [typeText] { PasteAsTyped(typeText); });
    }
    menu->exec(event->globalPos());
}
