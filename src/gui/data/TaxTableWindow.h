#pragma once

#include "gui/data/RecordBinding.h"
#include "gui/widgets/RSNavigator.h"

#include <QDialog>
#include <functional>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;
class TDataModule;
class TRecordSet;

// What the state and city windows share: a navigator over their record set,
// the bracket tables and parameters in a scroll area, the "Calculate Tax
// Amount" pop-up of the tax amount fields, Close and Help. Close (and Esc,
// and the title bar) keeps a valid record and refuses an invalid one.
class TTaxTableWindow : public QDialog {
    Q_OBJECT

public:
    TRSNavigator* Navigator() const { return FNavigator; }
    // A field by its record name ("UnempMaxWage", "S_TaxRate[1]").
    QWidget* Field(const QString& fieldRef) const { return FBinding.Control(fieldRef); }
    QAction* CalcTaxAmountAction() const { return FCalcAction; }
    QPushButton* BtnClose() const { return FBtnClose; }
    QPushButton* BtnHelp() const { return FBtnHelp; }

    // Runs a window of type W modally, its help requests going to showHelp.
    template <class W>
    static void Run(TDataModule& dm, QWidget* parent,
                    const std::function<void(int context)>& showHelp) {
        W window(dm, parent);
        if (showHelp) connect(&window, &TTaxTableWindow::HelpRequested, &window, showHelp);
        window.exec();
    }

Q_SIGNALS:
    void HelpRequested(int context);

public Q_SLOTS:
    void reject() override;

protected:
    struct TLook {
        const char* Name;   // object name of the window
        const char* Noun;   // "State": the navigator's hints
        const char* Plural; // "States"
        TNavBtns Buttons;
        int HelpContext;
    };

    TTaxTableWindow(TDataModule& dm, TRecordSet& rs, TFieldTable table, const TLook& look,
                    QWidget* parent);

    // The row of the navigator, for fields that belong beside it.
    QHBoxLayout* TopRow() const { return FTopRow; }
    QWidget* Page() const { return FPage; }
    QVBoxLayout* PageLayout() const { return FPageLayout; }
    QMenu* TaxAmountMenu() const { return FTaxAmountMenu; }
    // A button placed before Close.
    QPushButton* AddButton(const QString& caption, const char* name);

    // The record to show first; the record set is already bound to the navigator.
    virtual int FirstRecord() const = 0;
    virtual void LoadRecord() = 0;
    // Validates the controls' values and posts them as the current record;
    // raises EFieldException (the field focused) and stores nothing when invalid.
    virtual void StoreRecord() = 0;
    virtual void CalculateTaxAmount() = 0;

    void showEvent(QShowEvent* event) override;

    TDataModule& FDm;
    TRecordBinding FBinding;

private:
    void OpenRecord();
    void CloseClick();

    TRecordSet& FRs;
    TRSNavigator* FNavigator;
    QHBoxLayout* FTopRow;
    QWidget* FPage;
    QVBoxLayout* FPageLayout;
    QHBoxLayout* FButtonRow;
    QMenu* FTaxAmountMenu;
    QAction* FCalcAction;
    QPushButton* FBtnClose;
    QPushButton* FBtnHelp;
    bool FOpened = false;
};
