#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class TDataModule;
class THistoryGroups;

// "Prior Payroll Periods Summary": one posted pay period added up over
// every employee of the file, a company payroll summary of that period.
class TFrmPPPSummary : public QDialog {
    Q_OBJECT

public:
    // period: 1..PayPeriodCount, the one the prior periods window shows.
    TFrmPPPSummary(const TDataModule& dm, int period, QWidget* parent = nullptr);

    THistoryGroups* Groups() const { return FGroups; }
    QLabel* Label(const QString& name) const;
    QPushButton* BtnPrint() const { return FBtnPrint; }
    QWidget* Page() const { return FPage; }

    // The page in the report preview.
    void PrintClick();

private:
    QWidget* FPage;
    QStringList FClientFiles;
    THistoryGroups* FGroups;
    QPushButton* FBtnPrint;
};
