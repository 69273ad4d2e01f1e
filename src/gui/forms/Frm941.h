#pragma once

#include "core/forms/Form941.h"
#include "core/forms/FormApproval.h"
#include "gui/forms/FrmTaxForm.h"

class QCheckBox;
class QComboBox;
class TProgram;

// "Form 941 for 2025": the employer's quarterly return, computed from the
// employees' quarter-to-date totals when the window opens; the user enters
// the lines the payroll cannot know, and the window keeps the form's rules
// between its boxes.
class TFrm941 : public TFrmTaxForm {
    Q_OBJECT

public:
    static const QString Caption;
    static const QString FormTitle; // "Form 941"
    static const QString UnprocessedStatus;
    static const QString ProcessedStatus;

    TFrm941(TProgram& program, TReportProject& project, QWidget* parent = nullptr);

    // Opens the window on the open client's company record; a report project
    // without the form is shown as an error.
    static void Execute(TProgram& program, QWidget* parent);

    const Form941::TContext& Context() const { return FContext; }
    QComboBox* QuarterSelect() const { return FQuarter; }

    void CalculateClick() override;
    void PrintClick() override;
    // Schedule B, then the return computed anew.
    void TaxAdjustmentClick();

protected:
    void FieldLeft(QWidget* field) override;
    void Save() override;

private:
    void AddHeader();
    void Load();
    // The boxes and lines the figures open or close.
    void ApplyRules();
    void ShowQuarter();
    void BoxChanged(int box);
    void Recalculate();

    TProgram& FProgram;
    TCompanyRec& FRec;
    Form941::TContext FContext;
    QComboBox* FQuarter = nullptr;
    QCheckBox* FPriorUnder2500 = nullptr;
    bool FLoading = false;
};
