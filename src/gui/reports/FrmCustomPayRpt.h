#pragma once

#include "core/reports/HistoryReports.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TPayDateRange;

// "Custom Period Payroll Report": a range of posted pay periods, optional
// period and report names, and the detailed or journal form.
class TFrmCustomPayRpt : public QDialog {
    Q_OBJECT

public:
    using TRun = std::function<void(const TCustomPeriodRequest&)>;
    TFrmCustomPayRpt(const TCompanyRec& company, TRun run, QWidget* parent = nullptr);
    ~TFrmCustomPayRpt() override;

    // Kept while the program runs; 0 before the first use.
    static int KeptFrom, KeptTo;
    static QString KeptReportName;
    static QString KeptPeriodName;

    TPayDateRange* Range() const { return FRange; }
    QLineEdit* PeriodName() const { return FPeriodName; }
    QLineEdit* ReportName() const { return FReportName; }
    QRadioButton* Journal() const { return FJournal; }
    QPushButton* BtnOk() const { return FBtnOk; }

    void Ok();

private:
    const TCompanyRec& FCompany;
    TRun FRun;
    TPayDateRange* FRange;
    QLineEdit* FPeriodName;
    QLineEdit* FReportName;
    QRadioButton* FDetailed;
    QRadioButton* FJournal;
    QPushButton* FBtnOk;
};
