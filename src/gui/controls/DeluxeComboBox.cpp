#include "gui/controls/DeluxeComboBox.h"

#include "core/storage/ListFile.h"
#include "core/util/Text.h"

#include <QKeyEvent>
#include <QLineEdit>

TDeluxeComboBox::TDeluxeComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The box completes on its own terms; Qt's completer and its adding of
    // entries on Enter would fight it.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::editTextChanged, this, &TDeluxeComboBox::Complete);
}

void TDeluxeComboBox::Complete(const QString& text) {
    if (FCompleting || FComboBoxDel || !isEditable() || text.isEmpty()) return;
    QLineEdit* edit = lineEdit();
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (item.left(text.size()).compare(text, Qt::CaseInsensitive) != 0) continue;
        const int caret = edit->cursorPosition();
        FCompleting = true;
        edit->setText(item);
        edit->setSelection(int(item.size()), caret - int(item.size()));
        FCompleting = false;
        return;
    }
}

void TDeluxeComboBox::keyPressEvent(QKeyEvent* event) {
    FComboBoxDel = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
}

void TDeluxeComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    FFocus.FocusIn(this);
}

void TDeluxeComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (FFocus.FocusOut(this, event) && FAddText) AddOrMoveItem(currentText());
}

void TDeluxeComboBox::AddOrMoveItem(const QString& text) {
    if (IsBlank(text) || findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
    const QString shown = currentText();
    FCompleting = true;
    insertItem(0, text);
    setEditText(shown);
    FCompleting = false;
}

void TDeluxeComboBox::LoadItems() {
    if (IsBlank(FFileName)) return;
    const QString shown = currentText();
    FCompleting = true;
    clear();
    addItems(LoadListFile(FFileName));
    setEditText(shown);
    FCompleting = false;
}

void TDeluxeComboBox::SaveItems() {
    if (IsBlank(FFileName) || count() == 0) return;
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    SaveListFile(FFileName, items);
}
