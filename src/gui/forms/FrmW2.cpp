#include "gui/forms/FrmW2.h"

#include "core/forms/FormW2.h"
#include "core/forms/FormW2Print.h"
#include "core/reports/ReportProject.h"
#include "core/shell/Program.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/forms/FormSheet.h"
#include "gui/forms/FrmFormType.h"
#include "gui/forms/FrmIRSBox12Codes.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FrmRecList.h"
#include "gui/widgets/RSNavigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TTaxFormSetup SetupOf(TProgram& program, std::function<void(int)> showHelp) {
    TTaxFormSetup s;
    s.Caption = TFrmW2::Caption;
    s.Templates = {QStringLiteral("FormW2")};
    s.Fields = &FormFields::FormW2();
    s.Table = EmployeeFieldTable();
    s.ScalingPct = program.Session().ScalingPct;
    s.ProgramFolder = program.Paths().ProgramFolder();
    s.Instructions = QStringLiteral("Inst W2W3.pdf");
    s.HelpTopic = TFrmW2::HelpTopic;
    s.ShowHelp = std::move(showHelp);
    s.Settings = &program.Settings();
    s.Inputs = program.InputFiles();
    return s;
}

bool IsCodeEdit(const QObject* object) {
    return object->objectName().startsWith(QLatin1String("FW2Box12Code"));
}

QString CopyTitle(FormW2Print::TCopy copy) {
    switch (copy) {
    case FormW2Print::TCopy::Employer:
        return QStringLiteral("Employer Form W-2");
    case FormW2Print::TCopy::State:
        return QStringLiteral("State Form W-2");
    case FormW2Print::TCopy::Employee:
    case FormW2Print::TCopy::Ssa:
        break;
    }
    return QStringLiteral("Form W-2");
}

} // namespace

const QString TFrmW2::Caption = QStringLiteral("Form W-2 Wage and Tax Statement 2025");

TFrmW2::TFrmW2(TProgram& program, TReportProject& project, std::function<void(int)> showHelp,
               QWidget* parent)
    : TFrmTaxForm(project, SetupOf(program, std::move(showHelp)), parent), FProgram(program),
      FDm(program.Data()), FSeen(program.Data().RSEmployee.LastRecord()),
      FCanPrint(YearEndReview::CanPrint(program.Data())) {
    setObjectName(QStringLiteral("FrmW2"));
    FProgram.MaskSsn = true;

    Button("BtnCalculate")->hide();
    FPrintOne = Button("BtnPrint");
    FPrintOne->setText(QStringLiteral("Print &One"));
    FPrintOne->setObjectName(QStringLiteral("BtnPrintOne"));
    FPrintAll = NewFormButton(QStringLiteral("Print &All"), "BtnPrintAll", this);
    ButtonRow()->insertWidget(ButtonRow()->indexOf(FPrintOne) + 1, FPrintAll);
    connect(FPrintAll, &QPushButton::clicked, this, &TFrmW2::PrintAllClick);

    FNavigator = new TRSNavigator(this);
    FNavigator->SetHintsFor(QStringLiteral("Employee"), QStringLiteral("Employees"));
    FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList});
    AddBarControl(FNavigator, QStringLiteral("Navigator"));
    FNavigator->SetRecordSet(&FDm.RSEmployee);
    FNavigator->WatchKeysOf(this);
    FNavigator->OnBeforeAction = [this](TRSNavigator& nav) {
        if (!StoreOrShowError([this] { StoreEmployee(); })) nav.Cancel();
    };
    FNavigator->OnAfterAction = [this](TRSNavigator&) { LoadEmployee(); };
    FNavigator->OnBtnListClick = [this](TRSNavigator&) {
        if (!StoreOrShowError([this] { StoreEmployee(); })) return;
        if (!ShowEmployeeList(FDm, this)) return;
        FNavigator->InitNavigator();
        LoadEmployee();
    };

    FCodeHint =
        new QLabel(QStringLiteral(" Double click for a list of designated IRS codes "), Sheet());
    FCodeHint->setObjectName(QStringLiteral("CodeHint"));
    FCodeHint->setAutoFillBackground(true);
    FCodeHint->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid black;"));
    FCodeHint->adjustSize();
    FCodeHint->hide();

    LoadApproval(QStringLiteral("W2"));
    TRecordSet& rs = FDm.RSEmployee;
    if (rs.CurrentRecord() < 1 || rs.CurrentRecord() > rs.LastRecord()) rs.FirstRec();
    FNavigator->InitNavigator();
    LoadEmployee();
    Start();
}

void TFrmW2::Execute(TProgram& program, std::function<void(int)> showHelp, QWidget* parent) {
    if (program.Data().RSEmployee.RecordCount() == 0) {
        MsgBox(QStringLiteral("There are no employees in this client file."), {},
               mb::OK | mb::IconInformation);
        return;
    }
    Run(program.Paths().ReportProjectFile(), [&](TReportProject& project) {
        return std::make_unique<TFrmW2>(program, project, showHelp, parent);
    });
}

void TFrmW2::LoadEmployee() {
    const TEmployeeRec& e = FDm.EmployeeRec;
    LoadControls(&e);
    // The screen shows the whole number; masking is for paper.
    FormW2Print::TOptions shown;
    shown.MaskSsn = false;
    const FormW2::TForm form = FormW2::Of(e, FDm.CompanyRec);
    AddPrintedLabels(FormW2Print::Pages({form}, FDm.CompanyRec, shown));
    FSeen.Mark(FDm.RSEmployee.CurrentRecord());
    UpdatePrintButtons();
}

void TFrmW2::UpdatePrintButtons() {
    FPrintOne->setEnabled(FCanPrint);
    FPrintAll->setEnabled(FCanPrint && FSeen.All());
}

void TFrmW2::StoreEmployee() {
    TEmployeeRec entered = FDm.EmployeeRec;
    StoreControls(&entered);
    const std::vector<TFormProblem> problems = FormW2::Validate(entered);
    if (!problems.empty()) {
        if (QWidget* field = Field(problems.front().Field)) field->setFocus();
        throw EFieldException(problems.front().Message, problems.front().Field);
    }
    if (!FDm.RSEmployee.CanWrite()) return;
    FDm.EmployeeRec = entered;
    FDm.RSEmployee.PostRec();
}

void TFrmW2::Save() {
    StoreEmployee();
    if (FPrintAll->isEnabled()) YearEndReview::Raise(FDm.YearEndReview);
}

void TFrmW2::PrintClick() {
    const FormW2::TForm form = FormW2::Of(FDm.EmployeeRec, FDm.CompanyRec);
    if (!form.Issued()) {
        MsgBox(TildeToLineBreak(QStringLiteral(
                   "This employee has no wages or taxes for the year~so there is no Form W-2 "
                   "to print.")),
               {}, mb::OK | mb::IconError);
        return;
    }
    if (!StoreOrShowError([this] { StoreEmployee(); })) return;
    FormW2Print::TOptions options;
    options.MaskSsn = FProgram.MaskSsn;
    const FormW2::TForm stored = FormW2::Of(FDm.EmployeeRec, FDm.CompanyRec);
    Output(CopyTitle(options.Copy), FormW2Print::Pages({stored}, FDm.CompanyRec, options));
}

void TFrmW2::PrintAllClick() {
    if (!StoreOrShowError([this] { StoreEmployee(); })) return;
    TFrmFormType type(FProgram.W2Copy, FProgram.MaskSsn, this);
    if (type.exec() != QDialog::Accepted) return;
    FormW2Print::TOptions options;
    options.Copy = FProgram.W2Copy;
    options.MaskSsn = FProgram.MaskSsn;
    const std::vector<FormW2::TForm> forms =
        FormW2::Forms(FDm, options.Copy == FormW2Print::TCopy::Ssa);
    if (forms.empty()) {
        MsgBox(QStringLiteral("No employee has wages or taxes for the year: there is no Form W-2 "
                              "to print."),
               {}, mb::OK | mb::IconInformation);
        return;
    }
    Output(CopyTitle(options.Copy), FormW2Print::Pages(forms, FDm.CompanyRec, options));
}

QWidget* TFrmW2::LastControl() const {
    return Field(QStringLiteral("FW2Box20Text"));
}

void TFrmW2::ShowHint(QWidget* codeEdit, bool show) {
    if (!show) {
        FCodeHint->hide();
        return;
    }
    FCodeHint->move(codeEdit->x(), codeEdit->y() - FCodeHint->height() - 2);
    FCodeHint->show();
    FCodeHint->raise();
}

bool TFrmW2::eventFilter(QObject* watched, QEvent* event) {
    if (IsCodeEdit(watched)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            ShowHint(edit, true);
            break;
        case QEvent::FocusOut:
            ShowHint(edit, false);
            break;
        case QEvent::MouseButtonDblClick:
            if (!edit->isReadOnly()) {
                const QString code = TFrmIRSBox12Codes::Choose(this);
                if (!code.isEmpty()) edit->setText(code);
            }
            return true;
        default:
            break;
        }
    }
    return TFrmTaxForm::eventFilter(watched, event);
}
