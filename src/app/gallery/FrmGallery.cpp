#include "app/gallery/FrmGallery.h"

#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DeluxeComboBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/controls/StateEdit.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

TFrmGallery::TFrmGallery(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Salvora 2025 - data-entry controls"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Try each field; Enter moves on, Esc closes"), this);
    FForm = new QFormLayout(group);
    FForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FForm->setHorizontalSpacing(12);
    FForm->setVerticalSpacing(6);
    outer->addWidget(group);

    auto* name = new TFilterEdit(this);
    name->SetValidChars(QStringLiteral("[A..Z,a..z,., ]"));
    name->SetBeepOnInvalid(true);
    AddField(name, QStringLiteral("Name"),
             QStringLiteral("letters, \".\" and space; Ctrl+L, Ctrl+U"));

    auto* code = new TFilterEdit(this);
    code->SetValidChars(QStringLiteral("[A..Z,&]"));
    code->SetCharCase(TFilterEdit::ecUpperCase);
    code->SetRequiredField(true);
    code->setMaxLength(4);
    code->setText(QStringLiteral("AB&C"));
    AddField(code, QStringLiteral("Code"), QStringLiteral("required; upper case, A-Z and &"));

    auto* reference = new TFilterEdit(this);
    reference->SetValidChars(QStringLiteral("[0..9,-,/]"));
    AddField(reference, QStringLiteral("Reference"), QStringLiteral("digits, \"-\" and \"/\""));

    auto* rate = new TDollarEdit(this);
    rate->SetValue(1234.5);
    AddField(rate, QStringLiteral("Amount"),
             QStringLiteral("9 dollar digits, 2 decimals; C or double-click: calculator"));

    auto* wage = new TDollarEdit(this);
    wage->SetCurrency(true);
    wage->SetMinusKey(false);
    wage->SetValue(52000);
    AddField(wage, QStringLiteral("Wage"), QStringLiteral("currency, no negative amounts"));

    auto* percent = new TDollarEdit(this);
    percent->SetMaxValue(100);
    percent->SetRequiredField(true);
    percent->SetValue(-12.25);
    AddField(percent, QStringLiteral("Percent"), QStringLiteral("required, at most 100.00"));

    auto* hours = new TDollarEdit(this);
    hours->SetDollarDigits(4);
    hours->SetCentDigits(6);
    hours->SetValue(40);
    AddField(hours, QStringLiteral("Hours"), QStringLiteral("4 digits, 6 decimals"));

    auto* hired = new TDateEdit(this);
    hired->SetText(QStringLiteral("02/28/2024"));
    AddField(hired, QStringLiteral("Date hired"),
             QStringLiteral("+ - M H Y R W K T; C or double-click: calendar"));

    auto* state = new TStateEdit(this);
    state->SetItemIndex(StateIndex(QStringLiteral("NY")));
    AddField(state, QStringLiteral("State"), QStringLiteral("type a letter; Backspace clears"));

    auto* exempt = new TCheckBoxEdit(this);
    exempt->SetChecked(true);
    AddField(exempt, QStringLiteral("Exempt"), QStringLiteral("Space or click"));

    FDepartments = new TDeluxeComboBox(this);
    FDepartments->SetFileName(QDir::temp().filePath(QStringLiteral("salvora-gallery.Dep")));
    FDepartments->LoadItems();
    if (FDepartments->count() == 0)
        FDepartments->addItems({QStringLiteral("Administration"), QStringLiteral("Sales"),
                                QStringLiteral("Shipping")});
    FDepartments->setEditText(QString());
    FDepartments->setMinimumWidth(160);
    AddField(FDepartments, QStringLiteral("Department"),
             QStringLiteral("completes from the list; new entries go first"));

    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEscapeAsClose(true);
    enterAsTab->SetParentForm(this);
}

QWidget* TFrmGallery::AddField(QWidget* field, const QString& label, const QString& note) {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(field);
    row->addWidget(Note(note, this), 1);
    FForm->addRow(label, row);
    field->installEventFilter(this);
    FFields << field;
    return field;
}

bool TFrmGallery::IsInvalid(const QWidget* field) {
    if (const auto* date = qobject_cast<const TDateEdit*>(field))
        return !date->IsBlankDate() && !IsValidDate(date->Text());
    if (const auto* filter = qobject_cast<const TFilterEdit*>(field))
        return filter->RequiredField() && IsBlank(filter->text());
    if (const auto* money = qobject_cast<const TDollarEdit*>(field))
        return money->RequiredField() && money->Value() == 0;
    return false;
}

bool TFrmGallery::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Boxes and pop-ups take the focus for a moment; the field stays current.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                SetFieldColor(field, FocusedFieldColor());
            else if (IsInvalid(field))
                SetFieldColor(field, InvalidFieldColor());
            else
                ResetFieldColor(field);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmGallery::closeEvent(QCloseEvent* event) {
    try {
        FDepartments->SaveItems();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
    QWidget::closeEvent(event);
}
