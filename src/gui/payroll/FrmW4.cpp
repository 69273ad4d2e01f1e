#include "gui/payroll/FrmW4.h"

#include "core/data/FieldTable.h"
#include "core/payroll/W4Certificate.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/controls/StateEdit.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/WindowScaling.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kProcessCaption =
    "Check only if the employee completed a 2025 Form W-4 and completed steps 2 and/or 3, and "
    "lines 4(a) and/or 4(b). Otherwise, just complete Step 1 (Personal Information), and line "
    "4(c) if applicable.";

// The Step 1(c) boxes: exactly one is set.
const struct {
    const char* Name;
    const char* Caption;
    TBool TEmployeeRec::*Field;
} kStatus[] = {
    {"Single", "Single or Married filing separately", &TEmployeeRec::Single},
    {"Married", "Married filing jointly or Qualifying surviving spouse", &TEmployeeRec::Married},
    {"HOH", "Head of household", &TEmployeeRec::HOH},
};

QLabel* Buddy(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

QLineEdit* NewText(int length, QWidget* parent) {
    auto* edit = new TFilterEdit(parent);
    edit->setMaxLength(length);
    edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * (length + 1) + 16);
    return edit;
}

// Whole dollars (digits 0: no cents) or money; never negative: a credit,
// income or deduction below 0 is no entry of the certificate.
TDollarEdit* NewAmount(int dollars, int cents, QWidget* parent) {
    auto* edit = new TDollarEdit(parent);
    edit->SetDollarDigits(dollars);
    edit->SetCentDigits(cents);
    edit->SetMinusKey(false);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")) +
                        16);
    return edit;
}

} // namespace

TFrmW4::TFrmW4(TEmployeeRec& employee, TPrint print, int scalingPct, QWidget* parent)
    : QDialog(parent), FEmployee(employee), FPrint(std::move(print)),
      FBinding(EmployeeFieldTable()) {
    setObjectName(QStringLiteral("FrmW4"));
    setWindowTitle(QStringLiteral("Form W-4 Employee's Withholding Certificate"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(BuildPersonal());
    layout->addWidget(BuildSteps());
    const QList<QPushButton*> buttons = AddFormButtonRow(
        layout, this,
        {{"BtnProcess", "&Process"}, {"BtnCancel", "&Cancel"}, {"BtnPrint", "P&rint"}});
    connect(buttons[0], &QPushButton::clicked, this, &TFrmW4::ProcessClick);
    connect(buttons[1], &QPushButton::clicked, this, &TFrmW4::CancelClick);
    connect(buttons[2], &QPushButton::clicked, this, &TFrmW4::PrintClick);
    buttons[2]->setEnabled(bool(FPrint));
    (new TEnterAsTab(this))->SetParentForm(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyWindowScaling(this, scalingPct);

    Load(employee);
    Colour();
    Field(QStringLiteral("FirstName"))->setFocus();
}

TFrmW4::~TFrmW4() = default;

bool TFrmW4::Execute(TEmployeeRec& employee, TPrint print, int scalingPct, QWidget* parent) {
    TFrmW4 window(employee, std::move(print), scalingPct, parent);
    return window.exec() == QDialog::Accepted;
}

QPushButton* TFrmW4::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TFrmW4::AddField(QWidget* field, const char* name) {
    field->setObjectName(QString::fromLatin1(name));
    FFields.insert(field->objectName(), field);
    field->installEventFilter(this);
}

QWidget* TFrmW4::BuildPersonal() {
    auto* group = new QGroupBox(QStringLiteral("Step 1: Enter Personal Information"), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const struct {
        const char* Name;
        const char* Label;
        int Length;
        int Row, Column;
    } texts[] = {
        {"FirstName", "First name", 15, 0, 0}, {"MiddleName", "Middle name", 15, 0, 2},
        {"LastName", "Last name", 18, 0, 4},   {"Address", "Address", 30, 2, 0},
        {"City", "City or town", 20, 3, 0},    {"ZipCode", "ZIP code", 10, 3, 4},
    };
    for (const auto& t : texts) {
        QLineEdit* edit = NewText(t.Length, group);
        AddField(edit, t.Name);
        FBinding.Bind(edit, t.Name);
        grid->addWidget(Buddy(QString::fromLatin1(t.Label), edit, group), t.Row, t.Column);
        grid->addWidget(edit, t.Row, t.Column + 1);
    }
    static_cast<TFilterEdit*>(Field(QStringLiteral("ZipCode")))
        ->SetValidChars(QStringLiteral("[0..9,-]"));

    auto* ssn = new QLineEdit(group);
    ssn->setInputMask(QStringLiteral("999-99-9999; "));
    ssn->setFixedWidth(ssn->fontMetrics().horizontalAdvance(QStringLiteral("999-999-99999")) + 16);
    AddField(ssn, "SocSecNum");
    FBinding.Bind(ssn, "SocSecNum");
    grid->addWidget(Buddy(QStringLiteral("Social security number"), ssn, group), 1, 0);
    grid->addWidget(ssn, 1, 1);

    FState = new TStateEdit(group);
    AddField(FState, "State");
    grid->addWidget(Buddy(QStringLiteral("State"), FState, group), 3, 2);
    grid->addWidget(FState, 3, 3);

    auto* statusBox = new QWidget(group);
    auto* status = new QVBoxLayout(statusBox);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        FStatus[i] = new QCheckBox(QString::fromLatin1(kStatus[i].Caption), statusBox);
        AddField(FStatus[i], kStatus[i].Name);
        status->addWidget(FStatus[i]);
        // One status only: checking one clears the others.
        connect(FStatus[i], &QCheckBox::clicked, this, [this, i](bool checked) {
            if (checked)
                for (int j = 0; j < 3; ++j)
                    if (j != i) FStatus[j]->setChecked(false);
            Colour();
        });
    }
    grid->addWidget(new QLabel(QStringLiteral("(c) Filing status"), group), 4, 0, Qt::AlignTop);
    grid->addWidget(statusBox, 4, 1, 1, 5);
    grid->setColumnStretch(5, 1);
    return group;
}

QWidget* TFrmW4::BuildSteps() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    FProcess = new QCheckBox(box);
    AddField(FProcess, "FW4Process");
    auto* processLabel = new QLabel(QString::fromLatin1(kProcessCaption), box);
    processLabel->setWordWrap(true);
    processLabel->setBuddy(FProcess);
    auto* processRow = new QHBoxLayout;
    processRow->addWidget(FProcess, 0, Qt::AlignTop);
    processRow->addWidget(processLabel, 1);
    column->addLayout(processRow);
    connect(FProcess, &QCheckBox::toggled, this, [this] { Colour(); });

    auto* steps = new QGroupBox(QStringLiteral("Steps 2 to 4"), box);
    auto* grid = new QGridLayout(steps);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    FBox2c = new QCheckBox(
        QStringLiteral("Step 2(c): two jobs total (multiple jobs or spouse works)"), steps);
    AddField(FBox2c, "FW4Box2c");
    grid->addWidget(FBox2c, 0, 0, 1, 2);

    const struct {
        const char* Name;
        const char* Label;
        int Dollars, Cents;
    } amounts[] = {
        {"FW4Box3a", "Step 3: qualifying children under age 17 ($2,000 each)", 6, 0},
        {"FW4Box3b", "Step 3: other dependents ($500 each)", 6, 0},
        {"FW4Box3", "Step 3: total credits", 6, 0},
        {"FW4Box4a", "Step 4(a): other income (not from jobs)", 9, 0},
        {"FW4Box4b", "Step 4(b): deductions", 9, 0},
        {"FedAddTax", "Step 4(c): extra withholding each pay period", 5, 2},
    };
    int row = 1;
    for (const auto& a : amounts) {
        TDollarEdit* edit = NewAmount(a.Dollars, a.Cents, steps);
        AddField(edit, a.Name);
        FBinding.Bind(edit, a.Name);
        grid->addWidget(Buddy(QString::fromLatin1(a.Label), edit, steps), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // The total is always the sum of the two amounts above it.
    FBox3 = static_cast<TDollarEdit*>(Field(QStringLiteral("FW4Box3")));
    SetReadOnlyLook(FBox3, true); // plainly not for typing into
    FBox3->setFocusPolicy(Qt::NoFocus);
    grid->setColumnStretch(0, 1);
    column->addWidget(steps);
    return box;
}

// ---- the certificate ----

void TFrmW4::Load(const TEmployeeRec& rec) {
    FBinding.Load(&rec);
    const int index = StateIndex(QString(rec.State).trimmed());
    FState->SetItemIndex(index < kStateCount ? index : -1);
    for (int i = 0; i < 3; ++i)
        FStatus[i]->setChecked(rec.*kStatus[i].Field);
    FProcess->setChecked(rec.FW4Process);
    FBox2c->setChecked(rec.FW4Box2c);
}

std::unique_ptr<TEmployeeRec> TFrmW4::Entries() const {
    auto rec = std::make_unique<TEmployeeRec>(FEmployee);
    FBinding.Store(rec.get());
    rec->State = FState->ItemIndex() >= 0 ? StateCode(FState->ItemIndex() + 1) : QString();
    for (int i = 0; i < 3; ++i)
        rec.get()->*kStatus[i].Field = FStatus[i]->isChecked();
    rec->FW4Process = FProcess->isChecked();
    rec->FW4Box2c = FBox2c->isChecked();
    W4Certificate::RecomputeCredits(*rec);
    return rec;
}

void TFrmW4::Colour() {
    const auto rec = Entries();
    const QStringList invalid = W4Certificate::InvalidFields(*rec);
    for (auto it = FFields.cbegin(); it != FFields.cend(); ++it) {
        if (it.value()->hasFocus() || it.value() == FBox3) continue;
        // The filing status fails as a whole.
        const bool status =
            it.key() == QLatin1String("Married") || it.key() == QLatin1String("HOH");
        PaintField(it.value(), invalid.contains(status ? QStringLiteral("Single") : it.key()));
    }
}

bool TFrmW4::Valid(const TEmployeeRec& entries) {
    try {
        W4Certificate::Validate(entries);
    } catch (const EFieldException& e) {
        if (QWidget* field = Field(e.FieldName())) field->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return false;
    }
    return true;
}

// ---- commands ----

void TFrmW4::ProcessClick() {
    auto rec = Entries();
    FBox3->SetValue(rec->FW4Box3);
    if (!Valid(*rec)) return;
    W4Certificate::Complete(*rec);
    FEmployee = *rec;
    accept();
}

void TFrmW4::CancelClick() {
    if (MsgBox(W4Certificate::CancelQuestion, {}, mb::YesNo | mb::IconWarning | mb::DefButton2) ==
        id::Yes)
        QDialog::reject();
}

void TFrmW4::reject() {
    CancelClick();
}

void TFrmW4::PrintClick() {
    const auto rec = Entries();
    FBox3->SetValue(rec->FW4Box3);
    if (!Valid(*rec) || !FPrint) return;
    FPrint(*rec);
}

bool TFrmW4::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (field && FFields.value(field->objectName()) == field) {
        if (event->type() == QEvent::FocusIn)
            SetFieldColor(field, FocusedFieldColor());
        else if (event->type() == QEvent::FocusOut) {
            ResetFieldColor(field);
            FBox3->SetValue(Entries()->FW4Box3);
            Colour();
        }
    }
    return QDialog::eventFilter(watched, event);
}
