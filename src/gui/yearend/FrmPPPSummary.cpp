#include "gui/yearend/FrmPPPSummary.h"

#include "core/storage/DataModule.h"
#include "core/util/Text.h"
#include "core/yearend/HistoryLines.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/yearend/HistoryGroups.h"
#include "gui/yearend/HistoryHeading.h"
#include "gui/yearend/HistoryPrint.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPPPSummary::TFrmPPPSummary(const TDataModule& dm, int period, QWidget* parent)
    : QDialog(parent), FClientFiles{dm.CurrentFileName, dm.CompanyFileName} {
    setObjectName(QStringLiteral("FrmPPPSummary"));
    setWindowTitle(QStringLiteral("Prior Payroll Periods Summary"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const TCompanyRec& c = dm.CompanyRec;
    auto* layout = new QVBoxLayout(this);
    FPage = new QWidget(this);
    FPage->setObjectName(QStringLiteral("Page"));
    auto* page = new QVBoxLayout(FPage);
    const QList<QLabel*> heading =
        AddHistoryHeading(page, FPage,
                          {QStringLiteral("LblCompany"), QStringLiteral("LblTitle"),
                           QStringLiteral("LblPeriod"), QStringLiteral("LblPayDate")});
    const bool stored = period >= 1 && period <= MaxPayPeriods;
    heading[0]->setText(TrimText(c.Name));
    heading[1]->setText(QStringLiteral("Payroll Summary"));
    heading[2]->setText(QStringLiteral("For the Payroll Period ") +
                        (stored ? TrimText(c.PPPDateFrom[period]) + QStringLiteral(" to ") +
                                      TrimText(c.PPPDateTo[period])
                                : QString()));
    heading[3]->setText(QStringLiteral("Pay Date ") +
                        (stored ? TrimText(c.PPPPayDate[period]) : QString()));
    page->addSpacing(6);
    FGroups =
        new THistoryGroups(HistoryLines::OfSums(HistorySums::PeriodSummary(dm, period), c), FPage);
    page->addWidget(FGroups);
    layout->addWidget(FPage);
    const QList<QPushButton*> buttons =
        AddFormButtonRow(layout, this, {{"BtnPrint", "&Print"}, {"BtnClose", "&Close"}});
    FBtnPrint = buttons[0];
    connect(FBtnPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TFrmPPPSummary::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

void TFrmPPPSummary::PrintClick() {
    PrintHistoryPage(FPage, FClientFiles);
}
