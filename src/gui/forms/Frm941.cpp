#include "gui/forms/Frm941.h"

#include "core/forms/Form941Print.h"
#include "core/forms/ScheduleB.h"
#include "core/payroll/CycleState.h"
#include "core/reports/ReportProject.h"
#include "core/shell/Program.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/forms/FormSheet.h"
#include "gui/forms/FrmScheduleB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

namespace {

const QString kPage1 = QStringLiteral("Form941");
const QString kPage2 = QStringLiteral("Form941P2");

QString BoxName(int box) {
    return QStringLiteral("F941ChkMark%1").arg(box);
}

QString AmountName(Form941::TAmount line) {
    return QStringLiteral("F941Amount%1").arg(int(line));
}

TTaxFormSetup SetupOf(TProgram& program) {
    TTaxFormSetup s;
    s.Caption = TFrm941::Caption;
    s.Templates = {kPage1, kPage2};
    s.Fields = &FormFields::Form941();
    s.ScalingPct = program.Session().ScalingPct;
    s.ProgramFolder = program.Paths().ProgramFolder();
    s.NoPrintPrepInfo = &program.NoPrintPrepInfo;
    s.Settings = &program.Settings();
    s.Inputs = program.InputFiles();
    return s;
}

} // namespace

const QString TFrm941::Caption =
    QStringLiteral("Form 941 for 2025: Employer's QUARTERLY Federal Tax Return");
const QString TFrm941::FormTitle = QStringLiteral("Form 941");
const QString TFrm941::UnprocessedStatus =
    QStringLiteral("Unprocessed form. Select the applicable quarter to print a zero employees "
                   "return.");
const QString TFrm941::ProcessedStatus =
    QStringLiteral("Automatically processed form. Line 13a may require your attention (Total "
                   "deposits for this quarter).");

TFrm941::TFrm941(TProgram& program, TReportProject& project, QWidget* parent)
    : TFrmTaxForm(project, SetupOf(program), parent), FProgram(program),
      FRec(program.Data().CompanyRec) {
    setObjectName(QStringLiteral("Frm941"));
    FContext = Form941::Open(FRec, program.Data());
    // Line 16 shows the month totals of the days posting recorded.
    ScheduleB::Total(FRec);
    AddHeader();

    FQuarter = new QComboBox(this);
    FQuarter->addItems({QStringLiteral("Select Quarter"), QStringLiteral("1st Quarter"),
                        QStringLiteral("2nd Quarter"), QStringLiteral("3rd Quarter"),
                        QStringLiteral("4th Quarter")});
    FQuarter->setCurrentIndex(0);
    FQuarter->setEnabled(Form941::QuarterSelectorEnabled(FRec));
    AddBarControl(FQuarter, QStringLiteral("CurQtrSelect"));
    connect(FQuarter, &QComboBox::currentIndexChanged, this, [this](int index) {
        FContext.SelectedQuarter = qMax(0, index);
        ShowQuarter();
    });
    StatusBar()->showMessage(FQuarter->isEnabled() ? UnprocessedStatus : ProcessedStatus);

    // Line 16 weighs the prior quarter's line 12; the user vouches for a
    // quarter the posted pay periods do not hold.
    FPriorUnder2500 = new QCheckBox(QStringLiteral("Prior &quarter's line 12 under $2,500"), this);
    FPriorUnder2500->setChecked(FContext.PriorQuarterUnder2500);
    FPriorUnder2500->setEnabled(!FContext.PriorQuarterPosted && !FRec.DepositStat);
    AddBarControl(FPriorUnder2500, QStringLiteral("F941PriorUnder2500"));
    connect(FPriorUnder2500, &QCheckBox::toggled, this, [this](bool checked) {
        Recalculate();
        FRec.F941PriorUnder2500 = checked;
        FContext.PriorQuarterUnder2500 = checked;
        Form941::SetDepositBoxes(FRec, checked);
        Load();
    });

    connect(AddButton("BtnTaxAdjustment", QStringLiteral("&Tax Adjustment")), &QPushButton::clicked,
            this, &TFrm941::TaxAdjustmentClick);
    for (int box :
         {Form941::BoxApplyNext, Form941::BoxRefund, Form941::BoxUnder2500, Form941::BoxClosed})
        connect(static_cast<TCheckBoxEdit*>(Field(BoxName(box))), &QLineEdit::textChanged, this,
                [this, box] { BoxChanged(box); });
    Button("BtnPrint")->setEnabled(CountCycle(program.Data()).Processed == 0);
    LoadApproval(QStringLiteral("941"));
    Load();
    Start();
}

void TFrm941::Execute(TProgram& program, QWidget* parent) {
    Run(program.Paths().ReportProjectFile(), [&](TReportProject& project) {
        return std::make_unique<TFrm941>(program, project, parent);
    });
}

void TFrm941::AddHeader() {
    AddPrintedLabels(Form941Print::Pages(FRec, FContext, FProgram.FormPrintContext()),
                     [](const QString& param) { return param.startsWith(u"F941CurQtr"); });

    const int side = Field(BoxName(Form941::BoxNoWages))->height();
    for (int q = 1; q <= 4; ++q) {
        auto* box = new TCheckBoxEdit(Sheet());
        box->resize(side, side);
        const QString name = QStringLiteral("F941CurQtr%1").arg(q);
        AddControl(box, name, kPage1, name, true);
        MakeReadOnly(name, true);
    }
}

void TFrm941::ShowQuarter() {
    const int selected = Form941::QuarterSelectorEnabled(FRec) ? FContext.SelectedQuarter : 0;
    for (int q = 1; q <= 4; ++q)
        static_cast<TCheckBoxEdit*>(Field(QStringLiteral("F941CurQtr%1").arg(q)))
            ->SetChecked(FRec.CurrentQuarter == q || selected == q);
}

void TFrm941::Load() {
    FLoading = true;
    LoadControls(&FRec);
    ShowQuarter();
    ApplyRules();
    FLoading = false;
}

void TFrm941::ApplyRules() {
    // Third-party sick pay computes line 8; otherwise the user enters it.
    MakeReadOnly(AmountName(Form941::Line8), FContext.SickPayEmployees != 0);
    const bool overpaid = Form941::Amount(FRec, Form941::Line15) != 0;
    MakeReadOnly(BoxName(Form941::BoxApplyNext), !overpaid);
    MakeReadOnly(BoxName(Form941::BoxRefund), !overpaid);
    // A semiweekly depositor cannot claim the small-liability box.
    MakeReadOnly(BoxName(Form941::BoxUnder2500), FRec.DepositStat);
    Field(QStringLiteral("F941EndDate"))
        ->setEnabled(static_cast<TCheckBoxEdit*>(Field(BoxName(Form941::BoxClosed)))->Checked());
}

void TFrm941::BoxChanged(int box) {
    if (FLoading) return;
    auto* changed = static_cast<TCheckBoxEdit*>(Field(BoxName(box)));
    switch (box) {
    case Form941::BoxApplyNext:
    case Form941::BoxRefund: {
        if (!changed->Checked()) break;
        const int other = box == Form941::BoxApplyNext ? Form941::BoxRefund : Form941::BoxApplyNext;
        FLoading = true;
        static_cast<TCheckBoxEdit*>(Field(BoxName(other)))->SetChecked(false);
        FLoading = false;
        break;
    }
    case Form941::BoxUnder2500:
        StoreControls(&FRec);
        Form941::ToggleUnder2500(FRec, changed->Checked(), FContext.PriorQuarterUnder2500);
        Load();
        break;
    case Form941::BoxClosed: {
        auto* date = static_cast<TDateEdit*>(Field(QStringLiteral("F941EndDate")));
        if (!changed->Checked()) date->SetText(QString::fromLatin1(TDateEdit::kBlankDate));
        date->setEnabled(changed->Checked());
        break;
    }
    default:
        break;
    }
}

void TFrm941::Recalculate() {
    StoreControls(&FRec);
    Form941::Recalculate(FRec);
    Load();
}

void TFrm941::FieldLeft(QWidget*) {
    Recalculate();
}

void TFrm941::CalculateClick() {
    Recalculate();
}

void TFrm941::Save() {
    Recalculate();
    if (FProgram.Data().RSCompany.CanWrite()) FProgram.Data().RSCompany.PostRec();
}

void TFrm941::TaxAdjustmentClick() {
    Recalculate();
    {
        TFrmScheduleB schedule(FProgram, Project(), this);
        schedule.exec();
    }
    const int selected = FContext.SelectedQuarter;
    FContext = Form941::Open(FRec, FProgram.Data());
    FContext.SelectedQuarter = selected;
    ScheduleB::Total(FRec);
    Load();
}

void TFrm941::PrintClick() {
    Recalculate();
    const std::vector<TFormProblem> problems = Form941::Validate(FRec, FContext);
    if (!ChooseCopy(problems, FProgram.FormCopy, FormTitle)) return;
    Output(FormTitle, Form941Print::Pages(FRec, FContext, FProgram.FormPrintContext()));
}
