#pragma once

#include "gui/controls/FieldFocus.h"

#include <QColor>
#include <QLineEdit>

// The date edit: "mm/dd/yyyy" typed into a mask, or moved by single keys
// (+ - M H Y R W K T) and picked from the calendar ("C" or a double-click).
class TDateEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr const char* kBlankDate = "  /  /    ";

    explicit TDateEdit(QWidget* parent = nullptr);

    // "mm/dd/yyyy", or the blank mask "  /  /    " for no date.
    QString Text() const { return displayText(); }
    void SetText(const QString& text) { setText(text); }
    bool IsBlankDate() const;

    QSize sizeHint() const override { return {75, 21}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Consumes the date keys; false for keys that go to the mask.
    bool DateKey(QChar key);
    void OpenCalendar();
    void CheckComplete();

    QColor FDefaultColor;
    // Painted invalid while a complete but impossible date stands in the field.
    bool FShownInvalid = false;
    QColor FColorBeforeInvalid;
    bool FCalendarOpen = false;
    TFieldFocus FFocus;
};
