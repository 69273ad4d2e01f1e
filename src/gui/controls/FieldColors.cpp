#include "gui/controls/FieldColors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

QColor ColorFromValue(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor InvalidFieldColor() {
    return ColorFromValue(kInvalidFieldColorValue);
}

QColor FocusedFieldColor() {
    return ColorFromValue(kFocusedFieldColorValue);
}

QColor PopupOpenColor() {
    return ColorFromValue(kPopupOpenColorValue);
}

QColor FieldColor(const QWidget* field) {
    return field->palette().color(QPalette::Base);
}

namespace {

// A drop-down list takes its box's palette; the field's colour marks the
// box, not the choices it offers.
void KeepListPlain(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        QAbstractItemView* list = combo->view();
        QPalette plain = QApplication::palette(list);
        plain.setResolveMask(~QPalette::ResolveMask(0)); // not inherited from the box
        list->setPalette(plain);
    }
}

} // namespace

void SetFieldColor(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
    KeepListPlain(field);
}

void ResetFieldColor(QWidget* field) {
    SetFieldColor(field, QApplication::palette(field).color(QPalette::Base));
}

void PaintField(QWidget* field, bool invalid) {
    const QPalette normal = QApplication::palette(field);
    QPalette palette = field->palette();
    // The disabled look stays the style's.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base,
                         invalid ? InvalidFieldColor() : normal.color(group, QPalette::Base));
        if (qobject_cast<QComboBox*>(field))
            palette.setColor(group, QPalette::Button,
                             invalid ? InvalidFieldColor() : normal.color(group, QPalette::Button));
    }
    field->setPalette(palette);
    KeepListPlain(field);
}

void SetReadOnlyLook(QLineEdit* field, bool readOnly) {
    field->setReadOnly(readOnly);
    const QPalette normal = QApplication::palette(field);
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base,
                         normal.color(group, readOnly ? QPalette::Window : QPalette::Base));
    field->setPalette(palette);
}
