#include "gui/data/FrmPreparer.h"
#include "gui/controls/FieldWidth.h"

#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FieldText.h"
#include "gui/controls/FilterEdit.h"
#include "gui/controls/StateEdit.h"
#include "gui/widgets/DialogButtons.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// How a text field is entered and when it is painted as still missing.
struct TTextControl {
    QString TPreparerRec::*Member;
    const char* Field; // record name, also the name validation reports
    const char* Label;
    int MaxLength;      // 0 for a masked edit
    const char* Filter; // ValidChars, or the input mask of a masked edit
    bool Upper;
    bool (*Missing)(const QString&); // nullptr: never highlighted
};

bool Blank(const QString& text) {
    return IsBlank(text);
}
bool BadZip(const QString& text) {
    return !IsValidZip(text);
}
bool BadPhone(const QString& text) {
    return !IsValidPhone(text);
}
bool BadPTIN(const QString& text) {
    return !IsValidPTIN(text.toUpper());
}

// In the window's tab order; the state box sits between City and ZipCode.
const TTextControl kTextControls[] = {
    {&TPreparerRec::PrepName, "PrepName", "Preparer's Name", 40, "[A..Z,a..z,., ]", false, Blank},
    {&TPreparerRec::FirmName, "FirmName", "Firm's Name or yours if self employed", 40, "[]", false,
     Blank},
    {&TPreparerRec::Address, "Address", "Address", 30, "[]", false, Blank},
    {&TPreparerRec::City, "City", "City", 20, "[A..Z,a..z, ]", false, Blank},
    {&TPreparerRec::ZipCode, "ZipCode", "Zip Code", 10, "[0..9,-]", false, BadZip},
    {&TPreparerRec::Phone, "Phone", "Phone", 0, "999-999-9999; ", false, BadPhone},
    {&TPreparerRec::EIN, "EIN", "EIN", 0, "99-9999999; ", false, nullptr},
    {&TPreparerRec::PTIN, "PTIN", "PTIN", 9, "[0..9,P]", true, BadPTIN},
};
constexpr int kZipIndex = 4;

} // namespace

TFrmPreparer::TFrmPreparer(TPreparerRec& rec, QSettings& settings, QWidget* parent)
    : QDialog(parent), FRec(rec), FSettings(settings) {
    setObjectName(QStringLiteral("FrmPreparer"));
    setWindowTitle(QStringLiteral("Paid Preparer's Information"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    int index = 0;
    for (const TTextControl& c : kTextControls) {
        if (index == kZipIndex) {
            FState = new TStateEdit(this);
            FState->setObjectName(QStringLiteral("State"));
            FState->installEventFilter(this);
            form->addRow(QStringLiteral("State"), FState);
        }
        QLineEdit* edit;
        if (c.MaxLength > 0) {
            auto* filter = new TFilterEdit(this);
            filter->SetValidChars(QLatin1String(c.Filter));
            filter->setMaxLength(c.MaxLength);
            if (c.Upper) filter->SetCharCase(TFilterEdit::ecUpperCase);
            filter->setFixedWidth(FieldWidthForChars(filter, c.MaxLength));
            edit = filter;
        } else {
            edit = new QLineEdit(this);
            edit->setInputMask(QLatin1String(c.Filter));
            edit->setFixedWidth(FieldWidthFor(edit, QStringLiteral("999-999-99999")));
        }
        edit->setObjectName(
            QLatin1String(c.Field == QLatin1String("Phone") ? "PhoneNum" : c.Field));
        edit->installEventFilter(this);
        form->addRow(QLatin1String(c.Label), edit);
        FEdits.push_back(edit);
        ++index;
    }
    const auto addCheck = [&](const char* name, const char* caption) {
        auto* check = new TCheckBoxEdit(this);
        check->setObjectName(QLatin1String(name));
        form->addRow(QLatin1String(caption), check);
        return check;
    };
    FSelfEmp = addCheck("SelfEmp", "Check if self-employed");
    FPrintDate = addCheck("PrintDate", "Check to print current date on tax forms");
    FSignForm =
        addCheck("SignForm", "Check to print Preparer's Name in signature area on tax forms");
    layout->addLayout(form);

    const QList<QPushButton*> buttons = AddFormButtonRow(
        layout, this, {{"BtnOk", "&OK"}, {"BtnCancel", "&Cancel"}, {"BtnHelp", "&Help"}});
    FBtnOk = buttons[0];
    FBtnCancel = buttons[1];
    FBtnHelp = buttons[2];

    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEscapeAsClose(true);
    enterAsTab->SetParentForm(this);
    connect(FBtnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(HelpContext); });

    LoadControls();
    Highlight();
}

bool TFrmPreparer::Execute(TPreparerRec& rec, QSettings& settings, QWidget* parent,
                           const std::function<void(int context)>& showHelp) {
    TFrmPreparer window(rec, settings, parent);
    if (showHelp) connect(&window, &TFrmPreparer::HelpRequested, &window, showHelp);
    return window.exec() == QDialog::Accepted;
}

QLineEdit* TFrmPreparer::Edit(const QString& field) const {
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        if (QLatin1String(kTextControls[i].Field) == field) return FEdits[i];
    return nullptr;
}

void TFrmPreparer::LoadControls() {
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        FEdits[i]->setText(FRec.*kTextControls[i].Member);
    const int state = StateIndex(FRec.State);
    FState->SetItemIndex(state < kStateCount ? state : -1);
    FSelfEmp->SetChecked(FRec.SelfEmployed);
    FPrintDate->SetChecked(FRec.PrintDate);
    FSignForm->SetChecked(FRec.SignForm);
}

TPreparerRec TFrmPreparer::StoredControls() const {
    TPreparerRec rec;
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        rec.*kTextControls[i].Member = EntryText(FEdits[i]->text());
    rec.State = FState->ItemIndex() >= 0 ? StateCode(FState->ItemIndex() + 1) : QString();
    rec.SelfEmployed = FSelfEmp->Checked();
    rec.PrintDate = FPrintDate->Checked();
    rec.SignForm = FSignForm->Checked();
    PreparerRules::Normalize(rec);
    return rec;
}

void TFrmPreparer::Highlight() {
    for (std::size_t i = 0; i < FEdits.size(); ++i) {
        const auto missing = kTextControls[i].Missing;
        if (missing && missing(EntryText(FEdits[i]->text())))
            SetFieldColor(FEdits[i], InvalidFieldColor());
        else
            ResetFieldColor(FEdits[i]);
    }
    // A closed drop-down list is drawn as a button, so both colours are set.
    const QColor state = FState->ItemIndex() < 0
                             ? InvalidFieldColor()
                             : QApplication::palette(FState).color(QPalette::Base);
    SetFieldColor(FState, state);
    QPalette palette = FState->palette();
    palette.setColor(QPalette::Button, FState->ItemIndex() < 0
                                           ? state
                                           : QApplication::palette(FState).color(QPalette::Button));
    FState->setPalette(palette);
}

bool TFrmPreparer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) Highlight();
    return QDialog::eventFilter(watched, event);
}

void TFrmPreparer::OkClick() {
    const TPreparerRec rec = StoredControls();
    try {
        PreparerRules::Validate(rec);
    } catch (const EFieldException& e) {
        if (e.FieldName() == QLatin1String("State"))
            FState->setFocus();
        else if (QLineEdit* edit = Edit(e.FieldName()))
            edit->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    FRec = rec;
    SavePreparer(FSettings, FRec);
    accept();
}
