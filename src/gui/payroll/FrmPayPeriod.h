#pragma once

#include "core/payroll/PayPeriod.h"
#include "core/shell/Commands.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TDataModule;
class TDateEdit;
class TFilterEdit;

// "Payroll Processing Setup": the dates, pay date, first check number and
// frequency of the pay period to compute. Process stores them once they pass
// the checks; Cancel keeps what was typed but blanks the pay date, so that no
// half-entered period can be computed; Esc leaves the file as it was.
class TFrmPayPeriod : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 18;

    // The main window's Close Month and Close Quarter commands, which the
    // dialog's buttons run and whose enabled state they follow.
    struct TClosings {
        std::function<void(TCommandId command)> Run;
        std::function<bool(TCommandId command)> Enabled;
    };

    TFrmPayPeriod(TDataModule& dm, TClosings closings, QWidget* parent = nullptr);

    // The dialog, modally; true when a pay period was stored by Process.
    static bool Execute(TDataModule& dm, TClosings closings, QWidget* parent = nullptr);

    TDateEdit* PayDateFrom() const { return FPayDateFrom; }
    TDateEdit* PayDateTo() const { return FPayDateTo; }
    TDateEdit* PayDate() const { return FPayDate; }
    TFilterEdit* StartChkNum() const { return FStartChkNum; }
    QRadioButton* Frequency(int filter) const { return FFrequency.at(filter); }
    QPushButton* BtnProcess() const { return FBtnProcess; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnCloseMonth() const { return FBtnCloseMonth; }
    QPushButton* BtnCloseQuarter() const { return FBtnCloseQuarter; }

    void ProcessClick();
    void CancelClick();
    // Paints the fields the entry holds wrong in light red.
    void ColourFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* BuildPeriodGroup();
    QGroupBox* BuildFrequencyGroup();
    QGroupBox* BuildOperationsGroup();
    TPayPeriodEntry Entry() const;
    void Load(const TPayPeriodEntry& entry);
    void FollowClosings();
    void RunClosing(TCommandId command);

    TDataModule& FDm;
    TClosings FClosings;
    TDateEdit* FPayDateFrom = nullptr;
    TDateEdit* FPayDateTo = nullptr;
    TDateEdit* FPayDate = nullptr;
    TFilterEdit* FStartChkNum = nullptr;
    QList<QRadioButton*> FFrequency;
    QPushButton* FBtnProcess = nullptr;
    QPushButton* FBtnCancel = nullptr;
    QPushButton* FBtnCloseMonth = nullptr;
    QPushButton* FBtnCloseQuarter = nullptr;
};
