#include "data/FrmCity.h"

#include "controls/DollarEdit.h"
#include "controls/EnterAsTab.h"
#include "controls/FilterEdit.h"
#include "data/CityTable.h"
#include "data/TaxFormRows.h"
#include "data/TaxTableGrid.h"
#include "shell/RSNavigator.h"
#include "storage/DataModule.h"
#include "util/Exceptions.h"
#include "util/MsgBox.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using TaxFormRows::TStatusRow;

// Percents of gross are whole numbers here (DollarDigits 0: a filtered edit).
constexpr TStatusRow kWithholdingRows[] = {
    {"Value of \"1\" Withholding Allowance", "WithValue", nullptr, 9, 2},
    {"Flat Tax Credit", "TaxCredit1", "TaxCredit2", 9, 2},
    {"or, Tax Credit per Allowance", "TaxCreditPer1", "TaxCreditPer2", 9, 2},
    {"Minimum Standard Deduction", "MinStdDeduct1", "MinStdDeduct2", 9, 2},
    {"Maximum Standard Deduction", "MaxStdDeduct1", "MaxStdDeduct2", 9, 2},
    {"Standard Deduction as % of Gross", "StdDeductPct1", "StdDeductPct2", 0, 0},
};

constexpr const char* kCreditFields[] = {"TaxCredit1", "TaxCredit2", "TaxCreditPer1",
                                         "TaxCreditPer2"};

} // namespace

TFrmCity::TFrmCity(TDataModule& dm, QWidget* parent)
    : QDialog(parent), FDm(dm), FBinding(CityFieldTable()) {
    setObjectName(QStringLiteral("FrmCity"));
    setWindowTitle(
        QStringLiteral("City Withholding Tax Rates Tables and Payroll Processig Information"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    FNavigator = new TRSNavigator(this);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->setFixedHeight(TRSNavigator::ButtonSize + 2);
    FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbNew});
    FNavigator->SetBtnFirstHint(QStringLiteral("First City (Alt+F)"));
    FNavigator->SetBtnNextHint(QStringLiteral("Next City (Alt+N)"));
    FNavigator->SetBtnPriorHint(QStringLiteral("Prior City (Alt+P)"));
    FNavigator->SetBtnLastHint(QStringLiteral("Last City (Alt+L)"));
    FNavigator->SetBtnNewHint(QStringLiteral("New City (Alt+E)"));
    top->addWidget(FNavigator);
    top->addSpacing(24);
    auto* nameLabel = new QLabel(QStringLiteral("City name"), this);
    top->addWidget(nameLabel);
    FCityName = new TFilterEdit(this);
    FCityName->setObjectName(QStringLiteral("CityName"));
    FCityName->SetValidChars(QStringLiteral("[A..Z,a..z, ]"));
    FCityName->setMaxLength(6);
    FCityName->setFixedWidth(80);
    nameLabel->setBuddy(FCityName);
    FBinding.Bind(FCityName, "CityName");
    top->addWidget(FCityName);
    top->addStretch();
    layout->addLayout(top);

    FTaxAmountMenu = new QMenu(this);
    FCalcAction = FTaxAmountMenu->addAction(QStringLiteral("Calculate Tax Amount"));
    FCalcAction->setObjectName(QStringLiteral("CalcTaxAmount"));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QVBoxLayout(page);
    auto* tables = new QHBoxLayout;
    tables->addWidget(new TTaxTableGrid({QStringLiteral("Single"), "S_", 10, true}, FBinding,
                                        FTaxAmountMenu, page));
    tables->addWidget(new TTaxTableGrid({QStringLiteral("Married"), "M_", 10, true}, FBinding,
                                        FTaxAmountMenu, page));
    tables->addStretch();
    pageLayout->addLayout(tables);
    pageLayout->addWidget(BuildParameters());
    pageLayout->addStretch();
    scroll->setWidget(page);
    layout->addWidget(scroll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FBtnClose = new QPushButton(QStringLiteral("&Close"), this);
    FBtnClose->setObjectName(QStringLiteral("BtnClose"));
    FBtnClose->setAutoDefault(false);
    FBtnHelp = new QPushButton(QStringLiteral("&Help"), this);
    FBtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    FBtnHelp->setAutoDefault(false);
    buttons->addWidget(FBtnClose);
    buttons->addWidget(FBtnHelp);
    layout->addLayout(buttons);

    for (const char* field : kCreditFields)
        Money(field)->installEventFilter(this);
    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetParentForm(this);
    FNavigator->WatchKeysOf(this);
    FNavigator->OnBeforeAction = [this](TRSNavigator&) { StoreRecord(); };
    FNavigator->OnAfterAction = [this](TRSNavigator& nav) {
        LoadRecord();
        if (nav.Action() == baNew) FCityName->setFocus();
    };
    connect(FCalcAction, &QAction::triggered, this, [this] { CalculateTaxAmount(); });
    connect(FBtnClose, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(HelpContext); });
    resize(1000, 680);
}

QWidget* TFrmCity::BuildParameters() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* withholding = new QGroupBox(box);
    TaxFormRows::AddStatusRows(new QGridLayout(withholding), withholding, FBinding,
                               kWithholdingRows);
    row->addWidget(withholding);
    auto* plans = new QGroupBox(box);
    auto* planGrid = new QGridLayout(plans);
    TaxFormRows::AddChecks(planGrid, plans, FBinding, TaxFormRows::PlanFields(),
                           int(TaxFormRows::PlanFields().size()));
    row->addWidget(plans);
    row->addStretch();
    return box;
}

void TFrmCity::Execute(TDataModule& dm, QWidget* parent,
                       const std::function<void(int context)>& showHelp) {
    TFrmCity window(dm, parent);
    if (showHelp) connect(&window, &TFrmCity::HelpRequested, &window, showHelp);
    window.exec();
}

TDollarEdit* TFrmCity::Money(const char* field) const {
    return qobject_cast<TDollarEdit*>(FBinding.Control(QLatin1String(field)));
}

void TFrmCity::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FOpened) return;
    FOpened = true;
    OpenRecord();
}

void TFrmCity::OpenRecord() {
    TRecordSet& rs = FDm.RSCity;
    if (rs.CurrentRecord() < 1 || rs.CurrentRecord() > rs.RecordCount()) rs.SetCurrentRecord(1);
    rs.GetRec();
    FNavigator->SetRecordSet(&rs);
    FNavigator->InitNavigator();
    LoadRecord();
}

void TFrmCity::LoadRecord() {
    FBinding.Load(&FDm.CityRec);
    LockFirstRecord();
    LockCredits();
}

void TFrmCity::LockFirstRecord() {
    const bool editable = FDm.RSCity.CurrentRecord() != 1;
    for (const TRecordBinding::TBoundField& f : FBinding.Fields())
        f.Control->setEnabled(editable);
}

void TFrmCity::LockCredits() {
    const CityTable::TCreditLocks locks =
        CityTable::CreditLocks(Money("TaxCredit1")->Value(), Money("TaxCredit2")->Value(),
                               Money("TaxCreditPer1")->Value(), Money("TaxCreditPer2")->Value());
    Money("TaxCredit1")->setReadOnly(locks.TaxCredit1);
    Money("TaxCredit2")->setReadOnly(locks.TaxCredit2);
    Money("TaxCreditPer1")->setReadOnly(locks.TaxCreditPer1);
    Money("TaxCreditPer2")->setReadOnly(locks.TaxCreditPer2);
}

bool TFrmCity::eventFilter(QObject* watched, QEvent* event) {
    // The credit fields decide the locks when they are left; a focus that
    // only visits a box or a menu leaves them as they are.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) LockCredits();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmCity::StoreRecord() {
    FBinding.StoreValidated(FDm.CityRec, FDm.RSCity,
                            [](const TCityRec& rec) { CityTable::Validate(rec); });
}

void TFrmCity::CalculateTaxAmount() {
    FBinding.Store(&FDm.CityRec);
    CityTable::CalculateTaxAmount(FDm.CityRec);
    FBinding.Load(&FDm.CityRec);
}

void TFrmCity::CloseClick() {
    if (StoreOrShowError([this] { StoreRecord(); })) accept();
}

void TFrmCity::reject() {
    CloseClick();
}
