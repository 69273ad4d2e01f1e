#pragma once

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataModule;
class THistoryGroups;
class TRSNavigator;

// "Prior Payroll Periods": the earnings statement of one employee for one
// posted pay period, read from the history; steps through the periods and
// the employees. Changes nothing.
class TFrmPriorPayPeriods : public QDialog {
    Q_OBJECT

public:
    explicit TFrmPriorPayPeriods(TDataModule& dm, QWidget* parent = nullptr);

    int Period() const { return FPeriod; }
    // 1..PayPeriodCount; the amounts, check number and list follow.
    void SetPeriod(int period);

    QComboBox* PeriodList() const { return FPeriodList; }
    // "BtnFirst", "BtnPrior", "BtnNext", "BtnLast".
    QToolButton* PeriodButton(const char* name) const;
    QPushButton* Button(const char* name) const;
    TRSNavigator* Navigator() const { return FNavigator; }
    THistoryGroups* Groups() const { return FGroups; }
    // The statement's value labels by name ("PayDate", "CheckNumber", ...).
    QLabel* Value(const QString& name) const { return FValues.value(name); }
    QWidget* Page() const { return FPage; }

    // The page in the report preview.
    void PrintClick();
    void SummaryClick();
    void OtherClick();

private:
    QWidget* BuildStatementHead();
    QWidget* BuildControls();
    QLabel* AddValue(const QString& name, QWidget* parent);
    void ShowStatement();

    TDataModule& FDm;
    int FPeriod = 0;
    QWidget* FPage = nullptr;
    QHash<QString, QLabel*> FValues;
    QList<QLabel*> FCompanyLines;
    QLabel* FCheckCaption = nullptr;
    THistoryGroups* FGroups = nullptr;
    QComboBox* FPeriodList = nullptr;
    TRSNavigator* FNavigator = nullptr;
};
