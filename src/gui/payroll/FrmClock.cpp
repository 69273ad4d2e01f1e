#include "gui/payroll/FrmClock.h"

#include "gui/controls/FilterEdit.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/WindowScaling.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmClock::TFrmClock(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmClock"));
    setWindowTitle(QStringLiteral("Hours and Minutes Payroll Clock"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(TitleWidth(windowTitle())); // the title shows whole
    layout->addWidget(new QLabel(QStringLiteral("Enter the hours and minutes to be paid"), this));
    auto* fields = new QFormLayout;
    const auto edit = [this, fields](const char* name, const char* caption) {
        auto* e = new TFilterEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->SetValidChars(QStringLiteral("[0..9]"));
        e->setMaxLength(2);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        e->setText(QStringLiteral("0"));
        fields->addRow(QString::fromLatin1(caption), e);
        return e;
    };
    FHours = edit("Hours", "Hours");
    FMinutes = edit("Minutes", "Minutes");
    layout->addLayout(fields);
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    FBtnOk = buttons.Ok;
    connect(buttons.Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
    FHours->setFocus();
    FHours->selectAll();
}

double TFrmClock::Value() const {
    return FHours->text().toInt() + FMinutes->text().toInt() / 60.0;
}

bool TFrmClock::Ask(QWidget* parent, double& hours) {
    TFrmClock clock(parent);
    if (clock.exec() != QDialog::Accepted) return false;
    hours = clock.Value();
    return true;
}
