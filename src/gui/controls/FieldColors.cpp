#include "gui/controls/FieldColors.h"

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

void SetFieldColor(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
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
