#include "gui/data/EmployeeSections.h"

#include "core/data/EmployeeRules.h"
#include "core/util/States.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DeluxeComboBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FieldText.h"
#include "gui/controls/FieldWidth.h"
#include "gui/controls/FilterEdit.h"
#include "gui/controls/StateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {

enum class TKind {
    Text,       // filtered edit: Chars, Length
    Mask,       // masked edit: Chars is the mask
    State,      // state code box
    Items,      // fixed list: Chars holds the items, "|" between them
    City,       // the city records' names
    Memory,     // list with memory, Length
    Date,       // date edit
    Check,      // check-box edit
    Money,      // money edit: Length integer digits, Decimals
    Allowances, // 0..99 with up-down
};

enum : unsigned {
    fUpper = 1,    // letters typed in upper case
    fEditOnly = 2, // only the employee window has the field
    fIndexed = 4,  // a list stored as its index + 1
    fWide = 8,     // takes a whole row of its section
};

struct TFieldDef {
    TEmployeeSections::TSection Section;
    const char* Name;
    const char* Label;
    TKind Kind;
    int Length = 0;
    int Decimals = 0;
    const char* Chars = "[]";
    unsigned Flags = 0;
};

using S = TEmployeeSections;
using K = TKind;

// Hints of the fields whose meaning the caption alone leaves open.
const struct {
    const char* Name;
    const char* Hint;
} kHints[] = {
    {"StdRegTime", "Regular hours or days worked in a usual week. The automatic run pays them "
                   "x 1 weekly, x 2 biweekly, x 52/24 semimonthly and x 52/12 monthly."},
    {"StdOverTime", "Over-time hours or days worked in a usual week, converted to the pay "
                    "period as the standard regular hours are."},
};

constexpr const char* kLetters = "[A..Z,a..z]";
constexpr const char* kLettersSpace = "[A..Z,a..z, ]";
constexpr const char* kDigits = "[0..9]";

// In the order of the form, which is also the order of the checks.
const TFieldDef kFields[] = {
    {S::scPersonal, "FirstName", "First Name", K::Text, 15, 0, kLetters},
    {S::scPersonal, "MiddleName", "Middle Name", K::Text, 15, 0, kLettersSpace},
    {S::scPersonal, "LastName", "Last Name", K::Text, 20, 0, kLettersSpace},
    {S::scPersonal, "Suffix", "Suffix", K::Text, 4, 0, "[J,I,R,V,X]", fUpper},
    {S::scPersonal, "Address", "Street Address", K::Text, 22},
    {S::scPersonal, "City", "City", K::Text, 22, 0, kLettersSpace},
    {S::scPersonal, "State", "State", K::State},
    {S::scPersonal, "ZipCode", "Zip Code", K::Text, 10, 0, "[0..9,-]"},
    {S::scPersonal, "EmployeeNum", "Employee Number", K::Text, 5, 0, kDigits},
    {S::scPersonal, "WorkState", "Work State", K::State},
    {S::scPersonal, "CityName", "Work City", K::City},
    {S::scPersonal, "PhoneNumber", "Telephone Number", K::Mask, 0, 0, "999-999-9999; "},
    {S::scPersonal, "Gender", "Gender", K::Items, 0, 0, "F|M"},
    {S::scPersonal, "SocSecNum", "Social Security Number", K::Mask, 0, 0, "999-99-9999; "},
    {S::scPersonal, "Department", "Department", K::Memory, 20},
    {S::scPersonal, "Position", "Position", K::Memory, 20},
    {S::scPersonal, "EmailAddress", "E-mail Address", K::Text, 40},
    {S::scPersonal, "DateOfBirth", "Date of Birth", K::Date},
    {S::scPersonal, "DirDeposit", "Direct Deposit", K::Check},
    {S::scPersonal, "BankAcctNum", "Bank Account Number", K::Text, 17, 0, kDigits},
    {S::scPersonal, "BankRouting", "Bank Routing Number", K::Text, 9, 0, kDigits},
    {S::scPersonal, "EmployeeID", "Employee Identification", K::Text, 15},
    {S::scPersonal, "AccountType", "Account Type", K::Items, 0, 0, "Checking|Savings"},

    {S::scHistorical, "DateHired", "Date Hired", K::Date},
    {S::scHistorical, "DatePromoted", "Date of Last Promotion", K::Date, 0, 0, "", fEditOnly},
    {S::scHistorical, "DateOfRaise", "Date of Last Raise", K::Date, 0, 0, "", fEditOnly},
    {S::scHistorical, "DateReviewed", "Date of Last Review", K::Date, 0, 0, "", fEditOnly},
    {S::scHistorical, "DateNextRev", "Date of Next Review", K::Date},
    {S::scHistorical, "DateSuspend", "Date Suspended", K::Date, 0, 0, "", fEditOnly},
    {S::scHistorical, "DateSuspEnds", "Date Suspension Ends", K::Date, 0, 0, "", fEditOnly},
    {S::scHistorical, "DateResigned", "Date Resigned or Terminated", K::Date, 0, 0, "", fEditOnly},
    {S::scHistorical, "Deceased", "Deceased", K::Check, 0, 0, "", fEditOnly},
    {S::scHistorical, "CurrSalary", "Current Salary", K::Money, 9, 6},
    {S::scHistorical, "InitSalary", "Initial Salary", K::Money, 9, 6},
    {S::scHistorical, "PrevSalary", "Previous Salary", K::Money, 9, 6, "", fEditOnly},
    {S::scHistorical, "AmtOfRaise", "Amount of Raise", K::Money, 9, 2, "", fEditOnly},
    {S::scHistorical, "EstRaise", "Estimated Raise", K::Money, 9, 2, "", fEditOnly},
    {S::scHistorical, "ActualRaise", "Actual Raise", K::Money, 9, 2, "", fEditOnly},

    {S::scProcessing, "Frequency", "Payroll Frequency", K::Items, 0, 0,
     "Weekly|Biweekly|Semimonthly|Monthly", fIndexed},
    {S::scProcessing, "Single", "Single or Married Filing Separately", K::Check},
    {S::scProcessing, "Married", "Married Filing Jointly", K::Check},
    {S::scProcessing, "HOH", "Head of Household", K::Check},
    {S::scProcessing, "Salaried", "Salaried Employee", K::Check},
    {S::scProcessing, "RegularRate", "Hourly or Daily Rate", K::Money, 4, 6},
    {S::scProcessing, "OverTimeRate", "Over-Time Rate", K::Money, 4, 6},
    {S::scProcessing, "OtherRateDesc", "Other Rate Description", K::Text, 20},
    {S::scProcessing, "OtherRate", "Other Rate", K::Money, 4, 6},
    {S::scProcessing, "StdRegTime", "Standard Regular Hours/Days per Week", K::Money, 4, 6},
    {S::scProcessing, "StdOverTime", "Standard Over-Time Hours/Days per Week", K::Money, 4, 6},
    {S::scProcessing, "VactAccrued", "Vacation Hours/Days Accrued", K::Money, 4, 6},
    {S::scProcessing, "SickAccrued", "Sick Hours/Days Accrued", K::Money, 4, 6},
    {S::scProcessing, "FedWithAllow", "Federal Allowances", K::Allowances},
    {S::scProcessing, "FedAddTax", "Additional Federal Tax", K::Money, 5, 2},
    {S::scProcessing, "StWithAllow", "State Allowances", K::Allowances},
    {S::scProcessing, "StAddTax", "Additional State Tax", K::Money, 5, 2},
    {S::scProcessing, "StStdDeduct", "Additional State Deduction", K::Money, 9, 2},
    {S::scProcessing, "CityWithAllow", "City Allowances", K::Allowances},
    {S::scProcessing, "CityAddTax", "Additional City Tax", K::Money, 5, 2},
    {S::scProcessing, "CityStdDeduct", "Additional City Deduction", K::Money, 9, 2},
    {S::scProcessing, "Plan401kPct", "401(k) Deferral %", K::Money, 3, 2},
    {S::scProcessing, "Plan403bPct", "403(b) Deferral %", K::Money, 3, 2},
    {S::scProcessing, "Plan408k6Pct", "408(k)(6) Deferral %", K::Money, 3, 2},
    {S::scProcessing, "Plan457bPct", "457(b) Deferral %", K::Money, 3, 2},
    {S::scProcessing, "IRASimplePct", "SIMPLE IRA Deferral %", K::Money, 3, 2},
    {S::scProcessing, "GTLIFaceAmt", "Group-Term Life Insurance Amount", K::Money, 9, 2},
    {S::scProcessing, "GTLIEmpPmt", "Employee's Life Insurance Payment", K::Money, 9, 2},
    {S::scProcessing, "GTLIAutoCalc", "Compute Life Insurance Cost", K::Check},
    {S::scProcessing, "FedExempt", "Exempt from Federal Income Tax", K::Check},
    {S::scProcessing, "FICAExempt", "Exempt from Social Security Tax", K::Check},
    {S::scProcessing, "MedExempt", "Exempt from Medicare Tax", K::Check},
    {S::scProcessing, "FUTAExempt", "Exempt from FUTA Tax", K::Check},
    {S::scProcessing, "StateExempt", "Exempt from State Income Tax", K::Check},
    {S::scProcessing, "UnempExempt", "Exempt from State Unemployment Tax", K::Check},
    {S::scProcessing, "DisbExempt", "Exempt from State Disability Tax", K::Check},
    {S::scProcessing, "FedWithExempt", "No Federal Withholding", K::Check},
    {S::scProcessing, "StWithExempt", "No State Withholding", K::Check},

    {S::scOther, "Comment1", "Comment", K::Text, 70, 0, "[]", fEditOnly | fWide},
    {S::scOther, "Comment2", "Comment", K::Text, 70, 0, "[]", fEditOnly | fWide},
};

const char* const kSectionTitles[S::scCount] = {"Personal Information",   "Historical Information",
                                                "Processing Information", "Earnings Information",
                                                "Deductions Information", "Employer Liabilities",
                                                "Other Information"};

// Label and field pairs side by side.
constexpr int kPairsPerRow = 3;

const char* const kMaritalFields[] = {"Single", "Married", "HOH"};
const char* const kDepositFields[] = {"BankAcctNum", "BankRouting", "EmployeeID", "AccountType"};
const char* const kNameFields[] = {"FirstName", "MiddleName", "LastName", "Suffix"};

bool IsCustom(TKind kind) {
    return kind == K::State || kind == K::Items || kind == K::City || kind == K::Memory ||
           kind == K::Date || kind == K::Allowances || kind == K::Mask;
}

const TFieldDef* DefOf(const QString& name) {
    for (const TFieldDef& def : kFields)
        if (name == QLatin1String(def.Name)) return &def;
    return nullptr;
}

// The focus frame marks typing fields; a check-box edit is not one.
bool FramesFocus(const QWidget* w) {
    return !qobject_cast<const TCheckBoxEdit*>(w) &&
           (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w));
}

} // namespace

TEmployeeSections::TEmployeeSections(TWindow window, QWidget* page, QVBoxLayout* layout)
    : QObject(page), FWindow(window), FPage(page), FBinding(EmployeeFieldTable()) {
    const int count = window == TWindow::Edit ? scCount : scProcessing + 1;
    QGridLayout* grids[scCount] = {};
    for (int s = 0; s < count; ++s) {
        auto* box = new QGroupBox(QLatin1String(kSectionTitles[s]), page);
        box->setObjectName(QString::fromLatin1(kSectionTitles[s]).remove(u' '));
        auto* boxLayout = new QVBoxLayout(box);
        grids[s] = new QGridLayout;
        grids[s]->setColumnStretch(2 * kPairsPerRow, 1);
        boxLayout->addLayout(grids[s]);
        layout->addWidget(box);
        FSections[s] = box;
    }
    int placed[scCount] = {};
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        const TFieldDef& def = kFields[i];
        if (!FSections[def.Section] || (window == TWindow::New && (def.Flags & fEditOnly)))
            continue;
        QWidget* control = NewControl(i, FSections[def.Section]);
        QGridLayout* grid = grids[def.Section];
        int& at = placed[def.Section];
        if ((def.Flags & fWide) && at % kPairsPerRow != 0) at += kPairsPerRow - at % kPairsPerRow;
        const int row = at / kPairsPerRow, column = 2 * (at % kPairsPerRow);
        auto* label = new QLabel(QLatin1String(def.Label), FSections[def.Section]);
        label->setBuddy(control);
        for (const auto& hint : kHints)
            if (qstrcmp(hint.Name, def.Name) == 0) {
                label->setToolTip(QLatin1String(hint.Hint));
                control->setToolTip(QLatin1String(hint.Hint));
            }
        grid->addWidget(label, row, column);
        if (def.Flags & fWide) {
            grid->addWidget(control, row, column + 1, 1, 2 * kPairsPerRow - 1);
            at += kPairsPerRow;
        } else {
            grid->addWidget(control, row, column + 1, Qt::AlignLeft);
            ++at;
        }
    }

    FFocusFrame = new QFrame(page);
    FFocusFrame->setObjectName(QStringLiteral("FocusFrame"));
    FFocusFrame->setStyleSheet(
        QStringLiteral("#FocusFrame { border: 2px solid black; background: transparent; }"));
    FFocusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    FFocusFrame->hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { MoveFocusFrame(now); });

    for (const char* name : kMaritalFields)
        connect(qobject_cast<TCheckBoxEdit*>(Field(QLatin1String(name))), &QLineEdit::textChanged,
                this, [this, name] { CheckMarital(Field(QLatin1String(name))); });
    connect(qobject_cast<TCheckBoxEdit*>(Field(QStringLiteral("DirDeposit"))),
            &QLineEdit::textChanged, this, [this] {
                EnableDeposit();
                Q_EMIT StatusChanged();
            });
    for (const char* name : kNameFields)
        connect(qobject_cast<QLineEdit*>(Field(QLatin1String(name))), &QLineEdit::textEdited, this,
                [this] { Q_EMIT NameEdited(); });
}

QWidget* TEmployeeSections::NewControl(int defIndex, QWidget* parent) {
    const TFieldDef& def = kFields[defIndex];
    const QString name = QLatin1String(def.Name);
    const int charWidth = parent->fontMetrics().averageCharWidth();
    QWidget* control = nullptr;
    switch (def.Kind) {
    case K::Text: {
        auto* edit = new TFilterEdit(parent);
        edit->SetValidChars(QLatin1String(def.Chars));
        edit->setMaxLength(def.Length);
        if (def.Flags & fUpper) edit->SetCharCase(TFilterEdit::ecUpperCase);
        if (!(def.Flags & fWide))
            edit->setFixedWidth(FieldWidthForChars(edit, std::min(def.Length, 24)));
        else // a whole line of text shows whole
            edit->setMinimumWidth(FieldWidthForChars(edit, def.Length));
        control = edit;
        break;
    }
    case K::Mask: {
        auto* edit = new QLineEdit(parent);
        edit->setInputMask(QLatin1String(def.Chars));
        edit->setFixedWidth(FieldWidthFor(edit, QStringLiteral("999-999-99999")));
        control = edit;
        break;
    }
    case K::State:
        control = new TStateEdit(parent);
        break;
    case K::Items: {
        auto* box = new QComboBox(parent);
        box->addItems(QString::fromLatin1(def.Chars).split(u'|'));
        box->setCurrentIndex(-1);
        control = box;
        break;
    }
    case K::City:
        control = new QComboBox(parent);
        break;
    case K::Memory: {
        auto* box = new TDeluxeComboBox(parent);
        box->lineEdit()->setMaxLength(def.Length);
        box->setMinimumWidth(charWidth * def.Length + 32);
        if (name == QLatin1String("Department"))
            FDepartment = box;
        else
            FPosition = box;
        control = box;
        break;
    }
    case K::Date:
        control = new TDateEdit(parent);
        break;
    case K::Check:
        control = new TCheckBoxEdit(parent);
        break;
    case K::Money: {
        auto* edit = new TDollarEdit(parent);
        edit->SetDollarDigits(def.Length);
        edit->SetCentDigits(def.Decimals);
        edit->SetMinusKey(false);
        edit->setMinimumWidth(120);
        control = edit;
        break;
    }
    case K::Allowances: {
        auto* spin = new QSpinBox(parent);
        spin->setRange(0, 99);
        spin->setMinimumWidth(60);
        control = spin;
        break;
    }
    }
    control->setObjectName(name);
    if (IsCustom(def.Kind))
        FCustom.push_back({control, FindField(EmployeeFieldTable(), name)});
    else
        FBinding.Bind(control, def.Name);
    AddControl(control);
    return control;
}

void TEmployeeSections::AddControl(QWidget* control) {
    control->installEventFilter(this);
    FControls.push_back(control);
}

QWidget* TEmployeeSections::Field(const QString& name) const {
    for (QWidget* control : FControls)
        if (control->objectName() == name) return control;
    return nullptr;
}

void TEmployeeSections::Load(const TEmployeeRec& rec) {
    const QSignalBlocker blockMarital(this); // loading changes no status
    FBinding.Load(&rec);
    for (const TCustomField& f : FCustom) {
        const QString text = FieldText(&rec, *f.Field, 0);
        const TFieldDef* def = DefOf(f.Control->objectName());
        if (auto* state = qobject_cast<TStateEdit*>(f.Control)) {
            const int index = StateIndex(text.trimmed());
            state->SetItemIndex(index < kStateCount ? index : -1);
        } else if (auto* memory = qobject_cast<TDeluxeComboBox*>(f.Control)) {
            memory->setEditText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(f.Control)) {
            list->setCurrentIndex((def->Flags & fIndexed)
                                      ? text.toInt() - 1
                                      : list->findText(text.trimmed(), Qt::MatchFixedString));
        } else if (auto* spin = qobject_cast<QSpinBox*>(f.Control)) {
            spin->setValue(text.toInt());
        } else if (auto* edit = qobject_cast<QLineEdit*>(f.Control)) {
            edit->setText(text);
        }
    }
    EnableDeposit();
}

void TEmployeeSections::Store(TEmployeeRec& rec) const {
    FBinding.Store(&rec);
    for (const TCustomField& f : FCustom) {
        const TFieldDef* def = DefOf(f.Control->objectName());
        QString text;
        if (auto* state = qobject_cast<TStateEdit*>(f.Control)) {
            text = StateCode(state->ItemIndex() + 1);
        } else if (auto* memory = qobject_cast<TDeluxeComboBox*>(f.Control)) {
            text = memory->currentText().trimmed();
        } else if (auto* list = qobject_cast<QComboBox*>(f.Control)) {
            text = (def->Flags & fIndexed) ? QString::number(list->currentIndex() + 1)
                                           : list->currentText();
        } else if (auto* spin = qobject_cast<QSpinBox*>(f.Control)) {
            text = QString::number(spin->value());
        } else if (auto* date = qobject_cast<TDateEdit*>(f.Control)) {
            text = date->Text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(f.Control)) {
            text = EntryText(edit->text());
        }
        SetFieldText(&rec, *f.Field, 0, text, nullptr);
    }
}

void TEmployeeSections::SetCityNames(const QStringList& names) {
    auto* city = qobject_cast<QComboBox*>(Field(QStringLiteral("CityName")));
    city->clear();
    city->addItems(names);
}

void TEmployeeSections::LoadLists(const QString& departmentFile, const QString& positionFile) {
    FDepartment->SetFileName(departmentFile);
    FPosition->SetFileName(positionFile);
    FDepartment->LoadItems();
    FPosition->LoadItems();
}

void TEmployeeSections::AddListTexts() {
    FDepartment->AddOrMoveItem(FDepartment->currentText().trimmed());
    FPosition->AddOrMoveItem(FPosition->currentText().trimmed());
}

void TEmployeeSections::SaveLists() {
    FDepartment->SaveItems();
    FPosition->SaveItems();
}

void TEmployeeSections::Highlight(const QStringList& invalidFields) {
    for (QWidget* control : FControls)
        if (DefOf(control->objectName()))
            PaintField(control, invalidFields.contains(control->objectName()));
}

void TEmployeeSections::ApplyRule(const char* target, void (*rule)(TEmployeeRec&)) {
    auto rec = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*rec);
    Store(*rec);
    rule(*rec);
    const TFieldInfo* field = FindField(EmployeeFieldTable(), QString::fromLatin1(target));
    if (auto* money = qobject_cast<TDollarEdit*>(Field(QLatin1String(target))))
        money->SetValue(FieldText(rec.get(), *field, 0).toDouble());
}

void TEmployeeSections::DefaultOverTimeRate() {
    ApplyRule("OverTimeRate", EmployeeRules::DefaultOverTimeRate);
}

void TEmployeeSections::UpdateAmtOfRaise() {
    if (Field(QStringLiteral("AmtOfRaise")))
        ApplyRule("AmtOfRaise", EmployeeRules::UpdateAmtOfRaise);
}

void TEmployeeSections::ClearMaritalStatus() {
    const QSignalBlocker block(this);
    for (const char* name : kMaritalFields)
        qobject_cast<TCheckBoxEdit*>(Field(QLatin1String(name)))->SetChecked(false);
}

void TEmployeeSections::CheckMarital(QWidget* clicked) {
    if (signalsBlocked()) return; // a load or a clear, not the user
    auto* box = qobject_cast<TCheckBoxEdit*>(clicked);
    {
        const QSignalBlocker block(this);
        if (!box->Checked()) {
            // Checking the checked box keeps it checked.
            box->SetChecked(true);
        } else {
            for (const char* name : kMaritalFields)
                if (Field(QLatin1String(name)) != clicked)
                    qobject_cast<TCheckBoxEdit*>(Field(QLatin1String(name)))->SetChecked(false);
        }
    }
    Q_EMIT StatusChanged();
}

void TEmployeeSections::EnableDeposit() {
    const bool on = qobject_cast<TCheckBoxEdit*>(Field(QStringLiteral("DirDeposit")))->Checked();
    for (const char* name : kDepositFields)
        Field(QLatin1String(name))->setEnabled(on);
}

void TEmployeeSections::Left(QWidget* field) {
    const QString name = field->objectName();
    if (name == QLatin1String("RegularRate")) DefaultOverTimeRate();
    if (name == QLatin1String("CurrSalary") || name == QLatin1String("PrevSalary"))
        UpdateAmtOfRaise();
    Q_EMIT FieldLeft(field);
}

void TEmployeeSections::MoveFocusFrame(QWidget* focused) {
    // A combo box's line edit has the focus for its box.
    QWidget* field = focused;
    while (field && std::find(FControls.begin(), FControls.end(), field) == FControls.end())
        field = field->parentWidget();
    if (!field || !FramesFocus(field)) {
        FFocusFrame->hide();
        return;
    }
    const QRect r(field->mapTo(FPage, QPoint(0, 0)), field->size());
    FFocusFrame->setGeometry(r.adjusted(-2, -2, 2, 2));
    FFocusFrame->raise();
    FFocusFrame->show();
}

bool TEmployeeSections::eventFilter(QObject* watched, QEvent* event) {
    auto* field = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusOut:
        // The field finishes its own leaving (display form, list entry) first.
        QMetaObject::invokeMethod(
            this, [this, field] { Left(field); }, Qt::QueuedConnection);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()))
            MoveFocusFrame(field);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TEmployeeSections::DisableFormW4(QPushButton* button) {
    button->setEnabled(false);
    button->setToolTip(QStringLiteral("The Form W-4 window is not available yet"));
}
