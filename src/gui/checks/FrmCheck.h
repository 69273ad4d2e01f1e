#pragma once

#include "gui/checks/CheckWindowContext.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// "Payroll Check Printing": the paychecks of the processed pay period, all
// of them or one chosen employee's, on the company's stock. Setup opens the
// print positions of pre-printed checks.
class TFrmCheck : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 28;

    TFrmCheck(TCheckWindowContext context, QWidget* parent = nullptr);
    static void Execute(TCheckWindowContext context, QWidget* parent = nullptr);

    QLabel* LblPeriod() const { return FLblPeriod; }
    QLabel* LblPayDate() const { return FLblPayDate; }
    QLabel* LblTotal() const { return FLblTotal; }
    QLabel* LblRange() const { return FLblRange; }
    // Shown only when deposit advices can be printed (blank stock and direct deposit).
    QCheckBox* ChkAdvice() const { return FChkAdvice; }
    QPushButton* BtnPrintAll() const { return FBtnPrintAll; }
    QPushButton* BtnPrintOne() const { return FBtnPrintOne; }
    QPushButton* BtnSetup() const { return FBtnSetup; }
    QPushButton* BtnDone() const { return FBtnDone; }

    void SetupButtons();
    void PrintAllClick();
    void PrintOneClick();
    void SetupClick();

private:
    void Print(int record);

    TCheckWindowContext FContext;
    QLabel* FLblPeriod;
    QLabel* FLblPayDate;
    QLabel* FLblTotal;
    QLabel* FLblRange;
    QCheckBox* FChkAdvice = nullptr;
    QPushButton* FBtnPrintAll;
    QPushButton* FBtnPrintOne;
    QPushButton* FBtnSetup;
    QPushButton* FBtnDone;
};
