#include "gui/reports/FrmReconcileRpt.h"

#include "core/util/MsgBox.h"
#include "gui/reports/FrmReports.h"
#include "gui/reports/PayDateRange.h"
#include "gui/widgets/DialogButtons.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString TFrmReconcileRpt::KeptDescription;

TFrmReconcileRpt::TFrmReconcileRpt(const TCompanyRec& company, TRun run, QWidget* parent)
    : QDialog(parent), FCompany(company), FRun(std::move(run)) {
    setObjectName(QStringLiteral("FrmReconcileRpt"));
    setWindowTitle(QStringLiteral("Payroll Register Report"));
    auto* layout = new QVBoxLayout(this);
    FRange = new TPayDateRange(QStringLiteral("Payroll Pay Dates"), company, this);
    layout->addWidget(FRange);
    auto* group = new QGroupBox(QStringLiteral("Payroll Period Description (optional)"), this);
    auto* gl = new QVBoxLayout(group);
    FDescription = new QLineEdit(KeptDescription, group);
    FDescription->setObjectName(QStringLiteral("Description"));
    FDescription->setMaxLength(ReportKinds::MaxDescription);
    FDescription->setMinimumWidth(420);
    gl->addWidget(FDescription);
    layout->addWidget(group);
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    buttons.Cancel->setText(QStringLiteral("Cancel"));
    FBtnOk = buttons.Ok;
    connect(FBtnOk, &QPushButton::clicked, this, &TFrmReconcileRpt::Ok);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmReconcileRpt::~TFrmReconcileRpt() {
    KeptDescription = FDescription->text();
}

void TFrmReconcileRpt::Ok() {
    const THistoryRange range{FRange->From(), FRange->To(), FDescription->text()};
    const QString problem = HistoryReports::Validate(FCompany, range);
    if (!problem.isEmpty()) {
        MsgBox(problem, {}, mb::OK | mb::IconError);
        return;
    }
    if (FRun) FRun(range);
    accept();
}
