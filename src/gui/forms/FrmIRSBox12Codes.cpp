#include "gui/forms/FrmIRSBox12Codes.h"

#include "core/forms/FormW2.h"
#include "gui/widgets/DialogButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmIRSBox12Codes::TFrmIRSBox12Codes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmIRSBox12Codes"));
    setWindowTitle(QStringLiteral("IRS Box 12 Codes"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("CodeList"));
    FList->setRootIsDecorated(false);
    FList->setAllColumnsShowFocus(true);
    FList->setWordWrap(true);
    FList->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Code Description")});
    const QStringList& codes = FormW2::Box12Codes();
    const QStringList& descriptions = FormW2::Box12Descriptions();
    for (int n = 0; n < codes.size(); ++n)
        new QTreeWidgetItem(FList, {codes[n], descriptions[n]});
    FList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FList->setCurrentItem(FList->topLevelItem(0));
    connect(FList, &QTreeWidget::itemDoubleClicked, this, &TFrmIRSBox12Codes::OkClick);
    layout->addWidget(FList);
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    connect(buttons.Ok, &QPushButton::clicked, this, &TFrmIRSBox12Codes::OkClick);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

void TFrmIRSBox12Codes::OkClick() {
    FSelected = FList->indexOfTopLevelItem(FList->currentItem());
    accept();
}

QString TFrmIRSBox12Codes::Choose(QWidget* parent) {
    TFrmIRSBox12Codes dialog(parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Selected() < 0) return {};
    return FormW2::Box12Codes().at(dialog.Selected());
}
