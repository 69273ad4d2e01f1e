#pragma once

#include "data/RecordBinding.h"

#include <QDialog>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class TDataModule;
class TDollarEdit;
class TFilterEdit;
class TRSNavigator;

// "City Withholding Tax Rates Tables ...": browses, edits and adds the city
// records of RSCity. Record 1, "NONE", is shown but never edited.
class TFrmCity : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 49;

    explicit TFrmCity(TDataModule& dm, QWidget* parent = nullptr);

    static void Execute(TDataModule& dm, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {});

    TRSNavigator* Navigator() const { return FNavigator; }
    // A field by its record name ("CityName", "S_TaxRate[1]").
    QWidget* Field(const QString& fieldRef) const { return FBinding.Control(fieldRef); }
    TFilterEdit* CityName() const { return FCityName; }
    QAction* CalcTaxAmountAction() const { return FCalcAction; }
    QPushButton* BtnClose() const { return FBtnClose; }
    QPushButton* BtnHelp() const { return FBtnHelp; }

Q_SIGNALS:
    void HelpRequested(int context);

public Q_SLOTS:
    // Esc and the title bar close as Close does: a valid record is kept.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildParameters();
    void OpenRecord();
    void LoadRecord();
    // Validates the controls' values and posts them as the current city;
    // raises EFieldException (the field focused) and stores nothing when invalid.
    void StoreRecord();
    void LockFirstRecord();
    void LockCredits();
    void CalculateTaxAmount();
    void CloseClick();
    TDollarEdit* Money(const char* field) const;

    TDataModule& FDm;
    TRecordBinding FBinding;
    TRSNavigator* FNavigator;
    TFilterEdit* FCityName;
    QMenu* FTaxAmountMenu;
    QAction* FCalcAction;
    QPushButton* FBtnClose;
    QPushButton* FBtnHelp;
    bool FOpened = false;
};
