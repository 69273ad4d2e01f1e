#include "gui/data/TaxTableWindow.h"

#include "core/storage/RecordSet.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/widgets/DialogButtons.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TTaxTableWindow::TTaxTableWindow(TDataModule& dm, TRecordSet& rs, TFieldTable table,
                                 const TLook& look, QWidget* parent)
    : QDialog(parent), FDm(dm), FBinding(table), FRs(rs) {
    setObjectName(QLatin1String(look.Name));
    auto* layout = new QVBoxLayout(this);

    FTopRow = new QHBoxLayout;
    FNavigator = new TRSNavigator(this);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->setFixedHeight(TRSNavigator::ButtonSize + 2);
    FNavigator->SetVisibleButtons(look.Buttons);
    FNavigator->SetHintsFor(QLatin1String(look.Noun), QLatin1String(look.Plural));
    FTopRow->addWidget(FNavigator);
    layout->addLayout(FTopRow);

    FTaxAmountMenu = new QMenu(this);
    FCalcAction = FTaxAmountMenu->addAction(QStringLiteral("Calculate Tax Amount"));
    FCalcAction->setObjectName(QStringLiteral("CalcTaxAmount"));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    FPage = new QWidget(scroll);
    FPageLayout = new QVBoxLayout(FPage);
    scroll->setWidget(FPage);
    layout->addWidget(scroll);

    FButtonRow = new QHBoxLayout;
    FButtonRow->addStretch();
    FBtnClose = NewFormButton(QStringLiteral("&Close"), "BtnClose", this);
    FBtnHelp = NewFormButton(QStringLiteral("&Help"), "BtnHelp", this);
    FButtonRow->addWidget(FBtnClose);
    FButtonRow->addWidget(FBtnHelp);
    layout->addLayout(FButtonRow);

    (new TEnterAsTab(this))->SetParentForm(this);
    FNavigator->WatchKeysOf(this);
    FNavigator->OnBeforeAction = [this](TRSNavigator&) { StoreRecord(); };
    connect(FCalcAction, &QAction::triggered, this, [this] { CalculateTaxAmount(); });
    connect(FBtnClose, &QPushButton::clicked, this, [this] { CloseClick(); });
    const int help = look.HelpContext;
    connect(FBtnHelp, &QPushButton::clicked, this, [this, help] { Q_EMIT HelpRequested(help); });
}

QPushButton* TTaxTableWindow::AddButton(const QString& caption, const char* name) {
    QPushButton* button = NewFormButton(caption, name, this);
    FButtonRow->insertWidget(FButtonRow->indexOf(FBtnClose), button);
    return button;
}

void TTaxTableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FOpened) return;
    FOpened = true;
    OpenRecord();
}

void TTaxTableWindow::OpenRecord() {
    FRs.SetCurrentRecord(FirstRecord());
    FRs.GetRec();
    FNavigator->SetRecordSet(&FRs);
    FNavigator->InitNavigator();
    LoadRecord();
    // Typing starts in the record's first field, not on the navigator.
    for (QWidget* w = FPage->nextInFocusChain(); w != FPage; w = w->nextInFocusChain())
        if (FPage->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
}

void TTaxTableWindow::CloseClick() {
    if (StoreOrShowError([this] { StoreRecord(); })) accept();
}

void TTaxTableWindow::reject() {
    CloseClick();
}
