#pragma once

#include "core/data/EmployeeRules.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;
class TDataModule;
class TEmployeeSections;

// "Create New Employee": the fields needed to add one employee to the open
// file, without the to-date totals. Ok appends the employee; Cancel drops
// the entries after a question.
class TFrmNewEmployee : public QDialog {
    Q_OBJECT

public:
    explicit TFrmNewEmployee(TDataModule& dm, int scalingPct = 100, QWidget* parent = nullptr);
    ~TFrmNewEmployee() override;

    // True when an employee was added; it is then the current employee.
    static bool Execute(TDataModule& dm, QWidget* parent, int scalingPct);

    TEmployeeSections* Sections() const { return FSections; }
    QWidget* Field(const QString& name) const;
    QScrollArea* ScrollArea() const { return FScroll; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnFormW4() const { return FBtnFormW4; }

    // The Form W-4 window over the entries; true when it changed them.
    // Enables "Form W-&4".
    void SetFormW4(std::function<bool(TEmployeeRec& entries)> formW4);

public Q_SLOTS:
    // Esc and the title bar ask as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Open();
    void Highlight();
    void OkClick();
    // Validates the entries and appends them as a new employee; raises
    // EFieldException (the field focused) when invalid. False when the file
    // has no room for another employee.
    bool CreateEmployee();

    TDataModule& FDm;
    TEmployeeContext FContext;
    TEmployeeSections* FSections;
    QScrollArea* FScroll;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
    QPushButton* FBtnFormW4;
    std::function<bool(TEmployeeRec&)> FFormW4;
    // What the window has no fields for: the Form W-4 entries.
    std::unique_ptr<TEmployeeRec> FEntries;
    bool FOpened = false;
};
