#include "gui/data/FrmCity.h"

#include "core/data/CityTable.h"
#include "core/storage/DataModule.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/data/TaxFormRows.h"
#include "gui/data/TaxTableGrid.h"
#include "gui/widgets/RSNavigator.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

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
    : TTaxTableWindow(
          dm, dm.RSCity, CityFieldTable(),
          {"FrmCity", "City", "Cities", {nbFirst, nbNext, nbPrior, nbLast, nbNew}, HelpContext},
          parent) {
    setWindowTitle(
        QStringLiteral("City Withholding Tax Rates Tables and Payroll Processing Information"));
    TopRow()->addSpacing(24);
    auto* nameLabel = new QLabel(QStringLiteral("City name"), this);
    TopRow()->addWidget(nameLabel);
    FCityName = new TFilterEdit(this);
    FCityName->setObjectName(QStringLiteral("CityName"));
    FCityName->SetValidChars(QStringLiteral("[A..Z,a..z, ]"));
    FCityName->setMaxLength(6);
    FCityName->setFixedWidth(80);
    nameLabel->setBuddy(FCityName);
    FBinding.Bind(FCityName, "CityName");
    TopRow()->addWidget(FCityName);
    TopRow()->addStretch();

    auto* tables = new QHBoxLayout;
    tables->addWidget(new TTaxTableGrid({QStringLiteral("Single"), "S_", 10, true}, FBinding,
                                        TaxAmountMenu(), Page()));
    tables->addWidget(new TTaxTableGrid({QStringLiteral("Married"), "M_", 10, true}, FBinding,
                                        TaxAmountMenu(), Page()));
    tables->addStretch();
    PageLayout()->addLayout(tables);
    PageLayout()->addWidget(BuildParameters());
    PageLayout()->addStretch();

    for (const char* field : kCreditFields)
        Money(field)->installEventFilter(this);
    Navigator()->OnAfterAction = [this](TRSNavigator& nav) {
        LoadRecord();
        if (nav.Action() == baNew) FCityName->setFocus();
    };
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

TDollarEdit* TFrmCity::Money(const char* field) const {
    return qobject_cast<TDollarEdit*>(FBinding.Control(QLatin1String(field)));
}

int TFrmCity::FirstRecord() const {
    const int current = FDm.RSCity.CurrentRecord();
    return current < 1 || current > FDm.RSCity.RecordCount() ? 1 : current;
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
    SetReadOnlyLook(Money("TaxCredit1"), locks.TaxCredit1);
    SetReadOnlyLook(Money("TaxCredit2"), locks.TaxCredit2);
    SetReadOnlyLook(Money("TaxCreditPer1"), locks.TaxCreditPer1);
    SetReadOnlyLook(Money("TaxCreditPer2"), locks.TaxCreditPer2);
}

bool TFrmCity::eventFilter(QObject* watched, QEvent* event) {
    // The credit fields decide the locks when they are left; a focus that
    // only visits a box or a menu leaves them as they are.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) LockCredits();
    }
    return TTaxTableWindow::eventFilter(watched, event);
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
