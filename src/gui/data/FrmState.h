#pragma once

#include "data/RecordBinding.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QPushButton;
class TDataModule;
class TDollarEdit;
class TRSNavigator;
class TTaxTableGrid;

// "State Tax Rates Tables for ...": browses and edits the state records of
// RSState, one state at a time, with the state's bracket tables and its
// withholding, unemployment and disability parameters.
class TFrmState : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 8;

    explicit TFrmState(TDataModule& dm, QWidget* parent = nullptr);

    static void Execute(TDataModule& dm, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {});

    TRSNavigator* Navigator() const { return FNavigator; }
    TTaxTableGrid* SingleTable() const { return FSingle; }
    TTaxTableGrid* MarriedTable() const { return FMarried; }
    // A field by its record name ("UnempMaxWage", "S_TaxRate[1]").
    QWidget* Field(const QString& fieldRef) const { return FBinding.Control(fieldRef); }
    QLabel* CodeLabel() const { return FCodeLabel; }
    QAction* CalcTaxAmountAction() const { return FCalcAction; }
    QPushButton* BtnPrint() const { return FBtnPrint; }
    QPushButton* BtnClose() const { return FBtnClose; }
    // Prints the record's fields as the window shows them, without the
    // navigator and the buttons; the default printer without a device.
    bool PrintTo(QPagedPaintDevice* device = nullptr);
    QPushButton* BtnHelp() const { return FBtnHelp; }

Q_SIGNALS:
    void HelpRequested(int context);

public Q_SLOTS:
    // Esc and the title bar close as Close does: a valid record is kept.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildParameters();
    void OpenRecord();
    void LoadRecord();
    // Validates the controls' values and posts them as the current state;
    // raises EFieldException (the field focused) and stores nothing when invalid.
    void StoreRecord();
    void CalculateTaxAmount();
    void ListClick();
    void CloseClick();

    TDataModule& FDm;
    TRecordBinding FBinding;
    TRSNavigator* FNavigator;
    QLabel* FCodeLabel;
    QMenu* FTaxAmountMenu;
    QAction* FCalcAction;
    TTaxTableGrid* FSingle;
    TTaxTableGrid* FMarried;
    QWidget* FPage;
    QPushButton* FBtnPrint;
    QPushButton* FBtnClose;
    QPushButton* FBtnHelp;
    bool FOpened = false;
};
