#pragma once

#include <QString>

class QFocusEvent;
class QWidget;

// Entering and leaving a field as the user sees it. Focus that only moves to
// another window (a box, a menu, a pop-up, another program) and back neither
// leaves nor enters; a field that got focus while another field was refusing
// to be left does neither.
class TFieldFocus {
public:
    // True when this focus-in enters the field.
    bool FocusIn(const QWidget* field);
    // True when this focus-out leaves the field.
    bool FocusOut(const QWidget* field, const QFocusEvent* event);
    bool Entered() const { return FEntered; }

    // A field that may not be left: shows the box, takes the focus back and,
    // when the field cannot take it, shows the non-fatal error box.
    static void Refuse(QWidget* field, const QString& text, unsigned flags,
                       const QString& nonFatalText);

private:
    bool FEntered = false;
};
