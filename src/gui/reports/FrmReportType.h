#pragma once

#include <QDialog>

class QRadioButton;

// "Earnings Statement Report Type": the standard or the condensed layout.
class TFrmReportType : public QDialog {
    Q_OBJECT

public:
    explicit TFrmReportType(bool generateChecks, QWidget* parent = nullptr);

    // The report kind chosen: 13 standard, 14 condensed.
    int Kind() const;

    QRadioButton* Standard() const { return FStandard; }
    QRadioButton* Condensed() const { return FCondensed; }

private:
    QRadioButton* FStandard;
    QRadioButton* FCondensed;
};
