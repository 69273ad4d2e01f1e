#include "gui/controls/FieldFocus.h"

#include "core/util/MsgBox.h"

#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The field taking the focus back after a refusal. While it does, the field
// that was about to get the focus must not run its own enter or leave checks,
// or two required fields would refuse each other for ever.
QPointer<const QWidget> gRefusing;

bool WindowSwitch(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

bool Blocked(const QWidget* field) {
    return gRefusing && gRefusing != field;
}

} // namespace

bool TFieldFocus::FocusIn(const QWidget* field) {
    if (FEntered || Blocked(field)) return false;
    FEntered = true;
    if (gRefusing == field) gRefusing = nullptr;
    return true;
}

bool TFieldFocus::FocusOut(const QWidget* field, const QFocusEvent* event) {
    if (!FEntered || WindowSwitch(event) || Blocked(field)) return false;
    FEntered = false;
    return true;
}

void TFieldFocus::Refuse(QWidget* field, const QString& text, unsigned flags,
                         const QString& nonFatalText) {
    QPointer<QWidget> guard(field);
    gRefusing = field;
    MsgBox(text, {}, flags);
    bool taken = false;
    if (guard && guard->isEnabled() && guard->isVisible() && guard->focusPolicy() != Qt::NoFocus) {
        guard->setFocus(Qt::OtherFocusReason);
        taken = guard->window()->focusWidget() == guard;
    }
    gRefusing = nullptr;
    if (!taken) MsgBox(nonFatalText, {}, mb::OK | mb::IconError);
}
