#include "gui/controls/EnterAsTab.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// The form property naming the one key handler in force.
constexpr const char* kHandlerProperty = "salvoraEnterAsTab";

} // namespace

TEnterAsTab::TEnterAsTab(QObject* parent) : QObject(parent) {
    if (auto* form = qobject_cast<QWidget*>(parent)) SetParentForm(form->window());
}

void TEnterAsTab::SetParentForm(QWidget* form) {
    FParentForm = form;
    if (!form) return;
    form->setProperty(kHandlerProperty, QVariant::fromValue<QObject*>(this));
    // Installing again moves the filter to the front; the application sees
    // every key before the focused field does.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

bool TEnterAsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !FParentForm) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != FParentForm) return false;
    // Only the first receiver: a key passed on to a parent was already seen.
    QWidget* focus = FParentForm->focusWidget();
    if (widget != (focus ? focus : FParentForm.data())) return false;
    if (FParentForm->property(kHandlerProperty).value<QObject*>() != this) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (FEnterAsTabKey && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        FocusNextField();
        return true;
    }
    if (FEscapeAsClose && key == Qt::Key_Escape) {
        FParentForm->close();
        return true;
    }
    return false;
}

void TEnterAsTab::FocusNextField() {
    QWidget* start = FParentForm->focusWidget();
    if (!start) start = FParentForm;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w->window() == FParentForm && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
