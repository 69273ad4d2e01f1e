#include "gui/widgets/PasswordEdit.h"

#include "core/storage/FilePassword.h"

#include <QKeyEvent>

TPasswordEdit::TPasswordEdit(QWidget* parent) : QLineEdit(parent) {
    setEchoMode(QLineEdit::Password);
    setMaxLength(15);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
}

TPasswordEdit::~TPasswordEdit() {
    Wipe();
}

void TPasswordEdit::Wipe() {
    setText(QString()); // unlike clear(), also drops the undo history
    setModified(false);
}

void TPasswordEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter belongs to the window (its default button).
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool allowed =
        typed.size() == 1 && FilePassword::AllowedChars.contains(typed[0]) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (allowed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Alt keys go on to the window's buttons; all else is swallowed.
    if (event->modifiers() & Qt::AltModifier)
        event->ignore();
    else
        event->accept();
}

void TPasswordEdit::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}
