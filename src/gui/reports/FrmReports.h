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

    TFrmReports(int kind, const QString& payDate, TRun run, QWidget* parent = nullptr);
    ~TFrmReports() override;

    // Kept while the program runs.
    static QString KeptDate;
    static QString KeptDescription;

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
