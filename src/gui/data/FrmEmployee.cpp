#include "gui/data/FrmEmployee.h"

#include "core/storage/DataModule.h"
#include "core/storage/EmployeeDelete.h"
#include "core/storage/EmployeeImport.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/Text.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/data/EmployeeSections.h"
#include "gui/data/EmployeeToDateGrid.h"
#include "gui/data/RecordBinding.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FrmRecList.h"
#include "gui/widgets/RSNavigator.h"
#include "gui/widgets/WindowScaling.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstring>
#include <memory>

namespace {

const char* const kCaption = "Employee File Maintenance - ";

// The dates and the frequency that decide who a pay period pays.
const char* const kRestrictedFields[] = {"DateHired",    "DateSuspend", "DateSuspEnds",
                                         "DateResigned", "Deceased",    "Frequency"};

QString FieldTextOf(const QWidget* field) {
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    return edit ? edit->text().trimmed() : QString();
}

} // namespace

TFrmEmployee::TFrmEmployee(TDataModule& dm, int scalingPct, const QString& sampleFile,
                           QWidget* parent)
    : QDialog(parent), FDm(dm), FSampleFile(sampleFile) {
    setObjectName(QStringLiteral("FrmEmployee"));
    setWindowTitle(QLatin1String(kCaption));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    FNavigator = new TRSNavigator(this);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->SetBtnFirstHint(QStringLiteral("First Employee (Alt+F)"));
    FNavigator->SetBtnNextHint(QStringLiteral("Next Employee (Alt+N)"));
    FNavigator->SetBtnPriorHint(QStringLiteral("Prior Employee (Alt+P)"));
    FNavigator->SetBtnLastHint(QStringLiteral("Last Employee (Alt+L)"));
    FNavigator->SetBtnListHint(QStringLiteral("List Employees (Alt+I)"));
    FNavigator->SetBtnNewHint(QStringLiteral("New Employee (Alt+E)"));
    FNavigator->SetBtnDeleteHint(QStringLiteral("Delete Employee (Alt+D)"));
    top->addWidget(FNavigator);
    top->addStretch();
    layout->addLayout(top);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("ScrollBox"));
    FScroll->setWidgetResizable(true);
    auto* page = new QWidget(FScroll);
    auto* pageLayout = new QVBoxLayout(page);
    FSections = new TEmployeeSections(TEmployeeSections::TWindow::Edit, page, pageLayout);
    FGrid = new TEmployeeToDateGrid(*FSections);
    pageLayout->addStretch();
    FScroll->setWidget(page);
    layout->addWidget(FScroll);

    const QList<QPushButton*> buttons = AddFormButtonRow(layout, this,
                                                         {{"BtnCalculate", "&Calculate"},
                                                          {"BtnFormW4", "Form W-&4"},
                                                          {"BtnClose", "Cl&ose"},
                                                          {"BtnHelp", "&Help"}});
    FBtnCalculate = buttons[0];
    FBtnFormW4 = buttons[1];
    FBtnClose = buttons[2];
    FBtnHelp = buttons[3];
    FCalculateNote = new QLabel(this);
    FCalculateNote->setObjectName(QStringLiteral("CalculateNote"));
    layout->insertWidget(layout->count() - 1, FCalculateNote, 0, Qt::AlignRight);
    TEmployeeSections::DisableFormW4(FBtnFormW4);

    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetParentForm(this);
    FNavigator->WatchKeysOf(this);
    qApp->installEventFilter(this);
    FNavigator->OnBeforeAction = [this](TRSNavigator&) { BeforeAction(); };
    FNavigator->OnAfterAction = [this](TRSNavigator&) { AfterAction(); };
    FNavigator->OnBtnListClick = [this](TRSNavigator&) { ShowEmployeeList(FDm, this); };
    connect(FSections, &TEmployeeSections::FieldLeft, this, [this](QWidget* field) {
        for (const char* name : {"FirstName", "MiddleName", "LastName", "Suffix"})
            if (field->objectName() == QLatin1String(name)) UpdateCaption();
        Highlight();
    });
    connect(FSections, &TEmployeeSections::StatusChanged, this, [this] { Highlight(); });
    connect(FSections, &TEmployeeSections::NameEdited, this,
            [this] { FDm.EmployeeListDirty = true; });
    connect(FBtnCalculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(FBtnFormW4, &QPushButton::clicked, this, [this] { FormW4Click(); });
    connect(FBtnClose, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(HelpContext); });
    resize(1240, 760);
    ApplyWindowScaling(this, scalingPct);
}

void TFrmEmployee::Execute(TDataModule& dm, QWidget* parent, int scalingPct,
                           const QString& sampleFile,
                           const std::function<void(int context)>& showHelp,
                           const TFormW4& formW4) {
    TFrmEmployee window(dm, scalingPct, sampleFile, parent);
    if (showHelp) connect(&window, &TFrmEmployee::HelpRequested, &window, showHelp);
    if (formW4) window.SetFormW4(formW4);
    window.exec();
}

QWidget* TFrmEmployee::Field(const QString& name) const {
    return FSections->Field(name);
}

void TFrmEmployee::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FOpened) return;
    FOpened = true;
    OpenRecord();
}

void TFrmEmployee::OpenRecord() {
    TRecordSet& rs = FDm.RSEmployee;
    FSections->SetCityNames(EmployeeContextOf(FDm, 0).CityNames);
    FSections->LoadLists(TDataModule::DepartmentFileOf(FDm.CurrentFileName),
                         TDataModule::PositionFileOf(FDm.CurrentFileName));
    FGrid->SetCaptions(FDm.CompanyRec);
    if (rs.RecordCount() == 0) {
        // An employee file without records: the first post makes record 1.
        TEmployeeRec::InitNew(FDm.EmployeeRec);
    } else {
        if (rs.CurrentRecord() < 1 || rs.CurrentRecord() > rs.LastRecord()) rs.SetCurrentRecord(1);
        rs.GetRec();
    }
    FNavigator->SetRecordSet(&rs);
    FNavigator->InitNavigator();
    SetRestricted();
    LoadRecord();
    FScroll->verticalScrollBar()->setValue(0);
}

void TFrmEmployee::SetRestricted() {
    FRestricted = SameFile(FDm.CurrentFileName, FSampleFile) || IsValidDate(FDm.CompanyRec.PayDate);
    if (!FRestricted) return;
    FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList});
    for (const char* name : kRestrictedFields)
        Field(QLatin1String(name))->setEnabled(false);
}

void TFrmEmployee::RefreshContext() {
    FContext = EmployeeContextOf(FDm, FPendingNew ? 0 : FDm.RSEmployee.CurrentRecord());
}

void TFrmEmployee::LoadRecord() {
    RefreshContext();
    FSections->Load(FDm.EmployeeRec);
    FLoadedSocSecNum = TrimText(FDm.EmployeeRec.SocSecNum);
    FCalculateNote->clear();
    UpdateCaption();
    FSections->UpdateAmtOfRaise();
    Highlight();
}

void TFrmEmployee::UpdateCaption() {
    QStringList parts;
    for (const char* name : {"FirstName", "MiddleName", "LastName", "Suffix"}) {
        const QString part = FieldTextOf(Field(QLatin1String(name)));
        if (!part.isEmpty()) parts << part;
    }
    // A new employee without a name yet is not left with a dangling dash.
    setWindowTitle(parts.isEmpty() ? QStringLiteral("Employee File Maintenance - New Employee")
                                   : QLatin1String(kCaption) + parts.join(u' '));
}

std::unique_ptr<TEmployeeRec> TFrmEmployee::Entries() {
    auto rec = std::make_unique<TEmployeeRec>(FDm.EmployeeRec);
    FSections->Store(*rec);
    FContext.SocSecNumEdited = TrimText(rec->SocSecNum) != FLoadedSocSecNum;
    return rec;
}

void TFrmEmployee::Highlight() {
    const auto rec = Entries();
    FSections->Highlight(EmployeeRules::InvalidFields(*rec, FDm.CompanyRec, FContext));
}

void TFrmEmployee::FocusField(const QString& name) {
    if (QWidget* field = Field(name)) {
        FScroll->ensureWidgetVisible(field);
        field->setFocus();
    }
}

void TFrmEmployee::StoreRecord() {
    const auto rec = Entries();
    try {
        EmployeeRules::Validate(*rec, FDm.CompanyRec, FContext);
    } catch (const EFieldException& e) {
        FocusField(e.FieldName());
        throw;
    }
    EmployeeRules::ApplyDerivedFields(*rec, FContext);
    EmployeeRules::RecalcToDateTotals(*rec, iMtd, FDm.CompanyRec.IncludeTips);
    // Another program holds the file: the entries are dropped rather than
    // keeping the window from closing.
    TRecordSet& rs = FDm.RSEmployee;
    if (!rs.CanWrite()) return;
    if (FPendingNew) {
        const int before = rs.RecordCount();
        rs.NewRec(); // a full file raises with its own message
        if (rs.RecordCount() == before) return;
        SetPendingNew(false);
    }
    FDm.EmployeeRec = *rec;
    rs.PostRec();
    FDm.EmployeeCount = rs.RecordCount();
    FLoadedSocSecNum = TrimText(rec->SocSecNum);
}

void TFrmEmployee::BeforeAction() {
    const TButtonAction action = FNavigator->Action();
    if (FPendingNew && action == baNew && NewEmployeeUntouched()) {
        // Already on a blank new employee.
        FNavigator->Cancel();
        Field(QStringLiteral("FirstName"))->setFocus();
        return;
    }
    if (FPendingNew && (action == baDelete || NewEmployeeUntouched())) {
        // Deleting the unsaved employee only drops it; moving away from one
        // left blank asks first.
        const bool dropped = DiscardNewEmployee(
            action == baDelete ? QString()
                               : QStringLiteral("The new employee has not been filled in."));
        if (action == baDelete || !dropped) {
            FNavigator->Cancel();
            if (dropped) LoadRecord();
            return;
        }
        if (action == baPrior) {
            // The new employee came after the last one.
            FNavigator->Cancel();
            FDm.RSEmployee.LastRec();
            AfterAction();
            FNavigator->InitNavigator();
            return;
        }
    } else if (action == baDelete) {
        CheckEmployeeDeletable(FDm.EmployeeRec); // says why not before asking
        return;
    } else {
        StoreRecord();
        FSections->AddListTexts();
    }
    if (action == baNew) {
        FNavigator->Cancel();
        StartNewEmployee();
    }
}

void TFrmEmployee::AfterAction() {
    FDm.EmployeeCount = FDm.RSEmployee.RecordCount();
    LoadRecord();
}

void TFrmEmployee::StartNewEmployee() {
    SetPendingNew(true);
    TEmployeeRec::InitNew(FDm.EmployeeRec);
    LoadRecord();
    FScroll->verticalScrollBar()->setValue(0);
    FSections->ClearMaritalStatus();
    Field(QStringLiteral("FirstName"))->setFocus();
    Highlight();
    FBlankNew = Entries();
}

void TFrmEmployee::SetPendingNew(bool pending) {
    FPendingNew = pending;
    FNavigator->SetAppending(pending);
}

bool TFrmEmployee::NewEmployeeUntouched() {
    const auto now = Entries();
    return FBlankNew && std::memcmp(now.get(), FBlankNew.get(), sizeof(TEmployeeRec)) == 0;
}

bool TFrmEmployee::DiscardNewEmployee(const QString& why) {
    const QString question =
        (why.isEmpty() ? QString() : why + QStringLiteral("~~")) +
        QStringLiteral("Discard the new employee? Nothing of it has been saved.");
    if (MsgBox(question, {}, mb::YesNo | mb::IconQuestion | mb::DefButton2) != id::Yes) {
        if (why.isEmpty() || NewEmployeeUntouched()) Field(QStringLiteral("FirstName"))->setFocus();
        return false;
    }
    SetPendingNew(false);
    FBlankNew.reset();
    TRecordSet& rs = FDm.RSEmployee;
    if (rs.RecordCount() > 0)
        rs.GetRec();
    else
        TEmployeeRec::InitNew(FDm.EmployeeRec);
    return true;
}

void TFrmEmployee::SetFormW4(TFormW4 formW4) {
    FFormW4 = std::move(formW4);
    FBtnFormW4->setEnabled(bool(FFormW4));
    FBtnFormW4->setToolTip(QString());
}

void TFrmEmployee::FormW4Click() {
    if (!FFormW4) return;
    // The certificate works on the entries; the window stores them as always.
    const auto rec = Entries();
    if (!FFormW4(*rec)) return;
    FDm.EmployeeRec = *rec;
    FSections->Load(FDm.EmployeeRec);
    UpdateCaption();
    Highlight();
}

void TFrmEmployee::CalculateClick() {
    // The totals come from the entries as they stand; checking them waits for the store.
    FSections->Store(FDm.EmployeeRec);
    const auto before = std::make_unique<TEmployeeRec>(FDm.EmployeeRec);
    EmployeeRules::RecalcToDateTotals(FDm.EmployeeRec, iMtd, FDm.CompanyRec.IncludeTips);
    const int changed = EmployeeRules::ChangedToDateTotals(*before, FDm.EmployeeRec);
    FSections->Load(FDm.EmployeeRec);
    Highlight();
    // The button changes figures the user may not be looking at: say what it did.
    FCalculateNote->setText(
        changed == 0   ? QStringLiteral("Gross wages, deductions, net pay and liabilities to date "
                                          "recalculated: all were right.")
        : changed == 1 ? QStringLiteral("Gross wages, deductions, net pay and "
                                        "liabilities to date recalculated: 1 total "
                                        "changed.")
                       : QStringLiteral("Gross wages, deductions, net pay and liabilities "
                                        "to date recalculated: %1 totals changed.")
                             .arg(changed));
}

bool TFrmEmployee::UntouchedEmptyFile() {
    const auto unnamed = [](const TEmployeeRec& rec) {
        return IsBlank(rec.FirstName) && IsBlank(rec.LastName) && IsBlank(rec.SocSecNum) &&
               rec.EmployeeNum == 0;
    };
    return FDm.RSEmployee.RecordCount() <= 1 && unnamed(FDm.EmployeeRec) && unnamed(*Entries());
}

void TFrmEmployee::CloseClick() {
    // A new client's file may be left before its first employee is typed in.
    if (!FPendingNew && UntouchedEmptyFile()) {
        accept();
        return;
    }
    if (FPendingNew) {
        if (NewEmployeeUntouched()) {
            if (DiscardNewEmployee(QStringLiteral("The new employee has not been filled in.")))
                accept();
            return;
        }
        try {
            StoreRecord();
        } catch (const EFieldException& e) {
            // The refusal says why; the user may still finish the entry or drop it.
            if (DiscardNewEmployee(e.Message())) accept();
            return;
        }
    }
    const bool stored = StoreOrShowError([this] {
        StoreRecord();
        if (FDm.RSEmployee.BrowseOnly()) return;
        FSections->AddListTexts();
        FSections->SaveLists();
    });
    if (stored) accept();
}

void TFrmEmployee::reject() {
    CloseClick();
}

bool TFrmEmployee::ScrollKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) return false;
    const bool ctrl = modifiers == Qt::ControlModifier;
    QScrollBar* bar = FScroll->verticalScrollBar();
    switch (key) {
    case Qt::Key_PageUp:
        bar->setValue(bar->value() - PageScroll);
        return true;
    case Qt::Key_PageDown:
        bar->setValue(bar->value() + PageScroll);
        return true;
    case Qt::Key_Up:
        bar->setValue(bar->value() - bar->singleStep());
        return true;
    case Qt::Key_Down:
        bar->setValue(bar->value() + bar->singleStep());
        return true;
    case Qt::Key_Home:
        if (!ctrl) return false;
        bar->setValue(bar->minimum());
        Field(QStringLiteral("FirstName"))->setFocus();
        return true;
    case Qt::Key_End:
        if (!ctrl) return false;
        bar->setValue(bar->maximum());
        FGrid->LastEdit()->setFocus();
        return true;
    default:
        return false;
    }
}

bool TFrmEmployee::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (ScrollKey(key->key(), key->modifiers())) return true;
    } else if (event->type() == QEvent::Wheel &&
               FScroll->isAncestorOf(static_cast<QWidget*>(watched))) {
        // The wheel moves the form, never the value of a list under the pointer.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        QScrollBar* bar = FScroll->verticalScrollBar();
        if (delta != 0) bar->setValue(bar->value() + (delta > 0 ? -1 : 1) * bar->singleStep());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
