#include "gui/forms/FrmScheduleB.h"

#include "core/forms/Form941Print.h"
#include "core/forms/FormApproval.h"
#include "core/forms/ScheduleB.h"
#include "core/payroll/CycleState.h"
#include "core/reports/ReportProject.h"
#include "core/shell/Program.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/forms/FormSheet.h"

#include <QPushButton>

namespace {

const QString kPage = QStringLiteral("ScheduleB");

TTaxFormSetup SetupOf(TProgram& program) {
    TTaxFormSetup s;
    s.Caption = TFrmScheduleB::Caption;
    s.Templates = {kPage};
    s.Fields = &FormFields::ScheduleB();
    s.ScalingPct = program.Session().ScalingPct;
    s.ProgramFolder = program.Paths().ProgramFolder();
    s.Settings = &program.Settings();
    s.Inputs = program.InputFiles();
    return s;
}

} // namespace

const QString TFrmScheduleB::Caption =
    QStringLiteral("Schedule B (Form 941): Report of Tax Liability for Semiweekly Schedule "
                   "Depositors");
const QString TFrmScheduleB::FormTitle = QStringLiteral("Schedule B (Form 941)");

TFrmScheduleB::TFrmScheduleB(TProgram& program, TReportProject& project, QWidget* parent)
    : TFrmTaxForm(project, SetupOf(program), parent), FProgram(program),
      FRec(program.Data().CompanyRec) {
    setObjectName(QStringLiteral("FrmScheduleB"));
    QHash<QString, QString> digits;
    FormPages::PutEinDigits(digits, TrimText(FRec.FederalID));
    for (int n = 1; n <= 9; ++n) {
        const QString name = QStringLiteral("EIN%1").arg(n);
        AddLabel(kPage, name, digits.value(name));
    }
    AddLabel(kPage, QStringLiteral("CompName"), TrimText(FRec.Name).toUpper());
    const QString year = QStringLiteral("2025");
    for (int n = 1; n <= 4; ++n)
        AddLabel(kPage, QStringLiteral("CalYear%1").arg(n), year.mid(n - 1, 1));
    for (int q = 1; q <= 4; ++q) {
        auto* box = new TCheckBoxEdit(Sheet());
        box->resize(Field(ScheduleB::DayField(1, 1))->height(),
                    Field(ScheduleB::DayField(1, 1))->height());
        const QString name = QStringLiteral("F941CurQtr%1").arg(q);
        AddControl(box, name, kPage, name, true);
        MakeReadOnly(name, true);
        box->SetChecked(FRec.CurrentQuarter == q);
    }

    const TCycleCounts counts = CountCycle(program.Data());
    Button("BtnPrint")->setEnabled(counts.Processed == 0 && counts.QuarterToDate > 0);
    LoadApproval(QStringLiteral("ScheduleB"));
    ScheduleB::Total(FRec);
    LoadControls(&FRec);
    Start();
}

void TFrmScheduleB::Execute(TProgram& program, QWidget* parent) {
    Run(program.Paths().ReportProjectFile(), [&](TReportProject& project) {
        return std::make_unique<TFrmScheduleB>(program, project, parent);
    });
}

void TFrmScheduleB::Total() {
    StoreControls(&FRec);
    ScheduleB::Total(FRec);
    LoadControls(&FRec);
}

void TFrmScheduleB::FieldLeft(QWidget*) {
    Total();
}

void TFrmScheduleB::CalculateClick() {
    Total();
}

void TFrmScheduleB::Save() {
    Total();
    if (FProgram.Data().RSCompany.CanWrite()) FProgram.Data().RSCompany.PostRec();
}

void TFrmScheduleB::PrintClick() {
    Total();
    const std::vector<TFormProblem> problems = ScheduleB::Validate(FRec);
    if (!ChooseCopy(problems, FProgram.FormCopy, FormTitle, false)) return;
    Output(FormTitle, Form941Print::ScheduleBPages(FRec, FProgram.FormPrintContext()), false);
}

void TFrmScheduleB::PageKey(bool down) {
    down ? ScrollToEnd() : ScrollToTop();
}

QWidget* TFrmScheduleB::FirstControl() const {
    return Field(ScheduleB::DayField(1, 1));
}

QWidget* TFrmScheduleB::LastControl() const {
    return Field(ScheduleB::DayField(3, 31));
}
