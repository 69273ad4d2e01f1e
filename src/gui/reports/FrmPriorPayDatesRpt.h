#pragma once

#include "core/reports/HistoryReports.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QRadioButton;

// "Prior Earnings Statement Report": the earnings statements of one posted
// pay date reprinted, standard, condensed or as the journal.
class TFrmPriorPayDatesRpt : public QDialog {
    Q_OBJECT

public:
    using TRun = std::function<void(const TPriorRequest&)>;
    TFrmPriorPayDatesRpt(const TCompanyRec& company, TRun run, QWidget* parent = nullptr);

    // The pay period chosen last, kept while the program runs; 0 before the first use.
    static int KeptPayPeriod;

    QRadioButton* Standard() const { return FLayouts[0]; }
    QRadioButton* Condensed() const { return FLayouts[1]; }
    QRadioButton* Journal() const { return FLayouts[2]; }
    QComboBox* PayDates() const { return FPayDates; }
    QPushButton* BtnOk() const { return FBtnOk; }

    void Ok();

private:
    const TCompanyRec& FCompany;
    TRun FRun;
    QRadioButton* FLayouts[3];
    QComboBox* FPayDates;
    QPushButton* FBtnOk;
};
