#pragma once

#include "core/forms/YearEndReview.h"
#include "gui/forms/FrmTaxForm.h"

class TDataModule;
class TProgram;
class TRSNavigator;

// "Form W-2": one employee's wage and tax statement at a time, the boxes
// from the year-to-date totals and the W-2 entries kept with the employee.
// Every employee's form must be looked at before all are printed.
class TFrmW2 : public TFrmTaxForm {
    Q_OBJECT

public:
    static const QString Caption; // the title bar

    static constexpr int HelpTopic = 34;

    TFrmW2(TProgram& program, TReportProject& project, std::function<void(int)> showHelp = {},
           QWidget* parent = nullptr);

    static void Execute(TProgram& program, std::function<void(int)> showHelp, QWidget* parent);

    TRSNavigator* Navigator() const { return FNavigator; }

    void CalculateClick() override {}
    // Print One: the employee's copy of the employee shown.
    void PrintClick() override;
    void PrintAllClick();

protected:
    void FieldLeft(QWidget*) override {}
    void Save() override;
    QWidget* LastControl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The employee shown into the form, marked as seen.
    void LoadEmployee();
    // Validates the entries and writes them to the employee; a problem
    // focuses its field and raises.
    void StoreEmployee();
    void UpdatePrintButtons();
    void ShowHint(QWidget* codeEdit, bool show);

    TProgram& FProgram;
    TDataModule& FDm;
    TRSNavigator* FNavigator;
    QPushButton* FPrintOne;
    QPushButton* FPrintAll;
    QLabel* FCodeHint;
    YearEndReview::TSeen FSeen;
    bool FCanPrint;
};
