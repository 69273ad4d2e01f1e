#pragma once

#include "core/reports/HistoryReports.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class TPayDateRange;

// "Payroll Register Report": the range of posted pay periods and the
// optional period description of the payroll register.
class TFrmReconcileRpt : public QDialog {
    Q_OBJECT

public:
    using TRun = std::function<void(const THistoryRange&)>;
    TFrmReconcileRpt(const TCompanyRec& company, TRun run, QWidget* parent = nullptr);
    ~TFrmReconcileRpt() override;

    // The register's own description, kept while the program runs.
    static QString KeptDescription;

    TPayDateRange* Range() const { return FRange; }
    QLineEdit* Description() const { return FDescription; }
    QPushButton* BtnOk() const { return FBtnOk; }

    // OK: a range whose From pay date lies after its To is refused with
    // the message and the window stays; otherwise the register runs.
    void Ok();

private:
    const TCompanyRec& FCompany;
    TRun FRun;
    TPayDateRange* FRange;
    QLineEdit* FDescription;
    QPushButton* FBtnOk;
};
