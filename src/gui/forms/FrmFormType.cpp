#include "gui/forms/FrmFormType.h"

#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmFormType::TFrmFormType(FormW2Print::TCopy& copy, bool& maskSsn, QWidget* parent)
    : QDialog(parent), FCopy(copy), FMaskSsn(maskSsn) {
    setObjectName(QStringLiteral("FrmFormType"));
    setWindowTitle(QStringLiteral("Form W-2 Type"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    // In the order of FormW2Print::TCopy.
    FCopies =
        AddRadioGroup(layout, this, QStringLiteral("Select a Form Type to print"),
                      {QStringLiteral("Employee Copy"), QStringLiteral("Employer Copy"),
                       QStringLiteral("State Filing Copy"), QStringLiteral("SSA Laser Copy")});
    const char* names[] = {"EmployeeCopy", "EmployerCopy", "StateCopy", "SsaCopy"};
    for (int n = 0; n < FCopies.size(); ++n)
        FCopies[n]->setObjectName(QLatin1String(names[n]));
    FMask = new QCheckBox(QStringLiteral("&Mask SSN on Employee/Employer Copy"), this);
    FMask->setObjectName(QStringLiteral("MaskSsn"));
    connect(FMask, &QCheckBox::toggled, this, [this](bool on) { FMaskSsn = on; });
    layout->addWidget(FMask);
    layout->addStretch();
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    connect(buttons.Ok, &QPushButton::clicked, this, &TFrmFormType::OkClick);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(300);
}

void TFrmFormType::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    FCopies[int(FCopy)]->setChecked(true);
    // Each print starts masked; the user unmasks on purpose.
    FMask->setChecked(true);
    FMaskSsn = true;
}

void TFrmFormType::OkClick() {
    for (int n = 0; n < FCopies.size(); ++n)
        if (FCopies[n]->isChecked()) FCopy = FormW2Print::TCopy(n);
    accept();
}
