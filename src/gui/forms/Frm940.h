#pragma once

#include "core/forms/FormApproval.h"
#include "gui/forms/FrmTaxForm.h"

class QCheckBox;
class TProgram;

// "Form 940 for 2025" with Schedule A: the year's FUTA return, computed from
// the employees' year-to-date totals when the window opens; the user enters
// the state, the adjustments, the deposits and Schedule A's states.
class TFrm940 : public TFrmTaxForm {
    Q_OBJECT

public:
    static const QString Caption;
    static const QString FormTitle; // "Form 940"
    static constexpr int HelpTopic = 48;

    TFrm940(TProgram& program, TReportProject& project, std::function<void(int)> showHelp = {},
            QWidget* parent = nullptr);

    static void Execute(TProgram& program, std::function<void(int)> showHelp, QWidget* parent);

    QCheckBox* NoWagesBox() const { return FNoWages; }

    void CalculateClick() override;
    void PrintClick() override;

protected:
    void FieldLeft(QWidget* field) override;
    void Save() override;

private:
    void AddHeader();
    void Load();
    void ApplyRules();
    void Recalculate();

    TProgram& FProgram;
    TCompanyRec& FRec;
    QCheckBox* FNoWages = nullptr;
    bool FLoading = false;
};
