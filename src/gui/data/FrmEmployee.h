#pragma once

#include "core/data/EmployeeRules.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class TDataModule;
class TEmployeeSections;
class TEmployeeToDateGrid;
class TRSNavigator;

// "Employee File Maintenance": browses and edits the employees of RSEmployee
// one at a time, with every field of the record and its to-date totals.
class TFrmEmployee : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 9;
    // Page Up and Page Down move the form by this much.
    static constexpr int PageScroll = 576;

    // sampleFile: the shipped sample client, which may be browsed but not reshaped.
    explicit TFrmEmployee(TDataModule& dm, int scalingPct = 100, const QString& sampleFile = {},
                          QWidget* parent = nullptr);

    // The Form W-4 window over the employee's entries; true when it changed them.
    using TFormW4 = std::function<bool(TEmployeeRec& entries)>;

    static void Execute(TDataModule& dm, QWidget* parent, int scalingPct, const QString& sampleFile,
                        const std::function<void(int context)>& showHelp = {},
                        const TFormW4& formW4 = {});

    // Enables "Form W-&4".
    void SetFormW4(TFormW4 formW4);

    TRSNavigator* Navigator() const { return FNavigator; }
    TEmployeeSections* Sections() const { return FSections; }
    TEmployeeToDateGrid* ToDateGrid() const { return FGrid; }
    // A field by its record name ("FirstName", "Wages_iMtd").
    QWidget* Field(const QString& name) const;
    QScrollArea* ScrollArea() const { return FScroll; }
    QPushButton* BtnCalculate() const { return FBtnCalculate; }
    QPushButton* BtnFormW4() const { return FBtnFormW4; }
    QPushButton* BtnClose() const { return FBtnClose; }
    QPushButton* BtnHelp() const { return FBtnHelp; }
    // What the last Calculate did; empty after a move.
    QLabel* CalculateNote() const { return FCalculateNote; }
    // The sample file or a pay period in process: no new employees, no deletions
    // and none of the dates that decide who is paid.
    bool Restricted() const { return FRestricted; }

Q_SIGNALS:
    void HelpRequested(int context);

public Q_SLOTS:
    // Esc and the title bar close as Close does: a valid record is kept.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenRecord();
    // The record, the other employees' numbers and the caption after a move.
    void LoadRecord();
    void RefreshContext();
    void SetRestricted();
    void UpdateCaption();
    // The record as the controls would store it; notes whether the number was edited.
    std::unique_ptr<TEmployeeRec> Entries();
    void Highlight();
    // Validates the controls and posts them as the current employee with its
    // derived fields and totals; raises EFieldException (the field focused and
    // scrolled to) and stores nothing when invalid.
    void StoreRecord();
    void FocusField(const QString& name);
    void BeforeAction();
    void AfterAction();
    void CalculateClick();
    void FormW4Click();
    void CloseClick();
    // The file's only record, never filled in and left untouched.
    bool UntouchedEmptyFile();
    // "+" shows a blank employee that reaches the file only with its first
    // valid store, so one the user leaves unfilled leaves no trace.
    void StartNewEmployee();
    void SetPendingNew(bool pending);
    bool NewEmployeeUntouched();
    // Asks whether to drop the unsaved new employee; true when dropped (the
    // file's current employee is current again).
    bool DiscardNewEmployee(const QString& why);
    bool ScrollKey(int key, Qt::KeyboardModifiers modifiers);

    TDataModule& FDm;
    QString FSampleFile;
    TEmployeeContext FContext;
    QString FLoadedSocSecNum;
    TEmployeeSections* FSections;
    TEmployeeToDateGrid* FGrid;
    TRSNavigator* FNavigator;
    QScrollArea* FScroll;
    QPushButton* FBtnCalculate;
    QPushButton* FBtnFormW4;
    QPushButton* FBtnClose;
    QPushButton* FBtnHelp;
    QLabel* FCalculateNote;
    TFormW4 FFormW4;
    bool FOpened = false;
    bool FPendingNew = false;
    std::unique_ptr<TEmployeeRec> FBlankNew;
    bool FRestricted = false;
};
