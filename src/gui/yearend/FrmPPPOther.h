#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TDataModule;
class THistoryGroups;
class TPayDateRange;

// "Other Payroll Periods": the current employee's posted pay periods added
// up over a range chosen by pay date.
class TFrmPPPOther : public QDialog {
    Q_OBJECT

public:
    // Manual entry opens it on the last stored period alone; otherwise the
    // range starts at the first period. Either way it ends at the last.
    TFrmPPPOther(const TDataModule& dm, bool fromManualEntry, QWidget* parent = nullptr);

    int From() const { return FFrom; }
    int To() const { return FTo; }
    QComboBox* FromList() const;
    QComboBox* ToList() const;
    THistoryGroups* Groups() const { return FGroups; }
    QLabel* Label(const QString& name) const;
    QPushButton* BtnPrint() const { return FBtnPrint; }
    QWidget* Page() const { return FPage; }

    // A pick in either list: a To pay date before the From one is refused
    // with a message, the From list going back and the To list to the last
    // period.
    void RangeChange();
    // The page in the report preview.
    void PrintClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowRange();

    const TDataModule& FDm;
    int FFrom = 1;
    int FTo = 1;
    QWidget* FPage;
    QList<QLabel*> FHeading;
    THistoryGroups* FGroups;
    TPayDateRange* FRange;
    QPushButton* FBtnPrint;
};
