#include "gui/payroll/FrmUserSetup.h"

#include "core/payroll/RecurringItemsRules.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/widgets/DialogButtons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace UserItemsSetup;

namespace {

const char* const kMethods[MethodCount] = {
    "No Action",
    "Percentage of Regular Wages",
    "Percentage of Gross Wages",
    "Multiplied by Regular Hours",
    "Multiplied by Total Hours",
    "Percentage of Net Pay",
    "Percentage of Federal Wages",
    "Percentage of Medicare Wages",
};

const struct {
    const char* Name;
    const char* Caption;
} kFlags[ufCount] = {
    {"ChkTaxExempt", "Check here if field is tax exempt"},
    {"ChkCafeteria", "Check here if field is an IRC section 125 or 127 plan"},
    {"ChkDeferred", "Check here if Federal and State tax deferred"},
};

TDollarEdit* NewAmount(const char* name, int dollars, int cents, QWidget* parent) {
    auto* edit = new TDollarEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDollarDigits(dollars);
    edit->SetCentDigits(cents);
    edit->SetMinusKey(false);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("999,999.999999")) +
                        16);
    return edit;
}

} // namespace

TFrmUserSetup::TFrmUserSetup(TDataModule& dm, int item, std::function<void(int)> showHelp,
                             QWidget* parent)
    : QDialog(parent), FDm(dm), FItem(item) {
    setObjectName(QStringLiteral("FrmUserSetup"));
    setWindowTitle(QStringLiteral("User Defined Field Action Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    auto* top = new QFormLayout;
    top->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* caption = new QLineEdit(RecurringItems::UserCaption(dm.CompanyRec, item), this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setReadOnly(true);
    caption->setFocusPolicy(Qt::NoFocus);
    caption->setFixedWidth(caption->fontMetrics().averageCharWidth() * 22 + 16);
    top->addRow(QStringLiteral("Setup User Field"), caption);
    FRate = NewAmount("UserItemRate", 6, 6, this);
    top->addRow(QStringLiteral("User Field &Multiplier"), FRate);
    layout->addLayout(top);

    auto* group =
        new QGroupBox(QStringLiteral(" Action to be calculated on User Field Multiplier "), this);
    auto* grid = new QGridLayout(group);
    auto* buttons = new QButtonGroup(this);
    for (int m = 0; m < MethodCount; ++m) {
        FMethods[m] = new QRadioButton(QString::fromLatin1(kMethods[m]), group);
        FMethods[m]->setObjectName(QStringLiteral("Method%1").arg(m));
        buttons->addButton(FMethods[m], m);
        // Top to bottom, then the second column: the tab order reads the same way.
        grid->addWidget(FMethods[m], m % 4, m / 4);
    }
    // A new method needs a new maximum.
    connect(buttons, &QButtonGroup::idClicked, this, [this] { FLimit->SetValue(0); });
    layout->addWidget(group);

    auto* limitRow = new QFormLayout;
    FLimit = NewAmount("UserItemLimit", 6, 2, this);
    limitRow->addRow(QStringLiteral("Maximum amount to be &paid/deducted"), FLimit);
    layout->addLayout(limitRow);

    for (int f = 0; f < ufCount; ++f) {
        FFlags[f] = new QCheckBox(QString::fromLatin1(kFlags[f].Caption), this);
        FFlags[f]->setObjectName(QString::fromLatin1(kFlags[f].Name));
        FFlags[f]->setEnabled(FlagIndex(item, TUserFlag(f)) != 0);
        layout->addWidget(FFlags[f]);
        // One treatment at most: checking one clears the others.
        connect(FFlags[f], &QCheckBox::clicked, this, [this, f](bool checked) {
            if (!checked) return;
            for (int g = 0; g < ufCount; ++g)
                if (g != f) FFlags[g]->setChecked(false);
        });
    }

    const QList<QPushButton*> row =
        AddFormButtonRow(layout, this,
                         {{"BtnOk", "&OK"},
                          {"BtnCancel", "&Cancel"},
                          {"BtnApplyAll", "&Apply these settings to all employees"},
                          {"BtnHelp", "&Help"}});
    connect(row[0], &QPushButton::clicked, this, &TFrmUserSetup::OkClick);
    connect(row[1], &QPushButton::clicked, this, &TFrmUserSetup::CancelClick);
    connect(row[2], &QPushButton::clicked, this, &TFrmUserSetup::ApplyToAllClick);
    connect(row[3], &QPushButton::clicked, this, [showHelp] {
        if (showHelp) showHelp(HelpContext);
    });
    (new TEnterAsTab(this))->SetParentForm(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Load(Read(dm.EmployeeRec, item));
    FRate->setFocus();
}

void TFrmUserSetup::Execute(TDataModule& dm, int item, std::function<void(int)> showHelp,
                            QWidget* parent) {
    TFrmUserSetup dialog(dm, item, std::move(showHelp), parent);
    dialog.exec();
}

QPushButton* TFrmUserSetup::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TFrmUserSetup::Load(const TSetup& s) {
    FRate->SetValue(s.Rate);
    FMethods[s.Method]->setChecked(true);
    FLimit->SetValue(s.Limit);
    for (int f = 0; f < ufCount; ++f)
        FFlags[f]->setChecked(s.Flags[f]);
}

TSetup TFrmUserSetup::Entries() const {
    TSetup s;
    s.Rate = FRate->Value();
    for (int m = 0; m < MethodCount; ++m)
        if (FMethods[m]->isChecked()) s.Method = m;
    s.Limit = FLimit->Value();
    for (int f = 0; f < ufCount; ++f)
        s.Flags[f] = FFlags[f]->isEnabled() && FFlags[f]->isChecked();
    return s;
}

void TFrmUserSetup::Close(const TSetup& setup) {
    Write(FDm.EmployeeRec, FItem, setup);
    QDialog::accept();
}

void TFrmUserSetup::OkClick() {
    const TSetup setup = Entries();
    try {
        Validate(setup);
    } catch (const EFieldException& e) {
        if (e.FieldName() == QLatin1String("UserItemLimit"))
            FLimit->setFocus();
        else if (e.FieldName() == QLatin1String("UserItemMethod"))
            FMethods[0]->setFocus();
        else
            FRate->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    Close(setup);
}

void TFrmUserSetup::CancelClick() {
    if (MsgBox(CancelQuestion, {}, mb::OKCancel | mb::IconQuestion | mb::DefButton2) != id::OK)
        return;
    // Cancelling clears the item's setup for this employee.
    const TSetup cleared;
    Load(cleared);
    Close(cleared);
}

void TFrmUserSetup::reject() {
    CancelClick();
}

void TFrmUserSetup::ApplyToAllClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ApplyToAllEmployees(FDm, FItem, Entries());
    } catch (const ECustomException& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    QApplication::restoreOverrideCursor();
}
