#include "gui/forms/FrmW3.h"

#include "core/forms/FormW3Print.h"
#include "core/forms/YearEndReview.h"
#include "core/reports/ReportProject.h"
#include "core/shell/Program.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"
#include "gui/controls/CheckBoxEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

TTaxFormSetup SetupOf(TProgram& program, std::function<void(int)> showHelp) {
    TTaxFormSetup s;
    s.Caption = TFrmW3::Caption;
    s.Templates = {QStringLiteral("FormW3")};
    s.Fields = &FormFields::FormW3();
    s.ScalingPct = program.Session().ScalingPct;
    s.ProgramFolder = program.Paths().ProgramFolder();
    s.Instructions.clear();
    s.HelpTopic = TFrmW3::HelpTopic;
    s.ShowHelp = std::move(showHelp);
    s.Settings = &program.Settings();
    s.Inputs = program.InputFiles();
    return s;
}

QString BoxName(int n) {
    return QStringLiteral("FW3ChkMark%1").arg(n);
}

} // namespace

const QString TFrmW3::Caption =
    QStringLiteral("Form W-3 Transmittal of Wage and Tax Statements 2025");
const QString TFrmW3::FormTitle = QStringLiteral("Form W-3");

TFrmW3::TFrmW3(TProgram& program, TReportProject& project, std::function<void(int)> showHelp,
               QWidget* parent)
    : TFrmTaxForm(project, SetupOf(program, std::move(showHelp)), parent), FProgram(program),
      FRec(program.Data().CompanyRec) {
    setObjectName(QStringLiteral("FrmW3"));
    Button("BtnCalculate")->hide();
    Button("BtnPrint")->setEnabled(YearEndReview::CanPrint(program.Data()));
    FTotals = FormW3::Open(FRec, program.Data());
    if (IsBlank(FRec.FW3Contact)) FRec.FW3Contact = FRec.SignerName.Str().left(27);
    for (int n = FormW3::Payer941; n <= FormW3::ThirdPartySickPay; ++n)
        connect(static_cast<TCheckBoxEdit*>(Field(BoxName(n))), &QLineEdit::textChanged, this,
                [this, n] { BoxChanged(n); });
    LoadApproval(QStringLiteral("W3"));
    Load();
    Start();
}

void TFrmW3::Execute(TProgram& program, std::function<void(int)> showHelp, QWidget* parent) {
    Run(program.Paths().ReportProjectFile(), [&](TReportProject& project) {
        return std::make_unique<TFrmW3>(program, project, showHelp, parent);
    });
}

void TFrmW3::Load() {
    FLoading = true;
    LoadControls(&FRec);
    static_cast<QLineEdit*>(Field(QStringLiteral("TotalFormsW2")))
        ->setText(QString::number(FTotals.Forms));
    AddPrintedLabels(FormW3Print::Pages(FRec, FTotals, FProgram.FormPrintContext()),
                     [](const QString& param) { return param == QLatin1String("Boxc"); });
    FLoading = false;
}

void TFrmW3::BoxChanged(int box) {
    if (FLoading || box == FormW3::ThirdPartySickPay) return;
    if (!static_cast<TCheckBoxEdit*>(Field(BoxName(box)))->Checked()) return;
    const bool payer = box <= FormW3::PayerMedicareGovt;
    const int first = payer ? FormW3::Payer941 : FormW3::EmployerNone;
    const int last = payer ? FormW3::PayerMedicareGovt : FormW3::EmployerFederal;
    FLoading = true;
    for (int n = first; n <= last; ++n)
        if (n != box) static_cast<TCheckBoxEdit*>(Field(BoxName(n)))->SetChecked(false);
    FLoading = false;
}

void TFrmW3::StoreValid() {
    TCompanyRec entered = FRec;
    StoreControls(&entered);
    const std::vector<TFormProblem> problems = FormW3::Validate(entered);
    if (!problems.empty()) {
        if (QWidget* field = Field(problems.front().Field)) field->setFocus();
        throw EFieldException(problems.front().Message, problems.front().Field);
    }
    FRec = entered;
}

void TFrmW3::Save() {
    StoreValid();
    YearEndReview::Raise(FProgram.Data().YearEndReview);
    if (FProgram.Data().RSCompany.CanWrite()) FProgram.Data().RSCompany.PostRec();
}

void TFrmW3::PrintClick() {
    TCompanyRec entered = FRec;
    StoreControls(&entered);
    if (!ChooseCopy(FormW3::Validate(entered), FProgram.FormCopy, FormTitle)) return;
    FRec = entered;
    if (FProgram.Data().RSCompany.CanWrite()) FProgram.Data().RSCompany.PostRec();
    Output(FormTitle, FormW3Print::Pages(FRec, FTotals, FProgram.FormPrintContext()));
}

QWidget* TFrmW3::LastControl() const {
    return Field(QStringLiteral("FW3Contact"));
}

bool TFrmW3::eventFilter(QObject* watched, QEvent* event) {
    // "T" in an empty box 13 writes the one text the box is for.
    if (event->type() == QEvent::KeyPress && watched == Field(QStringLiteral("FW3Box13"))) {
        auto* edit = static_cast<QLineEdit*>(watched);
        const QString key = static_cast<QKeyEvent*>(event)->text();
        if (edit->text().isEmpty() && key.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0) {
            edit->setText(QStringLiteral("Third-Party Sick Pay Recap"));
            return true;
        }
    }
    return TFrmTaxForm::eventFilter(watched, event);
}
