#pragma once

#include "core/forms/FormW3.h"
#include "gui/forms/FrmTaxForm.h"

class TProgram;

// "Form W-3": the transmittal of the W-2s, totalled afresh from the
// employees each time it opens; the user enters the transmittal's own boxes.
class TFrmW3 : public TFrmTaxForm {
    Q_OBJECT

public:
    static const QString Caption;   // the title bar
    static const QString FormTitle; // "Form W-3"
    static constexpr int HelpTopic = 35;

    TFrmW3(TProgram& program, TReportProject& project, std::function<void(int)> showHelp = {},
           QWidget* parent = nullptr);

    static void Execute(TProgram& program, std::function<void(int)> showHelp, QWidget* parent);

    const FormW3::TTotals& Totals() const { return FTotals; }

    void CalculateClick() override {}
    void PrintClick() override;

protected:
    void FieldLeft(QWidget*) override {}
    void Save() override;
    QWidget* LastControl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    // The entries into the record; a problem focuses its field and raises.
    void StoreValid();
    // Box b's two groups: a checked box unchecks the others of its group.
    void BoxChanged(int box);

    TProgram& FProgram;
    TCompanyRec& FRec;
    FormW3::TTotals FTotals;
    bool FLoading = false;
};
