#pragma once

#include "core/forms/FormApproval.h"
#include "gui/forms/FrmTaxForm.h"

class TProgram;

// "Schedule B (Form 941)": the quarter's tax liability day by day, as posting
// recorded it in the company record, for the user to correct; the month and
// quarter totals follow every change.
class TFrmScheduleB : public TFrmTaxForm {
    Q_OBJECT

public:
    static const QString Caption;
    static const QString FormTitle; // "Schedule B (Form 941)"

    TFrmScheduleB(TProgram& program, TReportProject& project, QWidget* parent = nullptr);

    // Opens the window on the open client's company record; a report project
    // without the form is shown as an error.
    static void Execute(TProgram& program, QWidget* parent);

    void CalculateClick() override;
    void PrintClick() override;

protected:
    void FieldLeft(QWidget* field) override;
    void Save() override;
    // Page Up goes to the top of the schedule, Page Down to its end.
    void PageKey(bool down) override;
    QWidget* FirstControl() const override;
    QWidget* LastControl() const override;

private:
    // The entries into the record with the totals summed anew, and back.
    void Total();

    TProgram& FProgram;
    TCompanyRec& FRec;
};
