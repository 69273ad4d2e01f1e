#pragma once

#include "core/reports/ReportKinds.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TDateEdit;

// "Payroll Report Date/Period Description": asks the date printed on a
// report and an optional period description, then runs the report.
class TFrmReports : public QDialog {
    Q_OBJECT

public:
    // Runs the report of the request; returns false to keep the dialog open.
    using TRun = std::function<bool(const TReportRequest&)>;

    // company: the pay date of the current payroll reports and the posted
    // periods the other reports' dates start from.
    TFrmReports(int kind, const TCompanyRec& company, TRun run, QWidget* parent = nullptr);
    ~TFrmReports() override;

    // Kept while the program runs, for the reports that share them with
    // the one they were typed for.
    static QString KeptDate;
    static QString KeptDescription;
    static int KeptKind;

    TDateEdit* ReportDate() const { return FDate; }
    QLineEdit* Description() const { return FDescription; }
    QLabel* ReportName() const { return FName; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnHelp() const { return FBtnHelp; }

    void Ok();

private:
    int FKind;
    TRun FRun;
    QLabel* FName;
    TDateEdit* FDate;
    QLineEdit* FDescription;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
    QPushButton* FBtnHelp;
};
