#include "gui/widgets/PasswordEdit.h"

#include "core/storage/FilePassword.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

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
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool editing = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
                         key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
    if (editing && (mods & ~Qt::ShiftModifier) == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && typed.size() == 1 && FilePassword::AllowedChars.contains(typed[0])) {
        FRefusal.clear();
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (plain && !typed.isEmpty() && typed[0].isPrint()) {
        // The character itself is not repeated: it may be what the user
        // believes the password to be.
        FRefusal = QStringLiteral(
            "Only a to z, A to Z, 0 to 9, !, @, # and $ can be typed in a password.");
        QApplication::beep();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), FRefusal, this);
    }
    // Alt keys go on to the window's buttons; all else is swallowed.
    if (mods & Qt::AltModifier)
        event->ignore();
    else
        event->accept();
}

void TPasswordEdit::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}
