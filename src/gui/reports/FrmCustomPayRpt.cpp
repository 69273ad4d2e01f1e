#include "gui/reports/FrmCustomPayRpt.h"

#include "core/util/MsgBox.h"
#include "gui/reports/FrmReports.h"
#include "gui/reports/PayDateRange.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/RadioGroup.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int TFrmCustomPayRpt::KeptFrom = 0;
int TFrmCustomPayRpt::KeptTo = 0;
QString TFrmCustomPayRpt::KeptReportName;
QString TFrmCustomPayRpt::KeptPeriodName;

TFrmCustomPayRpt::TFrmCustomPayRpt(const TCompanyRec& company, TRun run, QWidget* parent)
    : QDialog(parent), FCompany(company), FRun(std::move(run)) {
    setObjectName(QStringLiteral("FrmCustomPayRpt"));
    setWindowTitle(QStringLiteral("Custom Period Payroll Report"));
    auto* layout = new QVBoxLayout(this);
    FRange = new TPayDateRange(QStringLiteral("Payroll Pay Dates"), company, this);
    if (KeptFrom > 0) FRange->Select(KeptFrom, KeptTo);
    layout->addWidget(FRange);
    const struct {
        QLineEdit** Edit;
        const char* Caption;
        const char* Name;
        QString Text;
    } texts[] = {
        {&FPeriodName, "Payroll Period Name (optional)", "PeriodName", KeptPeriodName},
        {&FReportName, "Report Name (Optional)", "ReportName", KeptReportName},
    };
    for (const auto& t : texts) {
        auto* group = new QGroupBox(QString::fromLatin1(t.Caption), this);
        auto* gl = new QVBoxLayout(group);
        *t.Edit = new QLineEdit(t.Text.left(MaxCustomText), group);
        (*t.Edit)->setObjectName(QString::fromLatin1(t.Name));
        (*t.Edit)->setMaxLength(MaxCustomText);
        (*t.Edit)->setMinimumWidth(440);
        gl->addWidget(*t.Edit);
        layout->addWidget(group);
    }
    const QList<QRadioButton*> types = AddRadioGroup(layout, this, QStringLiteral("Report Type"),
                                                     {"Standard (detailed)", "Journal"});
    FDetailed = types[0];
    FJournal = types[1];
    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    buttons.Cancel->setText(QStringLiteral("Cancel"));
    FBtnOk = buttons.Ok;
    connect(FBtnOk, &QPushButton::clicked, this, &TFrmCustomPayRpt::Ok);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmCustomPayRpt::~TFrmCustomPayRpt() {
    KeptPeriodName = FPeriodName->text();
    KeptReportName = FReportName->text();
}

void TFrmCustomPayRpt::Ok() {
    TCustomPeriodRequest request;
    request.Range = {FRange->From(), FRange->To(), FPeriodName->text()};
    request.ReportName = FReportName->text();
    request.Journal = FJournal->isChecked();
    const QString problem = HistoryReports::Validate(FCompany, request.Range, MaxCustomText);
    if (!problem.isEmpty()) {
        MsgBox(problem, {}, mb::OK | mb::IconError);
        return;
    }
    KeptFrom = request.Range.From;
    KeptTo = request.Range.To;
    if (FRun) FRun(request);
    accept();
}
