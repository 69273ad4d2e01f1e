#include "gui/payroll/FrmManual.h"

#include "core/data/FieldTable.h"
#include "core/payroll/CalcEngine.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/Eligibility.h"
#include "core/payroll/ManualEntry.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/YtdReport.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/payroll/FrmClock.h"
#include "gui/payroll/FrmRecurring.h"
#include "gui/payroll/ManualFields.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FrmRecList.h"
#include "gui/widgets/RSNavigator.h"
#include "gui/yearend/FrmPPPOther.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace ManualFields;

namespace {

constexpr double kHoursMax = 9999.999999;
constexpr double kMoneyMax = 999999999.99;
constexpr double kWideMax = 99999999999.99;
const char* const kCheckHint = "Double click to change";

const char* const kGroupCaptions[] = {"Earnings", "Deductions", "Employer", "Other"};

// The hour fields, their clock button hints and the hours-paid item that
// limits vacation and sick time.
struct THourField {
    const char* Name;
    const char* Hint;
};
const THourField kHourFields[] = {
    {"RegularTime", "Enter regular time in hours and minutes"},
    {"OverTime", "Enter over time in hours and minutes"},
    {"HolidayTime", "Enter holiday time in hours and minutes"},
    {"VacationTime", "Enter vacation time in hours and minutes"},
    {"SickTime", "Enter sick time in hours and minutes"},
    {"OtherTime", "Enter other time in hours and minutes"},
};

QString Digits(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit()) digits += c;
    return digits;
}

TDollarEdit* NewAmountEdit(const QString& name, bool hours, bool wide, QWidget* parent) {
    auto* edit = new TDollarEdit(parent);
    edit->setObjectName(name);
    edit->SetMinusKey(true);
    edit->SetCentDigits(hours ? 6 : 2);
    edit->SetDollarDigits(hours ? 4 : wide ? 11 : 9);
    edit->SetMaxValue(hours ? kHoursMax : wide ? kWideMax : kMoneyMax);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999.99")) +
                        12);
    return edit;
}

} // namespace

TFrmManual::TFrmManual(TDataModule& dm, bool sampleFile, THooks hooks, QWidget* parent)
    : QDialog(parent), FDm(dm), FHooks(std::move(hooks)), FBinding(EmployeeFieldTable()) {
    setObjectName(QStringLiteral("FrmManual"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildHeader());
    auto* columns = new QWidget(this);
    BuildFields(columns);
    layout->addWidget(columns);
    layout->addWidget(BuildButtons());

    FFocusFrame = new QFrame(this);
    FFocusFrame->setObjectName(QStringLiteral("FocusFrame"));
    FFocusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    FFocusFrame->setStyleSheet(
        QStringLiteral("#FocusFrame { border: 2px solid black; background: transparent; }"));
    FFocusFrame->hide();

    FNavigator->SetRecordSet(&FDm.RSEmployee);
    if (sampleFile)
        FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList});
    else
        FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList, nbDelete});
    FNavigator->SetWrapAround(true);
    FNavigator->WatchKeysOf(this);
    FNavigator->OnBeforeAction = [this](TRSNavigator&) { BeforeAction(); };
    FNavigator->OnAfterAction = [this](TRSNavigator&) { AfterAction(); };
    FNavigator->OnBtnListClick = [this](TRSNavigator&) { ShowEmployeeList(FDm, this); };
    (new TEnterAsTab(this))->SetParentForm(this);

    TRecordSet& rs = FDm.RSEmployee;
    if (rs.CurrentRecord() < 1)
        rs.FirstRec();
    else
        rs.GetRec();
    ManualEntry::MoveToEligible(FDm, 1, true);
    ShowEmployee();
    FNavigator->InitNavigator();
}

QWidget* TFrmManual::BuildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    FPayPeriod = new QLabel(header);
    FPayPeriod->setObjectName(QStringLiteral("LblPayPeriod"));
    FPayDate = new QLabel(header);
    FPayDate->setObjectName(QStringLiteral("LblPayDate"));
    FCheckNumber = new QLineEdit(header);
    FCheckNumber->setObjectName(QStringLiteral("CheckNumber"));
    FCheckNumber->setReadOnly(true);
    FCheckNumber->setToolTip(QString::fromLatin1(kCheckHint));
    FCheckNumber->setFocusPolicy(Qt::ClickFocus);
    FCheckNumber->setFixedWidth(
        FCheckNumber->fontMetrics().horizontalAdvance(QStringLiteral("Check #: 9999999")) + 16);
    FCheckNumber->installEventFilter(this);
    row->addWidget(FPayPeriod);
    row->addWidget(FPayDate);
    row->addWidget(FCheckNumber);
    row->addStretch();
    FNavigator = new TRSNavigator(header);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->SetBtnFirstHint(QStringLiteral("First Employee (Alt+F)"));
    FNavigator->SetBtnNextHint(QStringLiteral("Next Employee (Alt+N)"));
    FNavigator->SetBtnPriorHint(QStringLiteral("Prior Employee (Alt+P)"));
    FNavigator->SetBtnLastHint(QStringLiteral("Last Employee (Alt+L)"));
    FNavigator->SetBtnListHint(QStringLiteral("List Employees (Alt+I)"));
    FNavigator->SetBtnNewHint(QStringLiteral("New Employee (Alt+E)"));
    FNavigator->SetBtnDeleteHint(QStringLiteral("Delete Employee Payroll (Alt+D)"));
    row->addWidget(FNavigator);
    return header;
}

void TFrmManual::BuildFields(QWidget* columns) {
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    QGroupBox* groups[4];
    QGridLayout* grids[4];
    auto* right = new QVBoxLayout;
    for (int g = 0; g < 4; ++g) {
        groups[g] = new QGroupBox(QString::fromLatin1(kGroupCaptions[g]), columns);
        grids[g] = new QGridLayout(groups[g]);
        grids[g]->setVerticalSpacing(2);
        grids[g]->setHorizontalSpacing(6);
        if (g < 2)
            row->addWidget(groups[g], 0, Qt::AlignTop);
        else
            right->addWidget(groups[g]);
    }
    right->addStretch();
    row->addLayout(right);

    int lines[4] = {0, 0, 0, 0};
    for (int i = 0; i < RowCount(); ++i) {
        const TRow& r = Rows()[i];
        QGroupBox* box = groups[r.Group];
        QGridLayout* grid = grids[r.Group];
        const int line = lines[r.Group]++;
        const QString amountName = QString::fromLatin1(r.Amount);
        auto* label = new QLabel(r.Label ? QString::fromLatin1(r.Label) : QString(), box);
        grid->addWidget(label, line, 0);
        if (r.Hours) {
            const QString hoursName = QString::fromLatin1(r.Hours);
            TDollarEdit* hours = NewAmountEdit(hoursName, true, false, box);
            hours->setFixedWidth(
                hours->fontMetrics().horizontalAdvance(QStringLiteral("-9999.999999")) + 12);
            grid->addWidget(hours, line, 1);
            auto* clock = new QToolButton(box);
            clock->setObjectName(QStringLiteral("Btn") + hoursName);
            clock->setText(QStringLiteral("..."));
            clock->setFocusPolicy(Qt::NoFocus);
            for (const THourField& h : kHourFields)
                if (hoursName == QLatin1String(h.Name))
                    clock->setToolTip(QString::fromLatin1(h.Hint));
            connect(clock, &QToolButton::clicked, this,
                    [this, hoursName] { ClockClick(hoursName); });
            grid->addWidget(clock, line, 2);
            FFields.insert(hoursName, hours);
            FLabels.insert(hoursName, label);
            FClocks.insert(hoursName, clock);
            FBinding.Bind(hours, r.Hours);
            hours->installEventFilter(this);
            connect(hours, &QLineEdit::textEdited, this, [this] { FModified = true; });
            label->setBuddy(hours);
        }
        TDollarEdit* amount = NewAmountEdit(amountName, false, r.Flags & fWide, box);
        grid->addWidget(amount, line, r.Group == gEarnings ? 3 : 1);
        if (r.Flags & (fFromHours | fTotal)) amount->setReadOnly(true);
        if (r.Flags & fTotal) {
            amount->SetFontColor(Qt::blue);
            amount->setFocusPolicy(Qt::ClickFocus);
        }
        if (r.Flags & fFeeds)
            connect(amount, &QLineEdit::textEdited, this, [this] { FModified = true; });
        if (!r.Hours) {
            FLabels.insert(amountName, label);
            label->setBuddy(amount);
        }
        FFields.insert(amountName, amount);
        FBinding.Bind(amount, r.Amount, iCur);
        amount->installEventFilter(this);
    }
    for (QGridLayout* grid : grids)
        grid->setColumnStretch(0, 1);
}

QWidget* TFrmManual::BuildButtons() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QList<QPushButton*> buttons = AddFormButtonRow(layout, box,
                                                         {{"BtnProcess", "P&rocess"},
                                                          {"BtnCalculate", "&Calculate"},
                                                          {"BtnEmployees", "E&mployees"},
                                                          {"BtnRecurring", "Rec&urring"},
                                                          {"BtnPriorPeriods", "Pri&or Periods"},
                                                          {"BtnYTD", "&YTD"},
                                                          {"BtnClose", "Clo&se"},
                                                          {"BtnHelp", "&Help"}});
    connect(buttons[0], &QPushButton::clicked, this, &TFrmManual::ProcessClick);
    connect(buttons[1], &QPushButton::clicked, this, &TFrmManual::CalculateClick);
    connect(buttons[2], &QPushButton::clicked, this, [this] {
        try {
            EndCheckNumberEditing();
            LeaveEmployee();
            if (FHooks.Employees) FHooks.Employees();
            FDm.RSEmployee.GetRec();
            ManualEntry::MoveToEligible(FDm, 1, true);
            Recalculate();
            ShowEmployee();
        } catch (const ECustomException& e) {
            MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        }
    });
    connect(buttons[3], &QPushButton::clicked, this, &TFrmManual::RecurringClick);
    connect(buttons[4], &QPushButton::clicked, this, [this] {
        TFrmPPPOther window(FDm, true, this);
        window.exec();
    });
    connect(buttons[5], &QPushButton::clicked, this, &TFrmManual::YtdClick);
    connect(buttons[6], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons[7], &QPushButton::clicked, this, [this] {
        if (FHooks.ShowHelp) FHooks.ShowHelp(HelpContext);
    });
    return box;
}

QPushButton* TFrmManual::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

bool TFrmManual::Execute(TDataModule& dm, bool sampleFile, THooks hooks, QWidget* parent) {
    if (ManualEntry::CountEligibleEmployees(dm) == 0) {
        MsgBox(ManualEntry::NoEligibleMessage, {}, mb::OK | mb::IconError);
        return false;
    }
    TFrmManual window(dm, sampleFile, std::move(hooks), parent);
    window.exec();
    return true;
}

// ---- the employee shown ----

void TFrmManual::ShowEmployee() {
    FShownRecord = FDm.RSEmployee.CurrentRecord();
    const TCompanyRec& c = FDm.CompanyRec;
    const TEmployeeRec& e = FDm.EmployeeRec;
    setWindowTitle(QStringLiteral("Employee Manual Entry - ") + TrimText(e.FullName));
    FPayPeriod->setText(
        QStringLiteral("Pay Period: %1 to %2").arg(c.PayDateFrom.Str(), c.PayDateTo.Str()));
    FPayDate->setText(QStringLiteral("Pay Date: ") + c.PayDate.Str());

    for (int i = 0; i < RowCount(); ++i) {
        const TRow& r = Rows()[i];
        if (!r.UserItem) continue;
        const auto& captions = r.Group == gEarnings     ? c.UserEarnings
                               : r.Group == gDeductions ? c.UserDeduct
                                                        : c.UserLib;
        const QString caption = TrimText(captions[r.UserItem]);
        const QString name = QString::fromLatin1(r.Amount);
        FLabels.value(name)->setText(caption);
        FFields.value(name)->setReadOnly(caption.isEmpty());
    }
    const QString other = TrimText(e.OtherRateDesc);
    FLabels.value(QStringLiteral("OtherTime"))
        ->setText(other.isEmpty() ? QStringLiteral("Other Hours/Days") : other);

    Field(QStringLiteral("OverTime"))->setReadOnly(e.OverTimeRate == 0);
    Field(QStringLiteral("OtherTime"))->setReadOnly(e.OtherRate == 0);
    const struct {
        const char* Field;
        double Accrued;
        int Paid;
    } limits[] = {{"VacationTime", e.VactAccrued, tdVacationPaid},
                  {"SickTime", e.SickAccrued, tdSickTimePaid}};
    for (const auto& l : limits) {
        TDollarEdit* field = Field(QString::fromLatin1(l.Field));
        const double left = l.Accrued - e.ToDate(l.Paid, iYtd);
        field->setReadOnly(left <= 0 || l.Accrued == 0);
        field->SetMaxValue(left > 0 ? std::min(left, kHoursMax) : kHoursMax);
    }
    for (auto it = FClocks.cbegin(); it != FClocks.cend(); ++it)
        it.value()->setEnabled(!e.Salaried && !Field(it.key())->isReadOnly());
    Button("BtnYTD")->setEnabled(FHooks.Preview && e.ToDate(tdGrossWages, iYtd) != 0);
    // Without a posted period there is no range to show.
    Button("BtnPriorPeriods")
        ->setEnabled(e.ToDate(tdGrossWages, iYtd) != 0 && c.PayPeriodCount > 0);
    LoadFields();
}

void TFrmManual::LoadFields() {
    FBinding.Load(&FDm.EmployeeRec);
    if (!FEditingCheck)
        FCheckNumber->setText(QStringLiteral("Check #: %1").arg(FDm.EmployeeRec.CheckNumber));
}

void TFrmManual::StoreFields() {
    FBinding.Store(&FDm.EmployeeRec);
    FDm.EmployeeRec.CheckNumber = Digits(FCheckNumber->text()).left(6).toInt();
}

void TFrmManual::Recalculate() {
    StoreFields();
    RecalculateEmployee(FDm);
    LoadFields();
    FModified = false;
}

void TFrmManual::LeaveEmployee() {
    if (FModified) {
        if (MsgBox(ManualEntry::ReprocessQuestion, {}, mb::YesNo | mb::IconInformation) == id::Yes)
            Recalculate();
        FModified = false;
    }
    StoreFields();
    ManualEntry::TotalsOnly(FDm.EmployeeRec, FDm.CompanyRec.IncludeTips);
    FDm.RSEmployee.PostRec();
}

void TFrmManual::OfferRenumbering() {
    if (FDm.CompanyRec.StartChkNum == 0) return;
    if (MsgBox(ManualEntry::RenumberQuestion, {}, mb::YesNo | mb::IconQuestion) != id::Yes) return;
    StoreFields();
    ManualEntry::RenumberChecks(FDm);
    LoadFields();
}

// ---- commands ----

void TFrmManual::ProcessClick() {
    try {
        const double shown = Field(QStringLiteral("GrossWages"))->Value();
        EndCheckNumberEditing();
        Recalculate();
        if (shown == 0 && FDm.EmployeeRec.ToDate(tdGrossWages, iCur) > 0) OfferRenumbering();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

void TFrmManual::CalculateClick() {
    EndCheckNumberEditing();
    StoreFields();
    ManualEntry::TotalsOnly(FDm.EmployeeRec, FDm.CompanyRec.IncludeTips);
    LoadFields();
}

void TFrmManual::DeleteFromPayrollClick() {
    if (Field(QStringLiteral("GrossWages"))->Value() == 0) return;
    if (MsgBox(ManualEntry::DeleteQuestion, {}, mb::YesNo | mb::IconQuestion | mb::DefButton2) !=
        id::Yes)
        return;
    try {
        StoreFields();
        ManualEntry::DeleteFromPayroll(FDm.EmployeeRec);
        FDm.RSEmployee.PostRec();
        FModified = false;
        LoadFields();
        OfferRenumbering();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

void TFrmManual::RecurringClick() {
    try {
        EndCheckNumberEditing();
        LeaveEmployee();
        TFrmRecurring::Execute(FDm, {false, false, FHooks.ShowHelp}, this);
        FDm.RSEmployee.GetRec();
        Recalculate();
        ShowEmployee();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

void TFrmManual::YtdClick() {
    if (!FHooks.Preview) return;
    EndCheckNumberEditing();
    StoreFields();
    TReportSystem rs;
    YtdReport::Configure(rs, FDm.EmployeeRec, FDm.CompanyRec, FHooks.Settings);
    FHooks.Preview(rs);
}

void TFrmManual::BeforeAction() {
    EndCheckNumberEditing();
    if (FNavigator->Action() == baDelete) {
        // The employee leaves this payroll, not the file.
        FNavigator->Cancel();
        DeleteFromPayrollClick();
        return;
    }
    try {
        LeaveEmployee();
    } catch (const ECustomException& e) {
        FNavigator->Cancel();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

void TFrmManual::AfterAction() {
    switch (FNavigator->Action()) {
    case baNext:
        ManualEntry::MoveToEligible(FDm, 1, true);
        break;
    case baPrior:
        ManualEntry::MoveToEligible(FDm, -1, true);
        break;
    default:
        if (CheckEligibility(FDm, true) != elEligible) {
            FDm.RSEmployee.SetCurrentRecord(FShownRecord);
            FDm.RSEmployee.GetRec();
        }
        break;
    }
    ShowEmployee();
}

void TFrmManual::ClockClick(const QString& hoursField) {
    TDollarEdit* field = Field(hoursField);
    field->setFocus();
    double hours = 0;
    if (!TFrmClock::Ask(this, hours)) return;
    field->SetValue(hours);
    FModified = true;
}

void TFrmManual::EditCheckNumber() {
    if (FEditingCheck) return;
    FEditingCheck = true;
    QString digits = Digits(FCheckNumber->text());
    FCheckNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,6}")), FCheckNumber));
    FCheckNumber->setText(digits.isEmpty() ? QStringLiteral("0") : digits);
    FCheckNumber->setReadOnly(false);
    FCheckNumber->setToolTip(QString());
    FCheckNumber->setFocus();
    FCheckNumber->selectAll();
}

void TFrmManual::EndCheckNumberEditing() {
    if (!FEditingCheck) return;
    FEditingCheck = false;
    const QString digits = Digits(FCheckNumber->text());
    delete FCheckNumber->validator();
    FCheckNumber->setValidator(nullptr);
    FCheckNumber->setText(QStringLiteral("Check #: ") +
                          (digits.isEmpty() ? QStringLiteral("0") : digits));
    FCheckNumber->setReadOnly(true);
    FCheckNumber->setToolTip(QString::fromLatin1(kCheckHint));
}

// ---- window ----

void TFrmManual::done(int result) {
    try {
        EndCheckNumberEditing();
        LeaveEmployee();
        ManualEntry::FinishManualEntry(FDm);
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
    QDialog::done(result);
}

void TFrmManual::FrameField(QWidget* field) {
    if (FBoldLabel) {
        QFont f = FBoldLabel->font();
        f.setBold(false);
        FBoldLabel->setFont(f);
        FBoldLabel = nullptr;
    }
    if (!field) {
        FFocusFrame->hide();
        return;
    }
    FFocusFrame->setParent(field->parentWidget());
    FFocusFrame->setGeometry(field->geometry().adjusted(-2, -2, 2, 2));
    FFocusFrame->show();
    FFocusFrame->raise();
    if (QLabel* label = FLabels.value(field->objectName())) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        FBoldLabel = label;
    }
}

bool TFrmManual::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FCheckNumber) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            EditCheckNumber();
            return true;
        }
        if (event->type() == QEvent::FocusOut) EndCheckNumberEditing();
        return QDialog::eventFilter(watched, event);
    }
    auto* field = qobject_cast<TDollarEdit*>(watched);
    if (!field) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        FrameField(field);
        break;
    case QEvent::FocusOut:
        FrameField(nullptr);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            Field(QString::fromLatin1(key->key() == Qt::Key_Home ? "RegularTime" : "DICompWages"))
                ->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
