#include "data/FrmState.h"

#include "controls/DollarEdit.h"
#include "controls/EnterAsTab.h"
#include "data/FrmStateList.h"
#include "data/StateTable.h"
#include "data/TaxFormRows.h"
#include "data/TaxTableGrid.h"
#include "shell/RSNavigator.h"
#include "shell/WindowPrint.h"
#include "storage/DataModule.h"
#include "util/Exceptions.h"
#include "util/MsgBox.h"
#include "util/States.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

namespace {

struct TMoneyField {
    const char* Field;
    const char* Label;
    int DollarDigits;
    int CentDigits;
};

// Unemployment and disability: rates are percents with six decimals.
constexpr TMoneyField kPayrollTaxFields[] = {
    {"UnempTaxRate", "EmployeeTax Rate imposed on Unemployment Wages", 2, 6},
    {"UnempMaxWage", "Maximum Wages subject to Unemployment Tax", 9, 2},
    {"BaseWages", "Base Unemployment Weekly Wages", 9, 2},
    {"DisbTaxRate", "Employee Tax Rate imposed on State Disability Wages", 2, 6},
    {"DisbMaxWage", "Maximum Wages subject to State Disability Tax", 9, 2},
};

using TaxFormRows::TCheckField;
using TaxFormRows::TStatusRow;

constexpr TStatusRow kWithholdingRows[] = {
    {"Value of One (1) Withholding Allowance", "WithValue", nullptr, 9, 2},
    {"Flat Tax Credit", "TaxCredit1", "TaxCredit2", 9, 2},
    {"Tax Credit per Allowance", "TaxCreditPer1", "TaxCreditPer2", 9, 2},
    {"Minimum Standard Deduction", "MinStdDeduct1", "MinStdDeduct2", 9, 2},
    {"Maximum Standard Deduction", "MaxStdDeduct1", "MaxStdDeduct2", 9, 2},
    {"Standard Deduction as % of Gross", "StdDeductPct1", "StdDeductPct2", 2, 2},
};

constexpr TCheckField kOptionFields[] = {
    {"MinusFedTax", "Deduct Federal Withholding Tax First"},
    {"WholeDollar", "Round to Nearest Dollar"},
};

} // namespace

TFrmState::TFrmState(TDataModule& dm, QWidget* parent)
    : QDialog(parent), FDm(dm), FBinding(StateFieldTable()) {
    setObjectName(QStringLiteral("FrmState"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    FNavigator = new TRSNavigator(this);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->setFixedHeight(TRSNavigator::ButtonSize + 2);
    FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList});
    FNavigator->SetBtnFirstHint(QStringLiteral("First State (Alt+F)"));
    FNavigator->SetBtnNextHint(QStringLiteral("Next State (Alt+N)"));
    FNavigator->SetBtnPriorHint(QStringLiteral("Prior State (Alt+P)"));
    FNavigator->SetBtnLastHint(QStringLiteral("Last State (Alt+L)"));
    FNavigator->SetBtnListHint(QStringLiteral("List States (Alt+I)"));
    top->addWidget(FNavigator);
    top->addStretch();
    layout->addLayout(top);

    FTaxAmountMenu = new QMenu(this);
    FCalcAction = FTaxAmountMenu->addAction(QStringLiteral("Calculate Tax Amount"));
    FCalcAction->setObjectName(QStringLiteral("CalcTaxAmount"));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = FPage = new QWidget(scroll);
    auto* pageLayout = new QVBoxLayout(page);
    auto* tables = new QHBoxLayout;
    FCodeLabel = new QLabel(page);
    FCodeLabel->setObjectName(QStringLiteral("StateCodeLabel"));
    QFont big = FCodeLabel->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    FCodeLabel->setFont(big);
    FCodeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FCodeLabel->setMinimumWidth(56);
    tables->addWidget(FCodeLabel);
    FSingle = new TTaxTableGrid({QStringLiteral("Single"), "S_", 12, false}, FBinding,
                                FTaxAmountMenu, page);
    FMarried = new TTaxTableGrid({QStringLiteral("Married"), "M_", 12, false}, FBinding,
                                 FTaxAmountMenu, page);
    tables->addWidget(FSingle);
    tables->addWidget(FMarried);
    tables->addStretch();
    pageLayout->addLayout(tables);
    pageLayout->addWidget(BuildParameters());
    pageLayout->addStretch();
    scroll->setWidget(page);
    layout->addWidget(scroll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FBtnPrint = new QPushButton(QStringLiteral("Print"), this);
    FBtnPrint->setObjectName(QStringLiteral("BtnPrint"));
    FBtnPrint->setAutoDefault(false);
    buttons->addWidget(FBtnPrint);
    FBtnClose = new QPushButton(QStringLiteral("&Close"), this);
    FBtnClose->setObjectName(QStringLiteral("BtnClose"));
    FBtnClose->setAutoDefault(false);
    FBtnHelp = new QPushButton(QStringLiteral("&Help"), this);
    FBtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    FBtnHelp->setAutoDefault(false);
    buttons->addWidget(FBtnClose);
    buttons->addWidget(FBtnHelp);
    layout->addLayout(buttons);

    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetParentForm(this);
    FNavigator->WatchKeysOf(this);
    FNavigator->OnBeforeAction = [this](TRSNavigator&) { StoreRecord(); };
    FNavigator->OnAfterAction = [this](TRSNavigator&) {
        LoadRecord();
        FDm.CompanyRec.CurrentStateNum = FDm.RSState.CurrentRecord();
    };
    FNavigator->OnBtnListClick = [this](TRSNavigator&) { ListClick(); };
    connect(FCalcAction, &QAction::triggered, this, [this] { CalculateTaxAmount(); });
    connect(FBtnPrint, &QPushButton::clicked, this, [this] { PrintTo(); });
    connect(FBtnClose, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(HelpContext); });
    resize(1110, 760);
}

QWidget* TFrmState::BuildParameters() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* withholding = new QGroupBox(box);
    TaxFormRows::AddStatusRows(new QGridLayout(withholding), withholding, FBinding,
                               kWithholdingRows);
    grid->addWidget(withholding, 0, 0);

    auto* payroll = new QGroupBox(box);
    auto* payrollGrid = new QGridLayout(payroll);
    int r = 0;
    for (const TMoneyField& m : kPayrollTaxFields) {
        payrollGrid->addWidget(new QLabel(QLatin1String(m.Label), payroll), r, 0);
        auto* edit = TaxFormRows::NewMoneyEdit(payroll, m.Field, m.DollarDigits, m.CentDigits);
        FBinding.Bind(edit, m.Field);
        payrollGrid->addWidget(edit, r, 1);
        ++r;
    }
    grid->addWidget(payroll, 0, 1);

    // The two options first, then the plans, two to a column.
    std::vector<TCheckField> checks(std::begin(kOptionFields), std::end(kOptionFields));
    for (const TCheckField& plan : TaxFormRows::PlanFields())
        checks.push_back(plan);
    auto* options = new QGroupBox(box);
    TaxFormRows::AddChecks(new QGridLayout(options), options, FBinding, checks, 2);
    grid->addWidget(options, 1, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    return box;
}

void TFrmState::Execute(TDataModule& dm, QWidget* parent,
                        const std::function<void(int context)>& showHelp) {
    TFrmState window(dm, parent);
    if (showHelp) connect(&window, &TFrmState::HelpRequested, &window, showHelp);
    window.exec();
}

void TFrmState::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FOpened) return;
    FOpened = true;
    OpenRecord();
}

void TFrmState::OpenRecord() {
    TRecordSet& rs = FDm.RSState;
    int num = FDm.CompanyRec.CurrentStateNum;
    // A company record from before any state was chosen holds 0.
    if (num < 1 || num > rs.RecordCount()) num = 1;
    rs.SetCurrentRecord(num);
    rs.GetRec();
    FNavigator->SetRecordSet(&rs);
    FNavigator->InitNavigator();
    LoadRecord();
}

void TFrmState::LoadRecord() {
    FBinding.Load(&FDm.StateRec);
    const QString code = FDm.StateRec.StateCode.Str();
    FCodeLabel->setText(code);
    setWindowTitle(QStringLiteral("State Tax Rates Tables for %1 (%2)").arg(StateName(code), code));
}

void TFrmState::StoreRecord() {
    FBinding.StoreValidated(FDm.StateRec, FDm.RSState,
                            [](const TStateRec& rec) { StateTable::Validate(rec); });
}

void TFrmState::CalculateTaxAmount() {
    FBinding.Store(&FDm.StateRec);
    StateTable::CalculateTaxAmount(FDm.StateRec);
    FBinding.Load(&FDm.StateRec);
}

void TFrmState::ListClick() {
    TRecordSet& rs = FDm.RSState;
    const int index = TFrmStateList::Execute(rs.CurrentRecord() - 1, this);
    if (index < 0) return;
    rs.SetCurrentRecord(index + 1);
    rs.GetRec();
}

bool TFrmState::PrintTo(QPagedPaintDevice* device) {
    return PrintWindowImage(FPage, device);
}

void TFrmState::CloseClick() {
    if (StoreOrShowError([this] { StoreRecord(); })) accept();
}

void TFrmState::reject() {
    CloseClick();
}
