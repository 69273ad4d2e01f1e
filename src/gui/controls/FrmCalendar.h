#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QToolButton;

// The date edit's pop-up month grid. Paste Date (or a double-click on a day)
// accepts the chosen date; Cancel leaves the field alone.
class TFrmCalendar : public QDialog {
    Q_OBJECT

public:
    explicit TFrmCalendar(const QDate& start, QWidget* parent = nullptr);

    QDate Date() const;
    QString Caption() const; // "March, 2025"
    // Moves the chosen date by whole months, the day clamped to the month.
    void MoveMonths(int months);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Page Down/Up: a month, with Alt a year; Alt+N/Alt+P: a month.
    bool MoveKey(const class QKeyEvent* key);
    void UpdateCaption();

    QCalendarWidget* FCalendar = nullptr;
    QLabel* FCaption = nullptr;
};
