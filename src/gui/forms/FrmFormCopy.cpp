#include "gui/forms/FrmFormCopy.h"

#include "core/util/Dates.h"
#include "gui/controls/DateEdit.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/RadioGroup.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmFormCopy::TFrmFormCopy(TFormCopyChoice& choice, QWidget* parent)
    : QDialog(parent), FChoice(choice) {
    setObjectName(QStringLiteral("FrmFormCopy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    const QList<QRadioButton*> copies = AddRadioGroup(
        layout, this, QStringLiteral("Select a Tax Form Type to print"),
        {QStringLiteral("Filing Copy for I.R.S."), QStringLiteral("File Copy for your records")});
    FFilingCopy = copies[0];
    FFileCopy = copies[1];
    FFilingCopy->setObjectName(QStringLiteral("FilingCopy"));
    FFileCopy->setObjectName(QStringLiteral("FileCopy"));

    auto* dateRow = new QHBoxLayout;
    FDate = new TDateEdit(this);
    FDate->setObjectName(QStringLiteral("PrintDate"));
    FDateLabel = new QLabel(QStringLiteral("Form Print Date"), this);
    FDateLabel->setBuddy(FDate);
    dateRow->addWidget(FDateLabel);
    dateRow->addWidget(FDate);
    dateRow->addStretch();
    layout->addLayout(dateRow);
    layout->addStretch();

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    connect(buttons.Ok, &QPushButton::clicked, this, &TFrmFormCopy::OkClick);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(300);
}

void TFrmFormCopy::HideDate() {
    FDateLabel->hide();
    FDate->hide();
}

void TFrmFormCopy::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    (FChoice.FilingCopy ? FFilingCopy : FFileCopy)->setChecked(true);
    if (!FDate->isHidden()) {
        const QString stored = FChoice.PrintDate.trimmed();
        FDate->SetText(IsValidDate(stored) ? stored : FormatMDY(QDate::currentDate()));
    }
}

void TFrmFormCopy::OkClick() {
    FChoice.FilingCopy = FFilingCopy->isChecked();
    if (!FDate->isHidden()) FChoice.PrintDate = FDate->IsBlankDate() ? QString() : FDate->Text();
    accept();
}
