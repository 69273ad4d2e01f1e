#include "gui/shell/FrmScaling.h"

#include "core/shell/StartupRules.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const char* const kScaledWindows[] = {
    "A. Company Data",
    "B. Employee File Maintenance",
    "C. Employee Manual Entry",
    "D. Federal Withholding Tax Rates Tables",
    "E. Form 940",
    "F. Form 941",
    "G. Form 944",
    "H. Schedule B (Form 941)",
    "I. Form 1094-C",
    "J. Form 1095-C",
    "K. Form W-4",
};

} // namespace

TFrmScaling::TFrmScaling(int scalingPct, QWidget* parent)
    : QDialog(parent), FChoices(new QListWidget(this)) {
    setObjectName(QStringLiteral("FrmScaling"));
    setWindowTitle(QStringLiteral("Window Scaling Utility"));
    auto* layout = new QGridLayout(this);

    auto* pick = new QGroupBox(QStringLiteral("Select Scaling Percentage"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    FChoices->setObjectName(QStringLiteral("Choices"));
    for (int pct : ScalingChoices()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 %").arg(pct), FChoices);
        item->setData(Qt::UserRole, pct);
        if (pct == scalingPct) FChoices->setCurrentItem(item);
    }
    if (!FChoices->currentItem()) FChoices->setCurrentRow(0);
    pickLayout->addWidget(FChoices);
    layout->addWidget(pick, 0, 0);

    auto* scaled = new QGroupBox(QStringLiteral("Windows that are scaled"), this);
    auto* scaledLayout = new QVBoxLayout(scaled);
    for (const char* name : kScaledWindows)
        scaledLayout->addWidget(new QLabel(QString::fromLatin1(name), scaled));
    scaledLayout->addStretch();
    layout->addWidget(scaled, 0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FChoices, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);
}

int TFrmScaling::ScalingPct() const {
    const QListWidgetItem* item = FChoices->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 100;
}

bool TFrmScaling::Ask(QWidget* parent, int& scalingPct) {
    TFrmScaling dialog(scalingPct, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    scalingPct = dialog.ScalingPct();
    return true;
}
