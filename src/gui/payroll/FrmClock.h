#pragma once

#include <QDialog>

class QPushButton;
class TFilterEdit;

// "Hours and Minutes Payroll Clock": time typed as hours and minutes for an
// hour field of manual entry.
class TFrmClock : public QDialog {
    Q_OBJECT

public:
    explicit TFrmClock(QWidget* parent = nullptr);

    // Modally; true on Ok with the time in hours (minutes / 60 added).
    static bool Ask(QWidget* parent, double& hours);

    TFilterEdit* Hours() const { return FHours; }
    TFilterEdit* Minutes() const { return FMinutes; }
    QPushButton* BtnOk() const { return FBtnOk; }
    double Value() const;

private:
    TFilterEdit* FHours;
    TFilterEdit* FMinutes;
    QPushButton* FBtnOk;
};
