#include "gui/reports/FrmReports.h"

#include "core/data/CompanyRec.h"
#include "core/util/Dates.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DateEdit.h"
#include "gui/widgets/DialogButtons.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString TFrmReports::KeptDate;
QString TFrmReports::KeptDescription;
int TFrmReports::KeptKind = -1;

TFrmReports::TFrmReports(int kind, const TCompanyRec& company, TRun run, QWidget* parent)
    : QDialog(parent), FKind(kind), FRun(std::move(run)) {
    setObjectName(QStringLiteral("FrmReports"));
    setWindowTitle(QStringLiteral("Payroll Report Date/Period Description"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FName = new QLabel(ReportKinds::ReportName(kind), this);
    FName->setObjectName(QStringLiteral("LblReportName"));
    QFont bold = FName->font();
    bold.setBold(true);
    FName->setFont(bold);
    form->addRow(QStringLiteral("Report Name:"), FName);
    FDate = new TDateEdit(this);
    FDate->setObjectName(QStringLiteral("ReportDate"));
    form->addRow(QStringLiteral("Enter the date to be printed on the report"), FDate);
    layout->addLayout(form);
    auto* group = new QGroupBox(QStringLiteral("Payroll Period Description (optional)"), this);
    auto* gl = new QVBoxLayout(group);
    FDescription = new QLineEdit(group);
    FDescription->setObjectName(QStringLiteral("Description"));
    FDescription->setMaxLength(ReportKinds::MaxDescription);
    FDescription->setMinimumWidth(420);
    gl->addWidget(FDescription);
    layout->addWidget(group);
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    FBtnOk = buttons.Ok;
    FBtnCancel = buttons.Cancel;
    FBtnHelp = NewFormButton(QStringLiteral("Help"), "BtnHelp", this);
    FBtnHelp->setToolTip(QStringLiteral("Form Help"));
    buttons.Row->addWidget(FBtnHelp);
    connect(FBtnOk, &QPushButton::clicked, this, &TFrmReports::Ok);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    if (ReportKinds::IsCurrentPayroll(kind)) {
        // The processed period prints under its own pay date.
        FDate->SetText(company.PayDate.Str());
        FDescription->clear();
        FDate->setEnabled(false);
        FDescription->setEnabled(false);
    } else if (KeptKind >= 0 && ReportKinds::SharesEntries(kind, KeptKind)) {
        FDate->SetText(KeptDate);
        FDescription->setText(KeptDescription);
    } else {
        // Another report: its own period's date, and no description of another's.
        const QString date = ReportKinds::DefaultReportDate(kind, company);
        FDate->SetText(date.isEmpty() ? FormatMDY(QDate::currentDate()) : date);
    }
}

TFrmReports::~TFrmReports() {
    if (ReportKinds::IsCurrentPayroll(FKind)) {
        KeptDate.clear();
        KeptDescription.clear();
        KeptKind = -1;
        return;
    }
    KeptDescription = FDescription->text();
    KeptDate = FDate->Text().trimmed();
    KeptKind = FKind;
}

void TFrmReports::Ok() {
    TReportRequest request;
    request.Kind = FKind;
    request.ReportDate = FDate->Text().trimmed();
    request.Description = FDescription->text();
    const QString problem = ReportKinds::Validate(request);
    if (!problem.isEmpty()) {
        MsgBox(problem, {}, mb::OK | mb::IconError);
        FDate->setFocus();
        return;
    }
    if (FRun && !FRun(request)) return;
    accept();
}
