#pragma once

#include "gui/data/TaxTableWindow.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class TTaxTableGrid;

// "State Tax Rates Tables for ...": browses and edits the state records of
// RSState, one state at a time, with the state's bracket tables and its
// withholding, unemployment and disability parameters.
class TFrmState : public TTaxTableWindow {
    Q_OBJECT

public:
    static constexpr int HelpContext = 8;

    explicit TFrmState(TDataModule& dm, QWidget* parent = nullptr);

    static void Execute(TDataModule& dm, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {}) {
        Run<TFrmState>(dm, parent, showHelp);
    }
    // Opens on the state of the company's address (a new client's first look
    // at its state's tables) instead of the state last shown.
    static void ExecuteOnCompanyState(TDataModule& dm, QWidget* parent,
                                      const std::function<void(int context)>& showHelp = {});

    TTaxTableGrid* SingleTable() const { return FSingle; }
    TTaxTableGrid* MarriedTable() const { return FMarried; }
    QLabel* CodeLabel() const { return FCodeLabel; }
    // Whether the shipped state file carries the state's 2025 figures.
    QLabel* CoverageLabel() const { return FCoverageLabel; }
    QPushButton* BtnPrint() const { return FBtnPrint; }
    // Prints the record's fields as the window shows them, without the
    // navigator and the buttons; the default printer without a device.
    bool PrintTo(QPagedPaintDevice* device = nullptr);

protected:
    int FirstRecord() const override;
    void LoadRecord() override;
    void StoreRecord() override;
    void CalculateTaxAmount() override;

private:
    QWidget* BuildParameters();
    void ListClick();

    QLabel* FCodeLabel;
    QLabel* FCoverageLabel;
    TTaxTableGrid* FSingle;
    TTaxTableGrid* FMarried;
    QPushButton* FBtnPrint;
    bool FOnCompanyState = false;
};
