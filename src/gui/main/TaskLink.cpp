#include "gui/main/TaskLink.h"

#include <QKeyEvent>
#include <QMouseEvent>

TTaskLink::TTaskLink(int tag, const QString& caption, QWidget* parent)
    : QLabel(caption, parent), FTag(tag) {
    setObjectName(QStringLiteral("Link%1").arg(tag));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
    Paint(false);
}

void TTaskLink::SetAvailable(bool available, const QString& hint) {
    FAvailable = available;
    setToolTip(hint);
    if (!available) unsetCursor();
    Paint(hasFocus() && available);
}

void TTaskLink::SetAlert(bool alert) {
    FAlert = alert;
    Paint(FHighlighted);
}

void TTaskLink::Paint(bool highlighted) {
    FHighlighted = highlighted;
    QFont f = font();
    f.setBold(highlighted);
    f.setUnderline(highlighted);
    setFont(f);
    const char* color = highlighted   ? "#ffff00"
                        : FAlert      ? "#ff4040"
                        : !FAvailable ? "#8a8a8a"
                                      : "#ffffff";
    setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
}

void TTaskLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    if (!MayAct()) return;
    setCursor(Qt::PointingHandCursor);
    Paint(true);
}

void TTaskLink::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    unsetCursor();
    Paint(false);
}

void TTaskLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    Activate();
}

void TTaskLink::Activate() {
    if (!MayAct()) return;
    // The command may close the file and hide this panel; repaint first.
    Paint(false);
    unsetCursor();
    if (OnClick) OnClick();
}

void TTaskLink::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    if (MayAct()) Paint(true);
}

void TTaskLink::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    Paint(false);
}

void TTaskLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Activate();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
