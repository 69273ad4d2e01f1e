#include "gui/forms/Frm944.h"

#include "core/forms/Form944Print.h"
#include "core/reports/ReportProject.h"
#include "core/shell/Program.h"
#include "core/util/MsgBox.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"

#include <QApplication>

namespace {

TTaxFormSetup SetupOf(TProgram& program) {
    TTaxFormSetup s;
    s.Caption = TFrm944::Caption;
    s.Templates = {QStringLiteral("Form944"), QStringLiteral("Form944P2")};
    s.Fields = &FormFields::Form944();
    s.ScalingPct = program.Session().ScalingPct;
    s.ProgramFolder = program.Paths().ProgramFolder();
    s.Instructions = QStringLiteral("Inst 944.pdf");
    s.InstructionsMissing = QStringLiteral("The IRS Instructions are not available");
    s.NoPrintPrepInfo = &program.NoPrintPrepInfo;
    s.Settings = &program.Settings();
    s.Inputs = program.InputFiles();
    return s;
}

QString AmountName(int line) {
    return QStringLiteral("F944Amount%1").arg(line);
}

} // namespace

const QString TFrm944::Caption =
    QStringLiteral("Form 944 for 2025: Employer's ANNUAL Federal Tax Return");
const QString TFrm944::FormTitle = QStringLiteral("Form 944");

TFrm944::TFrm944(TProgram& program, TReportProject& project, QWidget* parent)
    : TFrmTaxForm(project, SetupOf(program), parent), FProgram(program),
      FRec(program.Data().CompanyRec) {
    setObjectName(QStringLiteral("Frm944"));
    FReturn = Form944::Open(FRec, program.Data());
    AddPrintedLabels(Form944Print::Pages(FReturn, FRec, FProgram.FormPrintContext()));
    for (const char* name :
         {"F944ChkMark1", "F944ChkMark2", "F944ChkMark3", "F944ChkMark4", "F944ChkMark6"}) {
        const QString box = QString::fromLatin1(name);
        connect(static_cast<TCheckBoxEdit*>(Field(box)), &QLineEdit::textChanged, this,
                [this, box] { BoxChanged(box); });
    }
    LoadApproval(QStringLiteral("944"));
    Load();
    Start();
}

void TFrm944::Execute(TProgram& program, QWidget* parent) {
    Run(program.Paths().ReportProjectFile(), [&](TReportProject& project) {
        return std::make_unique<TFrm944>(program, project, parent);
    });
}

void TFrm944::Load() {
    FLoading = true;
    LoadControls(&FRec);
    QWidget* focused = QApplication::focusWidget();
    auto money = [&](const QString& name, TCents cents) {
        auto* edit = static_cast<TDollarEdit*>(Field(name));
        // Reformatting the field being typed in would lose the selection.
        if (edit != focused) edit->SetValue(ToDollars(cents));
    };
    auto box = [&](const char* name, bool checked) {
        static_cast<TCheckBoxEdit*>(Field(QString::fromLatin1(name)))->SetChecked(checked);
    };
    for (int n = Form944::Line1; n <= Form944::LastAmount; ++n)
        money(AmountName(n), FReturn.Amount[n]);
    for (int m = 1; m <= 12; ++m)
        money(QStringLiteral("F944TaxLib%1").arg(m), FReturn.Month[m]);
    money(QStringLiteral("F944TotalLib"), FReturn.TotalLiability());
    box("F944ChkMark1", FReturn.NoWages);
    box("F944ChkMark4", FReturn.Under2500);
    box("F944ChkMark5", FReturn.Monthly);
    const bool overpaid = FReturn.Amount[Form944::Line12] != 0;
    MakeReadOnly(QStringLiteral("F944ChkMark2"), !overpaid);
    MakeReadOnly(QStringLiteral("F944ChkMark3"), !overpaid);
    Field(QStringLiteral("F944EndDate"))->setEnabled(FRec.F944ChkMark6);
    FLoading = false;
}

void TFrm944::Store() {
    StoreControls(&FRec);
    const double line6 = static_cast<TDollarEdit*>(Field(AmountName(Form944::Line6)))->Value();
    Form944::EnterLine6(FReturn, FRec, ToCents(line6));
    FReturn.NoWages = static_cast<TCheckBoxEdit*>(Field(QStringLiteral("F944ChkMark1")))->Checked();
}

void TFrm944::BoxChanged(const QString& name) {
    if (FLoading) return;
    auto* box = static_cast<TCheckBoxEdit*>(Field(name));
    if (name == QLatin1String("F944ChkMark2") || name == QLatin1String("F944ChkMark3")) {
        if (!box->Checked()) return;
        const QString other =
            name.endsWith(u'2') ? QStringLiteral("F944ChkMark3") : QStringLiteral("F944ChkMark2");
        FLoading = true;
        static_cast<TCheckBoxEdit*>(Field(other))->SetChecked(false);
        FLoading = false;
    } else if (name == QLatin1String("F944ChkMark4")) {
        Store();
        Form944::ToggleUnder2500(FReturn, box->Checked());
        Load();
    } else if (name == QLatin1String("F944ChkMark6")) {
        auto* date = static_cast<TDateEdit*>(Field(QStringLiteral("F944EndDate")));
        if (!box->Checked()) date->SetText(QString::fromLatin1(TDateEdit::kBlankDate));
        date->setEnabled(box->Checked());
    } else {
        FReturn.NoWages = box->Checked();
    }
}

void TFrm944::Recalculate() {
    Store();
    Form944::Recalculate(FReturn, FRec);
    Load();
}

void TFrm944::FieldLeft(QWidget*) {
    Recalculate();
}

void TFrm944::CalculateClick() {
    Recalculate();
}

void TFrm944::Save() {
    Recalculate();
    if (FProgram.Data().RSCompany.CanWrite()) FProgram.Data().RSCompany.PostRec();
}

QWidget* TFrm944::LastControl() const {
    return Field(QStringLiteral("F944ChkMark6"));
}

void TFrm944::PrintClick() {
    Recalculate();
    const std::vector<TFormProblem> problems = Form944::Validate(FReturn, FRec);
    if (!ChooseCopy(problems, FProgram.FormCopy, FormTitle)) return;
    Output(FormTitle, Form944Print::Pages(FReturn, FRec, FProgram.FormPrintContext()));
}
