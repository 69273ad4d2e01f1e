#include "gui/reports/FrmReportType.h"

#include "core/reports/ReportKinds.h"
#include "gui/widgets/DialogButtons.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrmReportType::TFrmReportType(bool generateChecks, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmReportType"));
    setWindowTitle(QStringLiteral("Earnings Statement Report Type"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Select Report Type"), this);
    auto* gl = new QVBoxLayout(group);
    const struct {
        QRadioButton** Button;
        const char* Name;
        const char* Caption;
        const char* Text;
    } choices[] = {
        {&FStandard, "RbStandard", "&Standard",
         "Up to 2 Employees per page. Suitable for Clients who are hand writing their own "
         "payroll checks. This report is very detailed."},
        {&FCondensed, "RbCondensed", "&Condensed",
         "Up to 5 Employees per page. Suitable for Clients who are generating payroll checks "
         "through the Program. This report has less details."},
    };
    for (const auto& c : choices) {
        *c.Button = new QRadioButton(QString::fromLatin1(c.Caption), group);
        (*c.Button)->setObjectName(QString::fromLatin1(c.Name));
        auto* text = new QLabel(QString::fromLatin1(c.Text), group);
        text->setWordWrap(true);
        text->setIndent(20);
        gl->addWidget(*c.Button);
        gl->addWidget(text);
    }
    layout->addWidget(group);
    (generateChecks ? FCondensed : FStandard)->setChecked(true);
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    buttons.Cancel->setText(QStringLiteral("Cancel"));
    connect(buttons.Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(460);
}

int TFrmReportType::Kind() const {
    return FCondensed->isChecked() ? rkCondensed : rkStandard;
}
