#pragma once

#include "core/forms/FormW2Print.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QRadioButton;

// "Form W-2 Type": which copy of the W-2s to print for every employee, and
// whether box a is masked on the employee's and the employer's copies.
class TFrmFormType : public QDialog {
    Q_OBJECT

public:
    TFrmFormType(FormW2Print::TCopy& copy, bool& maskSsn, QWidget* parent = nullptr);

    QRadioButton* CopyButton(FormW2Print::TCopy copy) const { return FCopies[int(copy)]; }
    QCheckBox* MaskSsnBox() const { return FMask; }

    void OkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    FormW2Print::TCopy& FCopy;
    bool& FMaskSsn;
    QList<QRadioButton*> FCopies;
    QCheckBox* FMask;
};
