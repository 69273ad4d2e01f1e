#include "gui/reports/FrmPriorPayDatesRpt.h"

#include "core/util/MsgBox.h"
#include "core/yearend/HistorySums.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

int TFrmPriorPayDatesRpt::KeptPayPeriod = 0;

TFrmPriorPayDatesRpt::TFrmPriorPayDatesRpt(const TCompanyRec& company, TRun run, QWidget* parent)
    : QDialog(parent), FCompany(company), FRun(std::move(run)) {
    setObjectName(QStringLiteral("FrmPriorPayDatesRpt"));
    setWindowTitle(QStringLiteral("Prior Earnings Statement Report"));
    auto* layout = new QVBoxLayout(this);

    const QList<QRadioButton*> types =
        AddRadioGroup(layout, this, QStringLiteral("Select Report Type"),
                      {"&Standard", "&Condensed", "&Journal"});
    std::copy(types.begin(), types.end(), std::begin(FLayouts));

    auto* dates = new QGroupBox(QStringLiteral("Select Pay Date"), this);
    auto* dl = new QVBoxLayout(dates);
    FPayDates = new QComboBox(dates);
    FPayDates->setObjectName(QStringLiteral("PayDate"));
    FPayDates->setMinimumWidth(260);
    for (int k = 1; k <= company.PayPeriodCount; ++k)
        FPayDates->addItem(HistorySums::PeriodEntry(company, k));
    const int chosen = KeptPayPeriod > 0 ? KeptPayPeriod : company.PayPeriodCount;
    FPayDates->setCurrentIndex(std::clamp(chosen, 1, std::max(1, FPayDates->count())) - 1);
    dl->addWidget(FPayDates);
    layout->addWidget(dates);

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    buttons.Cancel->setText(QStringLiteral("Cancel"));
    FBtnOk = buttons.Ok;
    connect(FBtnOk, &QPushButton::clicked, this, &TFrmPriorPayDatesRpt::Ok);
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmPriorPayDatesRpt::Ok() {
    TPriorRequest request;
    request.PayPeriod = FPayDates->currentIndex() + 1;
    const QString problem =
        HistoryReports::Validate(FCompany, THistoryRange{request.PayPeriod, request.PayPeriod, {}});
    if (!problem.isEmpty()) {
        MsgBox(problem, {}, mb::OK | mb::IconError);
        return;
    }
    request.Layout = Condensed()->isChecked() ? TPriorLayout::Condensed
                     : Journal()->isChecked() ? TPriorLayout::Journal
                                              : TPriorLayout::Standard;
    KeptPayPeriod = request.PayPeriod;
    if (FRun) FRun(request);
    accept();
}
