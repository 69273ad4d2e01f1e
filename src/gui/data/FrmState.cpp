#include "gui/data/FrmState.h"

#include "core/data/StateCoverage.h"
#include "core/data/StateTable.h"
#include "core/storage/DataModule.h"
#include "core/util/States.h"
#include "gui/controls/DollarEdit.h"
#include "gui/data/FrmStateList.h"
#include "gui/data/TaxFormRows.h"
#include "gui/data/TaxTableGrid.h"
#include "gui/widgets/RSNavigator.h"
#include "gui/widgets/WindowPrint.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    {"UnempTaxRate", "Employee Tax Rate imposed on Unemployment Wages", 2, 6},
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
    : TTaxTableWindow(
          dm, dm.RSState, StateFieldTable(),
          {"FrmState", "State", "States", {nbFirst, nbNext, nbPrior, nbLast, nbList}, HelpContext},
          parent) {
    TopRow()->addStretch();
    auto* tables = new QHBoxLayout;
    FCodeLabel = new QLabel(Page());
    FCodeLabel->setObjectName(QStringLiteral("StateCodeLabel"));
    QFont big = FCodeLabel->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    FCodeLabel->setFont(big);
    FCodeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FCodeLabel->setMinimumWidth(56);
    tables->addWidget(FCodeLabel);
    FSingle = new TTaxTableGrid({QStringLiteral("Single"), "S_", 12, false}, FBinding,
                                TaxAmountMenu(), Page());
    FMarried = new TTaxTableGrid({QStringLiteral("Married"), "M_", 12, false}, FBinding,
                                 TaxAmountMenu(), Page());
    tables->addWidget(FSingle);
    tables->addWidget(FMarried);
    tables->addStretch();
    PageLayout()->addLayout(tables);
    FCoverageLabel = new QLabel(Page());
    FCoverageLabel->setObjectName(QStringLiteral("StateCoverageLabel"));
    FCoverageLabel->setWordWrap(true);
    // Room for a reason that wraps, so that it never hides behind the fields below.
    FCoverageLabel->setMinimumHeight(2 * FCoverageLabel->fontMetrics().lineSpacing());
    PageLayout()->addWidget(FCoverageLabel);
    PageLayout()->addWidget(BuildParameters());
    PageLayout()->addStretch();

    FBtnPrint = AddButton(QStringLiteral("Print"), "BtnPrint");
    Navigator()->OnAfterAction = [this](TRSNavigator&) {
        LoadRecord();
        FDm.CompanyRec.CurrentStateNum = FDm.RSState.CurrentRecord();
    };
    Navigator()->OnBtnListClick = [this](TRSNavigator&) { ListClick(); };
    connect(FBtnPrint, &QPushButton::clicked, this, [this] { PrintTo(); });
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

void TFrmState::ExecuteOnCompanyState(TDataModule& dm, QWidget* parent,
                                      const std::function<void(int context)>& showHelp) {
    TFrmState window(dm, parent);
    window.FOnCompanyState = true;
    if (showHelp) connect(&window, &TTaxTableWindow::HelpRequested, &window, showHelp);
    window.exec();
}

int TFrmState::FirstRecord() const {
    const int own = StateIndex(TrimText(FDm.CompanyRec.State.Str())) + 1;
    if (FOnCompanyState && own >= 1 && own <= FDm.RSState.RecordCount()) return own;
    const int num = FDm.CompanyRec.CurrentStateNum;
    // A company record from before any state was chosen holds 0.
    return num < 1 || num > FDm.RSState.RecordCount() ? 1 : num;
}

void TFrmState::LoadRecord() {
    FBinding.Load(&FDm.StateRec);
    const QString code = FDm.StateRec.StateCode.Str();
    FCodeLabel->setText(code);
    FCoverageLabel->setText(StateCoverage::Caption(code));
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
    return PrintWindowImage(Page(), device);
}
