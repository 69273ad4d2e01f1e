#include "gui/controls/CheckBoxEdit.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>

TCheckBoxEdit::TCheckBoxEdit(QWidget* parent) : QLineEdit(parent) {
    QFont f(QStringLiteral("Tahoma"), 10, QFont::Bold);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setMaxLength(1);
    setCursor(Qt::PointingHandCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setTextMargins(0, 0, 0, 0);
    resize(21, 21);
}

void TCheckBoxEdit::SetChecked(bool checked) {
    setText(checked ? QStringLiteral("X") : QString());
}

void TCheckBoxEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Tab, Enter and Escape belong to the window.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
        key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Space && !isReadOnly()) SetChecked(!Checked());
    event->accept();
}

void TCheckBoxEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FPressed = true;
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TCheckBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!FPressed || event->button() != Qt::LeftButton) return;
    FPressed = false;
    if (!rect().contains(event->position().toPoint())) return;
    if (!isReadOnly()) SetChecked(!Checked());
    Q_EMIT Clicked();
}

void TCheckBoxEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is a click of its own.
    mousePressEvent(event);
}

void TCheckBoxEdit::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
