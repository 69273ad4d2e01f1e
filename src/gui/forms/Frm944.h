#pragma once

#include "core/forms/Form944.h"
#include "core/forms/FormApproval.h"
#include "gui/forms/FrmTaxForm.h"

class TProgram;

// "Form 944 for 2025": the small employer's annual return, worked out afresh
// from the year-to-date totals and the posted pay periods each time the
// window opens; the user enters lines 6, 8 and 10 and the boxes.
class TFrm944 : public TFrmTaxForm {
    Q_OBJECT

public:
    static const QString Caption;
    static const QString FormTitle; // "Form 944"

    TFrm944(TProgram& program, TReportProject& project, QWidget* parent = nullptr);

    static void Execute(TProgram& program, QWidget* parent);

    const Form944::TReturn& Return() const { return FReturn; }

    void CalculateClick() override;
    void PrintClick() override;

protected:
    void FieldLeft(QWidget* field) override;
    void Save() override;
    QWidget* LastControl() const override;

private:
    // The return into the controls, and the entered ones back.
    void Load();
    void Store();
    void BoxChanged(const QString& name);
    void Recalculate();

    TProgram& FProgram;
    TCompanyRec& FRec;
    Form944::TReturn FReturn;
    bool FLoading = false;
};
