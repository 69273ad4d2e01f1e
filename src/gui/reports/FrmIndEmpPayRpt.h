#pragma once

#include "core/reports/HistoryReports.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QRadioButton;
class TPayDateRange;

// "Individual Employee Payroll Report": one employee's earnings statements
// (always from pay period 1, for the running year to date) or journal over
// posted pay periods.
class TFrmIndEmpPayRpt : public QDialog {
    Q_OBJECT

public:
    using TRun = std::function<void(const TIndividualRequest&)>;
    TFrmIndEmpPayRpt(const TReportData& data, TRun run, QWidget* parent = nullptr);

    // Kept while the program runs; 0 before the first use.
    static int KeptFrom, KeptTo;

    QComboBox* Employees() const { return FEmployees; }
    TPayDateRange* Range() const { return FRange; }
    QRadioButton* Statements() const { return FStatements; }
    QRadioButton* Journal() const { return FJournal; }
    QPushButton* BtnOk() const { return FBtnOk; }

    void Ok();

private:
    void TypeChanged();

    const TReportData& FData;
    TRun FRun;
    QComboBox* FEmployees;
    TPayDateRange* FRange;
    QRadioButton* FStatements;
    QRadioButton* FJournal;
    QPushButton* FBtnOk;
};
