#include "gui/checks/FrmCheck.h"

#include "core/checks/CheckLayout.h"
#include "core/checks/PayCheckReport.h"
#include "core/payroll/Cycle.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/DataModule.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/checks/FrmCheckSetup.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FrmRecList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmCheck::TFrmCheck(TCheckWindowContext context, QWidget* parent)
    : QDialog(parent), FContext(std::move(context)) {
    setObjectName(QStringLiteral("FrmCheck"));
    setWindowTitle(QStringLiteral("Payroll Check Printing"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const TCompanyRec& c = FContext.Dm.CompanyRec;
    auto* layout = new QVBoxLayout(this);
    auto* info = new QGroupBox(this);
    auto* lines = new QVBoxLayout(info);
    FLblPeriod = new QLabel(QStringLiteral("Pay Period: ") + TrimText(c.PayDateFrom) +
                                QStringLiteral("  to  ") + TrimText(c.PayDateTo),
                            info);
    FLblPayDate = new QLabel(QStringLiteral("Pay Date:   ") + TrimText(c.PayDate), info);
    const int count = CountProcessedEmployees(FContext.Dm);
    FLblTotal = new QLabel(QString::asprintf("Total Checks: %d", count), info);
    FLblRange =
        new QLabel(c.StartChkNum > 0 ? QString::asprintf("Check #: %d to %d", int(c.StartChkNum),
                                                         c.StartChkNum + count - 1)
                                     : QString(),
                   info);
    for (QLabel* l : {FLblPeriod, FLblPayDate, FLblTotal, FLblRange})
        lines->addWidget(l);
    layout->addWidget(info);

    if (c.DirDeposit && c.GenerateChk) {
        auto* advice = new QGroupBox(this);
        auto* box = new QVBoxLayout(advice);
        FChkAdvice =
            new QCheckBox(QStringLiteral("Print the following (above signature line):"), advice);
        FChkAdvice->setObjectName(QStringLiteral("ChkAdvice"));
        FChkAdvice->setChecked(true);
        auto* note =
            new QLabel(QStringLiteral("FOR DIRECT DEPOSIT ADVICE ONLY\nNOT NEGOTIABLE"), advice);
        note->setAlignment(Qt::AlignCenter);
        note->setFrameShape(QFrame::StyledPanel);
        QFont bold = note->font();
        bold.setBold(true);
        note->setFont(bold);
        box->addWidget(FChkAdvice);
        box->addWidget(note);
        layout->addWidget(advice);
    }

    const QList<QPushButton*> buttons = AddFormButtonRow(layout, this,
                                                         {{"BtnPrintAll", "Print &All Checks"},
                                                          {"BtnPrintOne", "Print &One Check"},
                                                          {"BtnSetup", "&Setup"},
                                                          {"BtnDone", "&Done"}});
    FBtnPrintAll = buttons[0];
    FBtnPrintOne = buttons[1];
    FBtnSetup = buttons[2];
    FBtnDone = buttons[3];
    if (FContext.Help) {
        QPushButton* help = NewFormButton(QStringLiteral("Help"), "BtnHelp", this);
        layout->itemAt(layout->count() - 1)->layout()->addWidget(help);
        connect(help, &QPushButton::clicked, this, [this] { FContext.Help(HelpContext); });
    }
    connect(FBtnPrintAll, &QPushButton::clicked, this, &TFrmCheck::PrintAllClick);
    connect(FBtnPrintOne, &QPushButton::clicked, this, &TFrmCheck::PrintOneClick);
    connect(FBtnSetup, &QPushButton::clicked, this, &TFrmCheck::SetupClick);
    connect(FBtnDone, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetupButtons();
}

void TFrmCheck::Execute(TCheckWindowContext context, QWidget* parent) {
    TFrmCheck window(std::move(context), parent);
    window.exec();
}

void TFrmCheck::SetupButtons() {
    const TCompanyRec& c = FContext.Dm.CompanyRec;
    const bool all = CheckLayout::CanPrintChecks(c);
    const bool one = all && FContext.Dm.RSEmployee.RecordCount() > 1;
    FBtnPrintAll->setEnabled(all);
    FBtnPrintOne->setEnabled(one);
    FBtnSetup->setEnabled(!c.GenerateChk);
    // A greyed button says what would enable it.
    const QString layoutMissing = QStringLiteral(
        "Set the check positions with Setup, or turn on the Payroll Check Generator, to print "
        "checks.");
    FBtnPrintAll->setToolTip(all ? QString() : layoutMissing);
    FBtnPrintOne->setToolTip(one   ? QString()
                             : all ? QStringLiteral("The file holds a single employee: use Print "
                                                    "All Checks.")
                                   : layoutMissing);
}

void TFrmCheck::Print(int record) {
    TReportProject project(FContext.ProjectFile);
    TPayCheckReport report(FContext.Dm);
    report.Project = &project;
    report.Settings = FContext.Settings;
    report.Record = record;
    report.DirectDepositAdvice = FChkAdvice && FChkAdvice->isChecked();
    TReportSystem rs;
    report.Configure(rs);
    PreviewOutput(rs, FContext.Inputs, this);
}

void TFrmCheck::PrintAllClick() {
    Print(0);
}

void TFrmCheck::PrintOneClick() {
    TDataModule& dm = FContext.Dm;
    if (!ShowEmployeeList(dm, this)) return;
    if (CheckEligibility(dm, true) != 0) return;
    if (!IsProcessedEmployee(dm.EmployeeRec)) {
        MsgBox(QStringLiteral("%1 has not been processed in this payroll: there is no check to "
                              "print.")
                   .arg(TrimText(dm.EmployeeRec.FullName)),
               {}, mb::OK | mb::IconInformation);
        return;
    }
    Print(dm.RSEmployee.CurrentRecord());
}

void TFrmCheck::SetupClick() {
    TFrmCheckSetup::Execute(FContext, this);
    SetupButtons();
}
