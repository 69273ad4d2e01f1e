#include "gui/payroll/FrmRecurring.h"

#include "core/data/FieldTable.h"
#include "core/payroll/RecurringItemsRules.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/payroll/FrmUserSetup.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FrmRecList.h"
#include "gui/widgets/RSNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace RecurringItems;

namespace {

const char* const kCaption = "Recurring Payroll Entries - ";

struct TRecurringField {
    const char* Name;
    const char* Label;
    bool Percent;
};
const TRecurringField kRecurringFields[] = {
    {"RDepCareBen", "Dependent care benefit", false},
    {"RFringeBen", "Fringe benefit", false},
    {"RGTLIAmount", "Cost of group-term life ins. over $50,000", false},
    {"RHealthIns", "Health insurance premiums", false},
    {"Plan401kPct", "Per-cent of contribution to 401(k) plan*", true},
    {"Plan403bPct", "Per-cent of contribution to 403(b) plan*", true},
    {"Plan408k6Pct", "Per-cent of contribution to 408(k)(6) plan", true},
    {"Plan457bPct", "Per-cent of contribution to 457(b) plan*", true},
    {"IRASimplePct", "Per-cent of contribution to IRA simple", true},
    {"RNonQualPlan", "Contribution to nonqualified plan", false},
};

const char* const kUserGroups[] = {
    "User Defined Earnings:", "User Defined Deductions:", "User Defined Liabilities:"};

TDollarEdit* NewMoney(const QString& name, bool percent, QWidget* parent) {
    auto* edit = new TDollarEdit(parent);
    edit->setObjectName(name);
    edit->SetDollarDigits(percent ? 3 : 9);
    edit->SetCentDigits(2);
    edit->SetMinusKey(false);
    if (percent) edit->SetMaxValue(100);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")) +
                        16);
    return edit;
}

QLabel* Buddy(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

} // namespace

TFrmRecurring::TFrmRecurring(TDataModule& dm, TOptions options, QWidget* parent)
    : QDialog(parent), FDm(dm), FOptions(std::move(options)), FBinding(EmployeeFieldTable()) {
    setObjectName(QStringLiteral("FrmRecurring"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    FNavigator = new TRSNavigator(this);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->SetHintsFor(QStringLiteral("Employee"), QStringLiteral("Employees"));
    top->addWidget(FNavigator);
    top->addStretch();
    layout->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(BuildRecurringGroup());
    left->addWidget(BuildGtliGroup());
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(BuildUserGroups(), 0, Qt::AlignTop);
    layout->addLayout(columns);

    const QList<QPushButton*> buttons = AddFormButtonRow(
        layout, this, {{"BtnSetup", "&Setup"}, {"BtnHelp", "&Help"}, {"BtnClose", "&Close"}});
    FBtnSetup = buttons[0];
    // Like a speed button it never takes the focus from the amount it sets up.
    FBtnSetup->setFocusPolicy(Qt::NoFocus);
    FBtnSetup->setEnabled(false);
    connect(FBtnSetup, &QPushButton::clicked, this, &TFrmRecurring::SetupClick);
    connect(buttons[1], &QPushButton::clicked, this, [this] {
        if (FOptions.ShowHelp) FOptions.ShowHelp(HelpContext);
    });
    connect(buttons[2], &QPushButton::clicked, this, &TFrmRecurring::CloseClick);
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusChanged(now); });
    (new TEnterAsTab(this))->SetParentForm(this);

    if (FOptions.Navigator) {
        FNavigator->SetRecordSet(&FDm.RSEmployee);
        if (FOptions.Restricted)
            FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList});
        else
            FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList, nbDelete});
        FNavigator->WatchKeysOf(this);
        FNavigator->OnBeforeAction = [this](TRSNavigator& nav) {
            if (nav.Action() == baDelete) return;
            if (!StoreOrShowError([this] { StoreWindow(); })) nav.Cancel();
        };
        FNavigator->OnAfterAction = [this](TRSNavigator& nav) {
            if (nav.Action() == baDelete) {
                FDm.EmployeeCount = FDm.RSEmployee.RecordCount();
                FDm.EmployeeListDirty = true;
            }
            LoadWindow();
        };
        FNavigator->OnBtnListClick = [this](TRSNavigator&) { ShowEmployeeList(FDm, this); };
        TRecordSet& rs = FDm.RSEmployee;
        if (rs.CurrentRecord() < 1 || rs.CurrentRecord() > rs.LastRecord()) rs.FirstRec();
        FNavigator->InitNavigator();
    } else {
        FNavigator->hide();
    }
    LoadWindow();
    Field(QStringLiteral("RDepCareBen"))->setFocus();
}

// The fields going away move the focus; this window no longer follows it.
TFrmRecurring::~TFrmRecurring() {
    disconnect(FFocusWatch);
}

QWidget* TFrmRecurring::BuildRecurringGroup() {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    int row = 0;
    for (const TRecurringField& f : kRecurringFields) {
        const QString name = QString::fromLatin1(f.Name);
        TDollarEdit* edit = NewMoney(name, f.Percent, group);
        grid->addWidget(Buddy(QString::fromLatin1(f.Label), edit, group), row, 0);
        grid->addWidget(edit, row++, 1);
        FBinding.Bind(edit, f.Name);
        FFields.insert(name, edit);
    }
    auto* note = new QLabel(QStringLiteral("*For accurate processing, these fields require the "
                                           "employee's date of birth to determine if catch-up "
                                           "contributions apply."),
                            group);
    note->setWordWrap(true);
    grid->addWidget(note, row, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TFrmRecurring::BuildGtliGroup() {
    auto* group =
        new QGroupBox(QStringLiteral("Group-Term Life Insurance Coverage over $50,000"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    FAutoCalc = new QCheckBox(
        QStringLiteral("Check here to automatically calculate, and complete the following fields:"),
        group);
    FAutoCalc->setObjectName(QStringLiteral("GTLIAutoCalc"));
    grid->addWidget(FAutoCalc, 0, 0, 1, 2);
    FFields.insert(FAutoCalc->objectName(), FAutoCalc);
    connect(FAutoCalc, &QCheckBox::toggled, this, [this] { ApplyGtliRules(false); });

    FDateOfBirth = new TDateEdit(group);
    FDateOfBirth->setObjectName(QStringLiteral("DateOfBirth"));
    FDateOfBirth->setFixedWidth(
        FDateOfBirth->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    FFaceAmount = NewMoney(QStringLiteral("GTLIFaceAmt"), false, group);
    FEmpPayment = NewMoney(QStringLiteral("GTLIEmpPmt"), false, group);
    const struct {
        QWidget* Field;
        const char* Label;
    } rows[] = {
        {FDateOfBirth, "Date of birth"},
        {FFaceAmount, "Face amount of insurance coverage (must be over $50,000)"},
        {FEmpPayment, "Amount, if any, that the employee is paying for insurance coverage"}};
    int row = 1;
    for (const auto& r : rows) {
        auto* label = Buddy(QString::fromLatin1(r.Label), r.Field, group);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.Field, row++, 1, Qt::AlignRight);
        FBinding.Bind(r.Field, r.Field->objectName().toLatin1().constData());
        FFields.insert(r.Field->objectName(), r.Field);
        r.Field->installEventFilter(this);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TFrmRecurring::BuildUserGroups() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(QString::fromLatin1(kUserGroups[g]), box);
        auto* grid = new QGridLayout(group);
        grid->setVerticalSpacing(4);
        for (int row = 1; row <= 5; ++row) {
            const int item = UserItem(TUserGroup(g), row);
            auto* caption = new TFilterEdit(group); // any text the record can hold
            caption->setObjectName(QStringLiteral("Caption%1").arg(item));
            caption->setMaxLength(20);
            caption->setFixedWidth(caption->fontMetrics().averageCharWidth() * 22 + 16);
            caption->installEventFilter(this);
            TDollarEdit* amount = NewMoney(QStringLiteral("UserAmount%1").arg(item), false, group);
            amount->setToolTip(QStringLiteral("Setup sets how the program computes this item"));
            grid->addWidget(caption, row - 1, 0);
            grid->addWidget(amount, row - 1, 1);
            FCaptions[item - 1] = caption;
            FAmounts[item - 1] = amount;
            const char* field = g == ugEarnings     ? "RUserPay"
                                : g == ugDeductions ? "RUserDeduct"
                                                    : "RUserLib";
            FBinding.Bind(amount, field, row);
        }
        column->addWidget(group);
    }
    return box;
}

void TFrmRecurring::Execute(TDataModule& dm, TOptions options, QWidget* parent) {
    if (dm.RSEmployee.RecordCount() == 0) {
        MsgBox(QStringLiteral("The client file has no employees."), {}, mb::OK | mb::IconError);
        return;
    }
    TFrmRecurring window(dm, std::move(options), parent);
    window.exec();
}

// ---- records ----

void TFrmRecurring::LoadWindow() {
    const TEmployeeRec& e = FDm.EmployeeRec;
    setWindowTitle(QLatin1String(kCaption) + TrimText(e.FullName));
    FBinding.Load(&e);
    FAutoCalc->setChecked(e.GTLIAutoCalc);
    for (int item = 1; item <= 15; ++item)
        FCaptions[item - 1]->setText(UserCaption(FDm.CompanyRec, item));
    ApplyFieldRules();
    ApplyGtliRules(true);
}

void TFrmRecurring::StoreWindow() {
    TEmployeeRec& e = FDm.EmployeeRec;
    auto entries = std::make_unique<TEmployeeRec>(e);
    FBinding.Store(entries.get());
    entries->GTLIAutoCalc = FAutoCalc->isChecked();
    try {
        ValidateGtli(*entries);
    } catch (const EFieldException& ex) {
        if (QWidget* field = Field(ex.FieldName())) field->setFocus();
        throw;
    }
    // Another program holds the file: the entries are dropped rather than
    // keeping the window from closing.
    if (!FDm.RSEmployee.CanWrite()) return;
    e = *entries;
    for (int item = 1; item <= 15; ++item)
        SetUserCaption(FDm.CompanyRec, item, FCaptions[item - 1]->text());
    FDm.RSEmployee.PostRec();
    FDm.RSCompany.PostRec();
}

// ---- rules ----

void TFrmRecurring::ApplyFieldRules() {
    const TEmployeeRec& e = FDm.EmployeeRec;
    for (int item = 1; item <= 15; ++item) {
        TDollarEdit* amount = FAmounts[item - 1];
        const bool exists = !FCaptions[item - 1]->text().trimmed().isEmpty();
        amount->setReadOnly(!exists);
        amount->setFocusPolicy(exists ? Qt::StrongFocus : Qt::ClickFocus);
        // The engine computes an item that has a method; this is its start.
        if (!exists)
            SetFieldColor(amount, amount->palette().color(QPalette::Window));
        else if (e.UserItemMethod[item] != 0)
            SetFieldColor(amount, PopupOpenColor());
        else
            ResetFieldColor(amount);
    }
}

void TFrmRecurring::ApplyGtliRules(bool paint) {
    const bool on = FAutoCalc->isChecked();
    for (QWidget* field : {static_cast<QWidget*>(FDateOfBirth), static_cast<QWidget*>(FFaceAmount),
                           static_cast<QWidget*>(FEmpPayment)})
        field->setEnabled(on);
    if (!paint) return;
    auto entries = std::make_unique<TEmployeeRec>(FDm.EmployeeRec);
    FBinding.Store(entries.get());
    entries->GTLIAutoCalc = on;
    const QStringList invalid = InvalidGtliFields(*entries);
    PaintField(FDateOfBirth, invalid.contains(QStringLiteral("DateOfBirth")));
    PaintField(FFaceAmount, invalid.contains(QStringLiteral("GTLIFaceAmt")));
}

void TFrmRecurring::FocusChanged(QWidget* now) {
    if (!now || now->window() != this) return;
    for (int item = 1; item <= 15; ++item) {
        if (now == FAmounts[item - 1]) {
            FSetupItem = FAmounts[item - 1]->isReadOnly() ? 0 : item;
            FBtnSetup->setEnabled(FSetupItem != 0);
            return;
        }
    }
    FSetupItem = 0;
    FBtnSetup->setEnabled(false);
}

bool TFrmRecurring::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* caption : FCaptions)
            if (watched == caption) ApplyFieldRules();
        if (watched == FDateOfBirth || watched == FFaceAmount) ApplyGtliRules(true);
    }
    return QDialog::eventFilter(watched, event);
}

// ---- commands ----

void TFrmRecurring::SetupClick() {
    const int item = FSetupItem;
    if (item == 0) return;
    if (!StoreOrShowError([this] { StoreWindow(); })) return;
    TFrmUserSetup::Execute(FDm, item, FOptions.ShowHelp, this);
    StoreOrShowError([this] { FDm.RSEmployee.PostRec(); });
    LoadWindow();
    FAmounts[item - 1]->setFocus();
}

void TFrmRecurring::CloseClick() {
    if (StoreOrShowError([this] { StoreWindow(); })) accept();
}

void TFrmRecurring::reject() {
    CloseClick();
}
