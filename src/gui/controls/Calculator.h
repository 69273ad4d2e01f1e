#pragma once

#include <QDialog>
#include <QHash>

class QLabel;
class QPushButton;

// The money edit's pop-up calculator. It opens on the field's text (Get) and
// hands its display back to the field (Put).
class TCalculator : public QDialog {
    Q_OBJECT

public:
    enum TLastInput { liNone, liDigit, liClear, liOperator, liGetRecall };

    explicit TCalculator(QWidget* parent = nullptr);

    // Results are rounded to the decimals of the money edit entered last.
    static int RoundingDecimals();
    static void SetRoundingDecimals(int decimals);

    void SetFieldText(const QString& text) { FFieldText = text; }
    QString Display() const;
    bool PutKey() const { return FPutKey; }
    double Stored() const { return FStored; }
    QPushButton* Button(const QString& caption) const { return FButtons.value(caption); }

    // One button press or key, by the button's caption.
    void Press(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Reset();
    void SetDisplay(const QString& text);
    double DisplayedValue() const;
    void Digit(QChar digit);
    void DecimalPoint();
    void OperatorStep(QChar op);
    void ClearAll();
    void Backspace();
    void AddButton(class QGridLayout* grid, const QString& caption, const QString& hint, int row,
                   int column, int columnSpan = 1);

    QLabel* FDisplay = nullptr;
    QHash<QString, QPushButton*> FButtons;
    double FOper1 = 0;
    double FOper2 = 0;
    double FStored = 0;
    int FNumOper = 0;
    TLastInput FLastInput = liNone;
    QChar FOperFlag = u' ';
    bool FDecFlag = false;
    bool FPutKey = false;
    QString FFieldText;
};
