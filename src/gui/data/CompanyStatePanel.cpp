#include "gui/data/CompanyStatePanel.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FieldWidth.h"

#include "core/data/CompanyRec.h"
#include "core/data/CompanyRules.h"
#include "core/data/FieldTable.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FilterEdit.h"
#include "gui/data/FrmStateList.h"
#include "gui/data/RecordBinding.h"
#include "gui/data/TaxFormRows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// A panel field; a money edit when DollarDigits is set, else an I.D. edit.
struct TPanelField {
    const char* Field;
    const char* Label; // nullptr: shares the heading above it
    int DollarDigits;
    int CentDigits;
};

constexpr TPanelField kPanelFields[] = {
    {"StateID", "State I.D. number", 0, 0},
    {"StateID2", "State Unemp. I.D. number", 0, 0},
    {"UnempTaxRate", "Unemployment tax rate", 2, 6},
    {"DisbTaxRate", "Disability tax rate", 2, 6},
    {"UnempMaxWage", nullptr, 9, 2},
    {"DisbMaxWage", nullptr, 9, 2},
};

constexpr int kStateIDWidth = 16;
const char kStateIDChars[] = "[0..9,-,/]";
const char kWageBasesHeading[] =
    "Maximum Employer Wages subject to State Unemployment/Disability Tax";

struct TPanelButton {
    const char* Name;
    const char* Hint;
    QStyle::StandardPixmap Icon;
    Qt::Key AltKey;
};

constexpr TPanelButton kButtons[TCompanyStatePanel::MoveCount] = {
    {"BtnFirst", "First State (Alt+F)", QStyle::SP_MediaSkipBackward, Qt::Key_F},
    {"BtnNext", "Next State (Alt+N)", QStyle::SP_ArrowRight, Qt::Key_N},
    {"BtnPrior", "Prior State (Alt+P)", QStyle::SP_ArrowLeft, Qt::Key_P},
    {"BtnLast", "Last State (Alt+L)", QStyle::SP_MediaSkipForward, Qt::Key_L},
    {"BtnList", "List States (Alt+I)", QStyle::SP_FileDialogListView, Qt::Key_I},
};

// A damaged record may name no state; the panel then shows the first.
int ShownState(const TCompanyRec& rec) {
    return rec.CurrentStateNum >= 1 && rec.CurrentStateNum <= kStateCount ? rec.CurrentStateNum : 1;
}

} // namespace

TCompanyStatePanel::TCompanyStatePanel(TCompanyRec& rec, QWidget* parent)
    : QGroupBox(QStringLiteral("Company/Employer State Data:"), parent), FRec(rec) {
    setObjectName(QStringLiteral("StatePanel"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Captions above their fields keep the panel narrow enough to show
    // beside the company's other data.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);

    FCurrentState = new QLineEdit(this);
    FCurrentState->setObjectName(QStringLiteral("CurrentState"));
    SetReadOnlyLook(FCurrentState, true);
    FCurrentState->setFocusPolicy(Qt::ClickFocus);
    FCurrentState->setFixedWidth(FieldWidthFor(FCurrentState, QStringLiteral("WWW")));
    form->addRow(QStringLiteral("Current state"), FCurrentState);

    for (const TPanelField& f : kPanelFields) {
        QLineEdit* edit;
        if (f.DollarDigits > 0) {
            edit = TaxFormRows::NewMoneyEdit(this, f.Field, f.DollarDigits, f.CentDigits);
        } else {
            auto* id = new TFilterEdit(this);
            id->setObjectName(QLatin1String(f.Field));
            id->SetValidChars(QLatin1String(kStateIDChars));
            id->setMaxLength(kStateIDWidth);
            id->setFixedWidth(id->fontMetrics().averageCharWidth() * kStateIDWidth + 16);
            edit = id;
        }
        if (f.Label) {
            form->addRow(QLatin1String(f.Label), edit);
        } else {
            if (f.Field == kPanelFields[4].Field) {
                auto* heading = new QLabel(QLatin1String(kWageBasesHeading), this);
                heading->setWordWrap(true);
                form->addRow(heading);
            }
            form->addRow(QString(), edit);
        }
        FFields.push_back(edit);
    }
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < MoveCount; ++i) {
        const TPanelButton& b = kButtons[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(b.Name));
        button->setToolTip(QLatin1String(b.Hint));
        button->setIcon(style()->standardIcon(b.Icon));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, i] { Click(TMove(i)); });
        buttons->addWidget(button);
        FButtons[i] = button;
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}

QLineEdit* TCompanyStatePanel::Field(const QString& name) const {
    for (std::size_t i = 0; i < FFields.size(); ++i)
        if (name == QLatin1String(kPanelFields[i].Field)) return FFields[i];
    return nullptr;
}

namespace {

// The panel's controls bound to the array elements of one state.
TRecordBinding BindingAt(const std::vector<QLineEdit*>& fields, int state) {
    TRecordBinding binding(CompanyFieldTable());
    for (std::size_t i = 0; i < fields.size(); ++i)
        binding.Bind(fields[i], kPanelFields[i].Field, state);
    return binding;
}

} // namespace

void TCompanyStatePanel::Load() {
    const int state = ShownState(FRec);
    FCurrentState->setText(StateCode(state));
    BindingAt(FFields, state).Load(&FRec);
    SetupButtons();
}

void TCompanyStatePanel::Store() const {
    Store(FRec);
}

void TCompanyStatePanel::Store(TCompanyRec& rec) const {
    BindingAt(FFields, ShownState(rec)).Store(&rec);
}

void TCompanyStatePanel::SetupButtons() {
    const int state = ShownState(FRec);
    FButtons[pmFirst]->setEnabled(state > 1);
    FButtons[pmPrior]->setEnabled(state > 1);
    FButtons[pmNext]->setEnabled(state < kStateCount);
    FButtons[pmLast]->setEnabled(state < kStateCount);
    FButtons[pmList]->setEnabled(true);
}

void TCompanyStatePanel::Move(TMove move) {
    auto copy = std::make_unique<TCompanyRec>(FRec);
    copy->CurrentStateNum = ShownState(FRec);
    Store(*copy);
    CompanyRules::CheckPanelState(*copy);
    Store();

    int state = ShownState(FRec);
    switch (move) {
    case pmFirst:
        state = 1;
        break;
    case pmNext:
        if (state < kStateCount) ++state;
        break;
    case pmPrior:
        if (state > 1) --state;
        break;
    case pmLast:
        state = kStateCount;
        break;
    case pmList:
        if (const int index = TFrmStateList::Execute(state - 1, window()); index != -1)
            state = index + 1;
        break;
    }
    FRec.CurrentStateNum = state;
    Load();
    Field(QStringLiteral("StateID"))->setFocus();
    Q_EMIT StateChanged();
}

void TCompanyStatePanel::Click(TMove move) {
    if (!FButtons[move]->isEnabled()) return;
    try {
        Move(move);
    } catch (const EFieldException& e) {
        Field(QStringLiteral("StateID"))->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

void TCompanyStatePanel::TakeAltKeys(QWidget* window) {
    for (int i = 0; i < MoveCount; ++i) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | kButtons[i].AltKey), window);
        // A disabled button's key is still taken, so that it types nothing.
        connect(shortcut, &QShortcut::activated, this, [this, i] { Click(TMove(i)); });
    }
}
