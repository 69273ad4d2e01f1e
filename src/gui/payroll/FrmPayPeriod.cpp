#include "gui/payroll/FrmPayPeriod.h"

#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/widgets/DialogButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const char* const kFrequencies[][2] = {
    {"pfAll", "All"},           {"pfWeekly", "Weekly"},
    {"pfBiWeekly", "Biweekly"}, {"pfSemiMonthly", "Semimonthly"},
    {"pfMonthly", "Monthly"},
};

QLabel* BuddyLabel(const QString& caption, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

} // namespace

TFrmPayPeriod::TFrmPayPeriod(TDataModule& dm, TClosings closings, QWidget* parent)
    : QDialog(parent), FDm(dm), FClosings(std::move(closings)) {
    setObjectName(QStringLiteral("FrmPayPeriod"));
    setWindowTitle(QStringLiteral("Payroll Processing Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(BuildPeriodGroup());
    layout->addWidget(BuildFrequencyGroup());
    layout->addWidget(BuildOperationsGroup());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (new TEnterAsTab(this))->SetParentForm(this);
    for (const auto key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, &TFrmPayPeriod::ProcessClick);
    }
    connect(FBtnProcess, &QPushButton::clicked, this, &TFrmPayPeriod::ProcessClick);
    connect(FBtnCancel, &QPushButton::clicked, this, &TFrmPayPeriod::CancelClick);
    connect(FBtnCloseMonth, &QPushButton::clicked, this,
            [this] { RunClosing(TCommandId::CloseMonth); });
    connect(FBtnCloseQuarter, &QPushButton::clicked, this,
            [this] { RunClosing(TCommandId::CloseQuarter); });

    Load(PayPeriodEntryOf(FDm.CompanyRec));
    FollowClosings();
    ColourFields();
    FPayDateFrom->setFocus();
}

QGroupBox* TFrmPayPeriod::BuildPeriodGroup() {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const auto dateEdit = [this, group](const char* name) {
        auto* edit = new TDateEdit(group);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                            16);
        edit->installEventFilter(this);
        return edit;
    };
    FPayDateFrom = dateEdit("PayDateFrom");
    FPayDateTo = dateEdit("PayDateTo");
    FPayDate = dateEdit("PayDate");
    FStartChkNum = new TFilterEdit(group);
    FStartChkNum->setObjectName(QStringLiteral("StartChkNum"));
    FStartChkNum->SetValidChars(QStringLiteral("[0..9,+,-]"));
    FStartChkNum->setMaxLength(6);
    FStartChkNum->setAlignment(Qt::AlignRight);
    FStartChkNum->setFixedWidth(FPayDate->width());
    FStartChkNum->installEventFilter(this);

    grid->addWidget(BuddyLabel(QStringLiteral("Pay Period"), FPayDateFrom, group), 0, 0);
    grid->addWidget(FPayDateFrom, 0, 1);
    grid->addWidget(BuddyLabel(QStringLiteral("to"), FPayDateTo, group), 0, 2, Qt::AlignCenter);
    grid->addWidget(FPayDateTo, 0, 3);
    grid->addWidget(BuddyLabel(QStringLiteral("Pay Date"), FPayDate, group), 1, 0);
    grid->addWidget(FPayDate, 1, 1);
    grid->addWidget(BuddyLabel(QStringLiteral("Starting Check #"), FStartChkNum, group), 2, 0);
    grid->addWidget(FStartChkNum, 2, 1);
    grid->setColumnStretch(4, 1);
    return group;
}

QGroupBox* TFrmPayPeriod::BuildFrequencyGroup() {
    auto* group = new QGroupBox(QStringLiteral("Payroll Frequency to be Processed"), this);
    auto* row = new QHBoxLayout(group);
    row->setSpacing(16);
    for (const auto& f : kFrequencies) {
        auto* button = new QRadioButton(QString::fromLatin1(f[1]), group);
        button->setObjectName(QString::fromLatin1(f[0]));
        row->addWidget(button);
        FFrequency << button;
    }
    row->addStretch();
    return group;
}

QGroupBox* TFrmPayPeriod::BuildOperationsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Operations"), this);
    auto* row = new QHBoxLayout(group);
    FBtnProcess = NewFormButton(QStringLiteral("&Process"), "BtnProcess", group);
    FBtnCancel = NewFormButton(QStringLiteral("&Cancel"), "BtnCancel", group);
    FBtnCloseMonth = NewFormButton(QStringLiteral("Close &Month"), "BtnCloseMonth", group);
    FBtnCloseQuarter = NewFormButton(QStringLiteral("Close &Quarter"), "BtnCloseQuarter", group);
    for (QPushButton* b : {FBtnProcess, FBtnCancel, FBtnCloseMonth, FBtnCloseQuarter})
        row->addWidget(b);
    return group;
}

bool TFrmPayPeriod::Execute(TDataModule& dm, TClosings closings, QWidget* parent) {
    TFrmPayPeriod window(dm, std::move(closings), parent);
    return window.exec() == QDialog::Accepted;
}

TPayPeriodEntry TFrmPayPeriod::Entry() const {
    TPayPeriodEntry entry{FPayDateFrom->Text(), FPayDateTo->Text(), FPayDate->Text(),
                          FStartChkNum->text(), 0};
    for (int i = 0; i < FFrequency.size(); ++i)
        if (FFrequency[i]->isChecked()) entry.PayFrequencyFilter = i;
    return entry;
}

void TFrmPayPeriod::Load(const TPayPeriodEntry& entry) {
    FPayDateFrom->SetText(entry.PayDateFrom);
    FPayDateTo->SetText(entry.PayDateTo);
    FPayDate->SetText(entry.PayDate);
    FStartChkNum->setText(entry.StartChkNum);
    // A damaged filter shows as All, which is also what posting steps by.
    const int filter = entry.PayFrequencyFilter >= 0 && entry.PayFrequencyFilter < FFrequency.size()
                           ? entry.PayFrequencyFilter
                           : 0;
    FFrequency[filter]->setChecked(true);
    // Tab into the group lands on the chosen frequency, as the arrow keys
    // keep it once the group had the focus.
    for (QRadioButton* button : FFrequency)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TFrmPayPeriod::FollowClosings() {
    const auto enabled = [this](TCommandId command) {
        return FClosings.Enabled && FClosings.Enabled(command);
    };
    FBtnCloseMonth->setEnabled(enabled(TCommandId::CloseMonth));
    FBtnCloseQuarter->setEnabled(enabled(TCommandId::CloseQuarter));
}

void TFrmPayPeriod::RunClosing(TCommandId command) {
    if (FClosings.Run) FClosings.Run(command);
    FollowClosings();
}

void TFrmPayPeriod::ColourFields() {
    const TPayPeriodFaults faults = PayPeriodFaults(Entry(), FDm.CompanyRec.GenerateChk);
    const std::pair<QWidget*, bool> fields[] = {
        {FPayDateFrom, faults.PayDateFrom},
        {FPayDateTo, faults.PayDateTo},
        {FPayDate, faults.PayDate},
        {FStartChkNum, faults.StartChkNum},
    };
    for (const auto& [field, wrong] : fields) {
        if (wrong)
            SetFieldColor(field, InvalidFieldColor());
        else
            ResetFieldColor(field);
    }
}

void TFrmPayPeriod::ProcessClick() {
    try {
        const auto goOn = [](const QString& question) {
            return MsgBox(question, {}, mb::YesNo | mb::IconWarning | mb::DefButton2) == id::Yes;
        };
        if (!ProcessPayPeriod(FDm, Entry(), FBtnCloseMonth->isEnabled(),
                              FBtnCloseQuarter->isEnabled(), goOn))
            return;
    } catch (const EFieldException& e) {
        if (QWidget* field = findChild<QWidget*>(e.FieldName())) field->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    accept();
}

void TFrmPayPeriod::CancelClick() {
    try {
        CancelPayPeriodEntry(FDm, Entry());
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    reject();
}

bool TFrmPayPeriod::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FStartChkNum && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed == QLatin1String("+") || typed == QLatin1String("-")) {
            FStartChkNum->setText(
                StepStartCheckNumber(FStartChkNum->text(), typed == u'+' ? 1 : -1));
            ColourFields();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && qobject_cast<TDateEdit*>(watched)) ColourFields();
    return QDialog::eventFilter(watched, event);
}
