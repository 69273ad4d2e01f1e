#pragma once

#include <QColor>
#include <QtGlobal>

class QLineEdit;
class QWidget;

// Colour values as the form files write them: red in the lowest byte.
inline constexpr quint32 kInvalidFieldColorValue = 9671679;  // light red: a field that failed
inline constexpr quint32 kFocusedFieldColorValue = 16777147; // light cyan: the focused form field
inline constexpr quint32 kPopupOpenColorValue = 65535;       // yellow: calculator or calendar open

QColor ColorFromValue(quint32 value);
QColor InvalidFieldColor();
QColor FocusedFieldColor();
QColor PopupOpenColor();

// The background of an entry field (its palette's base colour).
QColor FieldColor(const QWidget* field);
void SetFieldColor(QWidget* field, const QColor& color);
// Back to the window's normal field colour.
void ResetFieldColor(QWidget* field);
// Light red for a field that failed its check, else the normal colour. A
// closed drop-down list is drawn as a button, so both of its colours are set.
void PaintField(QWidget* field, bool invalid);

// Makes a field read-only or editable again; a read-only field shows the
// window's colour, so that it does not look like one to type into.
void SetReadOnlyLook(QLineEdit* field, bool readOnly);
