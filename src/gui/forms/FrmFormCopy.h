#pragma once

#include "core/forms/FormCopy.h"

#include <QDialog>

class QLabel;
class QRadioButton;
class TDateEdit;

// "Select a Tax Form Type to print": the filing copy or the file copy of a
// tax form, and the date printed on it. The caller names the form in the
// caption and may hide the date (a form without a signature date).
class TFrmFormCopy : public QDialog {
    Q_OBJECT

public:
    TFrmFormCopy(TFormCopyChoice& choice, QWidget* parent = nullptr);

    // No "Form Print Date" on this form.
    void HideDate();

    QRadioButton* FilingCopy() const { return FFilingCopy; }
    QRadioButton* FileCopy() const { return FFileCopy; }
    TDateEdit* PrintDate() const { return FDate; }
    QLabel* PrintDateLabel() const { return FDateLabel; }

    // Keeps the choice (and the date, when shown) for the run.
    void OkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFormCopyChoice& FChoice;
    QRadioButton* FFilingCopy;
    QRadioButton* FFileCopy;
    QLabel* FDateLabel;
    TDateEdit* FDate;
};
