#include "gui/reports/FrmIndEmpPayRpt.h"

#include "core/data/EmployeeNames.h"
#include "core/reports/ReportData.h"
#include "core/util/MsgBox.h"
#include "gui/reports/PayDateRange.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int TFrmIndEmpPayRpt::KeptFrom = 0;
int TFrmIndEmpPayRpt::KeptTo = 0;

TFrmIndEmpPayRpt::TFrmIndEmpPayRpt(const TReportData& data, TRun run, QWidget* parent)
    : QDialog(parent), FData(data), FRun(std::move(run)) {
    setObjectName(QStringLiteral("FrmIndEmpPayRpt"));
    setWindowTitle(QStringLiteral("Individual Employee Payroll Report"));
    auto* layout = new QVBoxLayout(this);

    auto* names = new QGroupBox(QStringLiteral("Employee Name"), this);
    auto* nl = new QVBoxLayout(names);
    FEmployees = new QComboBox(names);
    FEmployees->setObjectName(QStringLiteral("EmployeeName"));
    FEmployees->setMinimumWidth(320);
    for (int i : data.NameOrder)
        FEmployees->addItem(EmployeeListText(data.Employees[std::size_t(i)], false), i);
    nl->addWidget(FEmployees);
    layout->addWidget(names);

    FRange = new TPayDateRange(QStringLiteral("Payroll Pay Dates"), data.Company, this);
    if (KeptFrom > 0) FRange->Select(KeptFrom, KeptTo);
    layout->addWidget(FRange);

    const QList<QRadioButton*> types = AddRadioGroup(layout, this, QStringLiteral("Report Type"),
                                                     {"Earnings Statement", "Journal"});
    FStatements = types[0];
    FJournal = types[1];
    connect(FStatements, &QRadioButton::toggled, this, &TFrmIndEmpPayRpt::TypeChanged);
    TypeChanged();

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    buttons.Cancel->setText(QStringLiteral("Cancel"));
    FBtnOk = buttons.Ok;
    FBtnOk->setEnabled(FEmployees->count() > 0);
    connect(FBtnOk, &QPushButton::clicked, this, &TFrmIndEmpPayRpt::Ok);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The statements carry a running year to date, so they always start at
// pay period 1.
void TFrmIndEmpPayRpt::TypeChanged() {
    const bool statements = FStatements->isChecked();
    if (statements) FRange->Select(1, FRange->To());
    FRange->FromList()->setEnabled(!statements);
}

void TFrmIndEmpPayRpt::Ok() {
    if (FEmployees->currentIndex() < 0) return;
    TIndividualRequest request;
    request.Employee = std::size_t(FEmployees->currentData().toInt());
    request.Range = {FRange->From(), FRange->To(), {}};
    request.Journal = FJournal->isChecked();
    QString problem = HistoryReports::Validate(FData.Company, request.Range);
    if (problem.isEmpty()) problem = IndividualRefusal(FData, request);
    if (!problem.isEmpty()) {
        MsgBox(problem, {}, mb::OK | mb::IconError);
        return;
    }
    KeptFrom = request.Range.From;
    KeptTo = request.Range.To;
    if (FRun) FRun(request);
    accept();
}
