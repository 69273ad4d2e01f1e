#include "gui/yearend/FrmPPPOther.h"

#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "core/yearend/HistoryLines.h"
#include "gui/reports/PayDateRange.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/yearend/HistoryGroups.h"
#include "gui/yearend/HistoryHeading.h"
#include "gui/yearend/HistoryPrint.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HistoryLines;

TFrmPPPOther::TFrmPPPOther(const TDataModule& dm, bool fromManualEntry, QWidget* parent)
    : QDialog(parent), FDm(dm) {
    setObjectName(QStringLiteral("FrmPPPOther"));
    setWindowTitle(QStringLiteral("Other Payroll Periods"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const TCompanyRec& c = dm.CompanyRec;
    const int count = c.PayPeriodCount;
    FFrom = fromManualEntry ? count : 1;
    FTo = count;

    auto* layout = new QVBoxLayout(this);
    FPage = new QWidget(this);
    FPage->setObjectName(QStringLiteral("Page"));
    auto* page = new QVBoxLayout(FPage);
    FHeading = AddHistoryHeading(page, FPage,
                                 {QStringLiteral("LblCompany"), QStringLiteral("LblReportName"),
                                  QStringLiteral("LblEmployee"), QStringLiteral("LblPeriod")});
    FHeading[0]->setText(TrimText(c.Name));
    FHeading[2]->setText(QStringLiteral("Of Employee ") + TrimText(dm.EmployeeRec.FullName));
    page->addSpacing(6);
    FGroups = new THistoryGroups(OfSums(HistorySums::EmployeeRange(dm.EmployeeRec, FFrom, FTo), c),
                                 FPage);
    page->addWidget(FGroups);
    layout->addWidget(FPage);

    auto* bottom = new QHBoxLayout;
    FRange = new TPayDateRange(QStringLiteral("Pay Dates"), c, this);
    FRange->FromList()->setObjectName(QStringLiteral("CbxPayDateFrom"));
    FRange->ToList()->setObjectName(QStringLiteral("CbxPayDateTo"));
    FRange->Select(FFrom, FTo);
    connect(FRange, &TPayDateRange::Changed, this, &TFrmPPPOther::RangeChange);
    bottom->addWidget(FRange);
    bottom->addStretch();
    auto* buttonBox = new QVBoxLayout;
    buttonBox->addStretch();
    const QList<QPushButton*> buttons =
        AddFormButtonRow(buttonBox, this, {{"BtnPrint", "&Print"}, {"BtnClose", "&Close"}});
    bottom->addLayout(buttonBox);
    layout->addLayout(bottom);
    FBtnPrint = buttons[0];
    connect(FBtnPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::accept);
    ShowRange();
}

QComboBox* TFrmPPPOther::FromList() const {
    return FRange->FromList();
}

QComboBox* TFrmPPPOther::ToList() const {
    return FRange->ToList();
}

QLabel* TFrmPPPOther::Label(const QString& name) const {
    return findChild<QLabel*>(name);
}

void TFrmPPPOther::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FRange->FromList()->setFocus();
}

void TFrmPPPOther::ShowRange() {
    const TCompanyRec& c = FDm.CompanyRec;
    FHeading[1]->setText(HistorySums::RangeReportName(FFrom, FTo, c.PayPeriodCount));
    FHeading[3]->setText(RangePeriodText(c, FFrom, FTo));
    FGroups->Show(OfSums(HistorySums::EmployeeRange(FDm.EmployeeRec, FFrom, FTo), c));
}

void TFrmPPPOther::RangeChange() {
    const TCompanyRec& c = FDm.CompanyRec;
    try {
        HistorySums::CheckRange(c, FRange->From(), FRange->To());
    } catch (const EFieldException& e) {
        FTo = c.PayPeriodCount;
        FRange->Select(FFrom, FTo);
        ShowRange();
        if (QWidget* field = findChild<QWidget*>(e.FieldName())) field->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    FFrom = FRange->From();
    FTo = FRange->To();
    ShowRange();
}

void TFrmPPPOther::PrintClick() {
    PrintHistoryPage(FPage, {FDm.CurrentFileName, FDm.CompanyFileName});
}
