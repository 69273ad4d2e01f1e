#pragma once

#include "gui/controls/FieldFocus.h"

#include <QColor>
#include <QLineEdit>

// The money edit. Unfocused it shows the value with thousands separators
// (and "$" when Currency is set); focused it holds the plain number being
// typed. "C" or a double-click opens the calculator on the field.
class TDollarEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int DollarDigits READ DollarDigits WRITE SetDollarDigits)
    Q_PROPERTY(int CentDigits READ CentDigits WRITE SetCentDigits)
    Q_PROPERTY(bool MinusKey READ MinusKey WRITE SetMinusKey)
    Q_PROPERTY(bool Currency READ Currency WRITE SetCurrency)
    Q_PROPERTY(bool RequiredField READ RequiredField WRITE SetRequiredField)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(double Value READ Value WRITE SetValue)

public:
    static constexpr double kLargestValue = 999999999999.99;

    explicit TDollarEdit(QWidget* parent = nullptr);

    int DollarDigits() const { return FDollarDigits; }
    void SetDollarDigits(int digits); // 0..12
    int CentDigits() const { return FCentDigits; }
    void SetCentDigits(int digits); // 0..6
    bool MinusKey() const { return FMinusKey; }
    void SetMinusKey(bool on) { FMinusKey = on; }
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool on) { FCurrency = on; }
    bool RequiredField() const { return FRequiredField; }
    void SetRequiredField(bool on) { FRequiredField = on; }
    double MaxValue() const { return FMaxValue; } // 0: no limit
    void SetMaxValue(double value) { FMaxValue = value; }
    double MinValue() const { return FMinValue; } // 0: no limit
    void SetMinValue(double value) { FMinValue = value; }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& color);
    // The longest text that may be typed; texts set by the program (the
    // display form) are never cut to it.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length) { FMaxLength = length; }
    // Keyboard entry selects the whole text as in any edit; the field also
    // selects it on every entry, so this only matters to the form files.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool on) { FAutoSelect = on; }

    // The number in the text (0 for none); setting it shows the display form.
    double Value() const;
    void SetValue(double value);
    // The value last parsed from the edit form, rounded to CentDigits.
    double FieldValue() const { return FFieldValue; }
    bool FirstTime() const { return FFirstTime; }
    // x as this field shows it when not focused.
    QString DisplayText(double x) const;

    QSize sizeHint() const override { return {121, 21}; }
    // The width that shows the largest value the field takes whole.
    int FullWidth() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The rules for one typed character; true when it may go into the text.
    bool AcceptKey(QChar key);
    void TypeText(const QString& text);
    void ToEditForm();
    void ToDisplayForm(double value);
    void SetTextColor(const QColor& color);
    void OpenCalculator();

    int FDollarDigits = 9;
    int FCentDigits = 2;
    int FMaxLength = 13;
    bool FMinusKey = true;
    bool FCurrency = false;
    bool FRequiredField = false;
    double FMaxValue = 0;
    double FMinValue = 0;
    QColor FFontColor;
    bool FAutoSelect = false;
    double FFieldValue = 0;
    bool FFirstTime = false;
    QColor FDefaultColor;
    bool FCalculatorOpen = false;
    TFieldFocus FFocus;
};
