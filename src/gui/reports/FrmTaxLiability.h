#pragma once

#include "core/reports/HistoryReports.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QLabel;
class QPushButton;
class TPayDateRange;

// "Employer Federal and State Tax Liabilities": the totals to deposit for a
// range of posted pay periods, recomputed whenever either list changes, and
// printable.
class TFrmTaxLiability : public QDialog {
    Q_OBJECT

public:
    using TPrint = std::function<void(const THistoryRange&)>;
    // data must outlive the window.
    TFrmTaxLiability(const TReportData& data, TPrint print, QWidget* parent = nullptr);

    TPayDateRange* Range() const { return FRange; }
    // The shown amount of a line, by its caption ("Social Security" ...).
    QString Amount(const QString& caption) const;
    QString PeriodText() const;
    QPushButton* BtnPrint() const { return FBtnPrint; }

private:
    void RangeChanged();
    void Show(const THistoryRange& range);

    const TReportData& FData;
    TPrint FPrint;
    THistoryRange FAccepted; // the last range whose totals are shown
    TPayDateRange* FRange;
    QLabel* FPeriod;
    QHash<QString, QLabel*> FAmounts;
    QPushButton* FBtnPrint;
};
