#pragma once

#include <QString>
#include <functional>

class QContextMenuEvent;
class QLineEdit;

// Pasting into an edit that filters its keys: the clipboard text is handed to
// typeText, which puts it through the same rules as typed keys. Used for the
// paste shortcut and the paste command of the edit's context menu.
using TTypeText = std::function<void(const QString&)>;

bool IsPasteKey(const class QKeyEvent* event);
void PasteAsTyped(const TTypeText& typeText);
void ShowEditMenu(QLineEdit* edit, QContextMenuEvent* event, const TTypeText& typeText);
