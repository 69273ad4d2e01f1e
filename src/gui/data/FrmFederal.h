#pragma once

#include "gui/data/RecordBinding.h"

#include <QDialog>

class QLabel;
class QPushButton;
struct TFederalRec;

// "Federal Withholding Tax Rate Schedules ...": the federal table of the tax
// year, read-only for users. In maintainer mode its fields can be edited and
// Close writes them back to the federal table file.
class TFrmFederal : public QDialog {
    Q_OBJECT

public:
    struct TOptions {
        QString TablePath; // the federal table file written in maintainer mode
        bool Maintainer = false;
        int ScalingPct = 100;
    };

    TFrmFederal(TFederalRec& rec, const TOptions& options, QWidget* parent = nullptr);

    static void Execute(TFederalRec& rec, const TOptions& options, QWidget* parent = nullptr);

    // A field by its record name ("STaxRate[3]", "MaxFICAWages").
    QWidget* Field(const QString& fieldRef) const { return FBinding.Control(fieldRef); }
    QLabel* IllustrationLabel() const { return FIllustration; }
    QPushButton* BtnClose() const { return FBtnClose; }

public Q_SLOTS:
    // Esc and the title bar close as Close does.
    void reject() override;

private:
    QWidget* BuildSchedules();
    QWidget* BuildPayrollTaxes();
    void CloseClick();

    TFederalRec& FRec;
    TOptions FOptions;
    TRecordBinding FBinding;
    QLabel* FIllustration;
    QPushButton* FBtnClose;
};
