#include "gui/data/FrmNewEmployee.h"

#include "core/payroll/W4Certificate.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeImport.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/data/EmployeeSections.h"
#include "gui/data/RecordBinding.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/WindowScaling.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace {

const char* const kCancelQuestion = "This will discard all entries and the new employee will not "
                                    "be created, are you sure you want to cancel?";

} // namespace

TFrmNewEmployee::TFrmNewEmployee(TDataModule& dm, int scalingPct, QWidget* parent)
    : QDialog(parent), FDm(dm) {
    setObjectName(QStringLiteral("FrmNewEmployee"));
    setWindowTitle(QStringLiteral("Create New Employee"));
    auto* layout = new QVBoxLayout(this);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("ScrollBox"));
    FScroll->setWidgetResizable(true);
    auto* page = new QWidget(FScroll);
    auto* pageLayout = new QVBoxLayout(page);
    FSections = new TEmployeeSections(TEmployeeSections::TWindow::New, page, pageLayout);
    FEntries = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*FEntries);
    pageLayout->addStretch();
    FScroll->setWidget(page);
    layout->addWidget(FScroll);

    const QList<QPushButton*> buttons = AddFormButtonRow(
        layout, this, {{"BtnOk", "&OK"}, {"BtnCancel", "&Cancel"}, {"BtnFormW4", "Form W-&4"}});
    FBtnOk = buttons[0];
    FBtnCancel = buttons[1];
    FBtnFormW4 = buttons[2];
    TEmployeeSections::DisableFormW4(FBtnFormW4);

    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetParentForm(this);
    connect(FSections, &TEmployeeSections::FieldLeft, this, [this] { Highlight(); });
    connect(FSections, &TEmployeeSections::StatusChanged, this, [this] { Highlight(); });
    connect(FBtnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(FBtnFormW4, &QPushButton::clicked, this, [this] {
        if (!FFormW4) return;
        FSections->Store(*FEntries);
        if (FFormW4(*FEntries)) FSections->Load(*FEntries);
        Highlight();
    });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    resize(1240, 760);
    ApplyWindowScaling(this, scalingPct);
}

TFrmNewEmployee::~TFrmNewEmployee() = default;

void TFrmNewEmployee::SetFormW4(std::function<bool(TEmployeeRec&)> formW4) {
    FFormW4 = std::move(formW4);
    FBtnFormW4->setEnabled(bool(FFormW4));
    FBtnFormW4->setToolTip(QString());
}

bool TFrmNewEmployee::Execute(TDataModule& dm, QWidget* parent, int scalingPct) {
    TFrmNewEmployee window(dm, scalingPct, parent);
    return window.exec() == QDialog::Accepted;
}

QWidget* TFrmNewEmployee::Field(const QString& name) const {
    return FSections->Field(name);
}

void TFrmNewEmployee::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FOpened) return;
    FOpened = true;
    Open();
}

void TFrmNewEmployee::Open() {
    FContext = EmployeeContextOf(FDm, 0);
    FSections->SetCityNames(FContext.CityNames);
    FSections->LoadLists(TDataModule::DepartmentFileOf(FDm.CurrentFileName),
                         TDataModule::PositionFileOf(FDm.CurrentFileName));
    FSections->Load(*FEntries);
    // The payroll in process pays one frequency only.
    const int frequency = FDm.CompanyRec.PayFrequencyFilter;
    if (frequency >= 1 && frequency <= 4) {
        auto* list = qobject_cast<QComboBox*>(Field(QStringLiteral("Frequency")));
        list->setCurrentIndex(frequency - 1);
        list->setEnabled(false);
    }
    Highlight();
}

void TFrmNewEmployee::Highlight() {
    auto rec = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*rec);
    FSections->Store(*rec);
    FSections->Highlight(EmployeeRules::InvalidNewFields(*rec, FDm.CompanyRec, FContext));
}

bool TFrmNewEmployee::CreateEmployee() {
    auto rec = std::make_unique<TEmployeeRec>(*FEntries);
    FSections->Store(*rec);
    try {
        EmployeeRules::ValidateNew(*rec, FDm.CompanyRec, FContext);
    } catch (const EFieldException& e) {
        if (QWidget* field = Field(e.FieldName())) {
            FScroll->ensureWidgetVisible(field);
            field->setFocus();
        }
        throw;
    }
    FDm.CheckNotBrowseMode();
    TRecordSet& rs = FDm.RSEmployee;
    rs.NewRec(); // a full file raises: the entries never land on the current employee
    // The creation defaults stay for the fields this window does not have.
    FSections->Store(FDm.EmployeeRec);
    W4Certificate::CopyEntries(*FEntries, FDm.EmployeeRec);
    EmployeeRules::ApplyDerivedFields(FDm.EmployeeRec, FContext);
    rs.PostRec();
    FDm.EmployeeCount = rs.RecordCount();
    FDm.EmployeeListDirty = true;
    FSections->AddListTexts();
    FSections->SaveLists();
    return true;
}

void TFrmNewEmployee::OkClick() {
    bool created = false;
    if (StoreOrShowError([&] { created = CreateEmployee(); }) && created) accept();
}

void TFrmNewEmployee::reject() {
    if (MsgBox(QLatin1String(kCancelQuestion), {},
               mb::OKCancel | mb::IconWarning | mb::DefButton2) == id::OK)
        QDialog::reject();
}
