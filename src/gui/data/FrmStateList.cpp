#include "gui/data/FrmStateList.h"

#include "core/util/States.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFrmStateList::TFrmStateList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmStateList"));
    setWindowTitle(QStringLiteral("State Code List Box"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select a state record"), this));

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("StateList"));
    for (int num = 1; num <= kStateCount; ++num)
        FList->addItem(StateCode(num));
    FList->setMinimumHeight(240);
    layout->addWidget(FList);

    FNamePanel = new QLabel(this);
    FNamePanel->setObjectName(QStringLiteral("StateName"));
    FNamePanel->setFrameShape(QFrame::Panel);
    FNamePanel->setFrameShadow(QFrame::Sunken);
    FNamePanel->setAlignment(Qt::AlignCenter);
    FNamePanel->setMinimumWidth(180);
    layout->addWidget(FNamePanel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FBtnOk = new QPushButton(QStringLiteral("OK"), this);
    FBtnOk->setObjectName(QStringLiteral("BtnOk"));
    FBtnOk->setDefault(true);
    FBtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    FBtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(FBtnOk);
    buttons->addWidget(FBtnCancel);
    layout->addLayout(buttons);

    connect(FList, &QListWidget::currentRowChanged, this,
            [this](int row) { FNamePanel->setText(row >= 0 ? StateNameOf(row + 1) : QString()); });
    connect(FList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected()) accept();
    });
    connect(FBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetItemIndex(0);
}

int TFrmStateList::ItemIndex() const {
    return FList->currentRow();
}

void TFrmStateList::SetItemIndex(int index) {
    FList->setCurrentRow(index >= 0 && index < kStateCount ? index : 0);
}

int TFrmStateList::Execute(int index, QWidget* parent) {
    TFrmStateList window(parent);
    window.SetItemIndex(index);
    return window.exec() == QDialog::Accepted ? window.ItemIndex() : -1;
}
