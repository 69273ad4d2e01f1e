#include "gui/forms/Frm940.h"

#include "core/forms/Form940.h"
#include "core/forms/Form940Print.h"
#include "core/reports/ReportProject.h"
#include "core/shell/Program.h"
#include "core/util/MsgBox.h"
#include "gui/controls/CheckBoxEdit.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

TTaxFormSetup SetupOf(TProgram& program, std::function<void(int)> showHelp) {
    TTaxFormSetup s;
    s.Caption = TFrm940::Caption;
    s.Templates = {QStringLiteral("Form940"), QStringLiteral("Form940P2"),
                   QStringLiteral("ScheduleA")};
    s.Fields = &FormFields::Form940();
    s.ScalingPct = program.Session().ScalingPct;
    s.ProgramFolder = program.Paths().ProgramFolder();
    s.Instructions.clear();
    s.HelpTopic = TFrm940::HelpTopic;
    s.ShowHelp = std::move(showHelp);
    s.NoPrintPrepInfo = &program.NoPrintPrepInfo;
    s.Settings = &program.Settings();
    s.Inputs = program.InputFiles();
    return s;
}

QString OverPayName(int n) {
    return QStringLiteral("F940OverPay%1").arg(n);
}

} // namespace

const QString TFrm940::Caption =
    QStringLiteral("Form 940 for 2025: Employer's Annual Federal Unemployment (FUTA) Tax Return & "
                   "Schedule A Multi State Employer & Credit Reduction");
const QString TFrm940::FormTitle = QStringLiteral("Form 940");

TFrm940::TFrm940(TProgram& program, TReportProject& project, std::function<void(int)> showHelp,
                 QWidget* parent)
    : TFrmTaxForm(project, SetupOf(program, std::move(showHelp)), parent), FProgram(program),
      FRec(program.Data().CompanyRec) {
    setObjectName(QStringLiteral("Frm940"));
    Form940::Open(FRec, program.Data());
    AddHeader();

    // The form has no box for line 9: it applies when every FUTA wage was
    // excluded from state unemployment tax.
    FNoWages = new QCheckBox(
        QStringLiteral("Line &9: all FUTA wages excluded from state unemployment tax"), this);
    AddBarControl(FNoWages, QStringLiteral("F940NoWages"));
    connect(FNoWages, &QCheckBox::toggled, this, [this](bool checked) {
        if (FLoading) return;
        StoreControls(&FRec);
        FRec.F940NoWages = checked;
        Form940::Recalculate(FRec);
        Load();
    });
    for (int n = 1; n <= 2; ++n)
        connect(static_cast<TCheckBoxEdit*>(Field(OverPayName(n))), &QLineEdit::textChanged, this,
                [this, n] {
                    auto* box = static_cast<TCheckBoxEdit*>(Field(OverPayName(n)));
                    if (FLoading || !box->Checked()) return;
                    FLoading = true;
                    static_cast<TCheckBoxEdit*>(Field(OverPayName(3 - n)))->SetChecked(false);
                    FLoading = false;
                });
    LoadApproval(QStringLiteral("940"));
    Load();
    Start();
}

void TFrm940::Execute(TProgram& program, std::function<void(int)> showHelp, QWidget* parent) {
    Run(program.Paths().ReportProjectFile(), [&](TReportProject& project) {
        return std::make_unique<TFrm940>(program, project, std::move(showHelp), parent);
    });
}

void TFrm940::AddHeader() {
    // What prints besides the fields shows where it will print; Schedule A's
    // header and rates as well, though it prints only when it is needed.
    TCompanyRec shown = FRec;
    shown.F940SchAChk[1] = true;
    AddPrintedLabels(Form940Print::Pages(shown, FProgram.FormPrintContext()),
                     [](const QString& param) { return param.startsWith(u"F940StateCode"); });
}

void TFrm940::Load() {
    FLoading = true;
    LoadControls(&FRec);
    FNoWages->setChecked(FRec.F940NoWages);
    ApplyRules();
    FLoading = false;
}

void TFrm940::ApplyRules() {
    const bool overpaid = Form940::Amount(FRec, Form940::Line15) != 0;
    for (int n = 1; n <= 2; ++n)
        MakeReadOnly(OverPayName(n), !overpaid);
}

void TFrm940::Recalculate() {
    StoreControls(&FRec);
    Form940::Recalculate(FRec);
    Load();
}

void TFrm940::FieldLeft(QWidget*) {
    Recalculate();
}

void TFrm940::CalculateClick() {
    Recalculate();
}

void TFrm940::Save() {
    Recalculate();
    if (FProgram.Data().RSCompany.CanWrite()) FProgram.Data().RSCompany.PostRec();
}

void TFrm940::PrintClick() {
    Recalculate();
    const std::vector<TFormProblem> problems = Form940::Validate(FRec);
    if (!ChooseCopy(problems, FProgram.FormCopy, FormTitle)) return;
    Output(FormTitle, Form940Print::Pages(FRec, FProgram.FormPrintContext()));
}
