#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class TDataModule;

// The employee list window: every employee's list line under the headers
// "Last Name" and "First and Middle Name or Initial"; Ok (or a double-click)
// chooses the selected line.
class TFrmRecList : public QDialog {
    Q_OBJECT

public:
    // current: the line shown selected at first (the current employee's).
    explicit TFrmRecList(const QStringList& lines, QWidget* parent = nullptr, int current = 0);

    // The chosen line, or -1 when the window was cancelled.
    int Result() const { return FResult; }
    // Shows the window modally over lines; the chosen line or -1.
    static int Choose(const QStringList& lines, QWidget* parent = nullptr, int current = 0);

    QTreeWidget* EmployeeListBox() const { return FList; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChooseSelected();

    QTreeWidget* FList;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
    int FResult = -1;
    int FCurrent = 0;
};

// The list button of the employee windows (and check printing): shows the
// list and makes the chosen employee current. With one employee it only says
// that the list is not available. True when an employee was chosen
// (ListChosen says the same).
bool ShowEmployeeList(TDataModule& dm, QWidget* parent = nullptr);
