#pragma once

#include "core/payroll/UserItemsSetup.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataModule;
class TDollarEdit;

// "User Defined Field Action Setup": how the engine computes one user item
// (1..15) of the current employee, its yearly maximum and its tax treatment.
// Closing stores the dialog into the current employee record (the caller
// writes it); "Apply these settings to all employees" writes every record.
class TFrmUserSetup : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 38;

    TFrmUserSetup(TDataModule& dm, int item, std::function<void(int)> showHelp = {},
                  QWidget* parent = nullptr);
    static void Execute(TDataModule& dm, int item, std::function<void(int)> showHelp,
                        QWidget* parent);

    TDollarEdit* Multiplier() const { return FRate; }
    TDollarEdit* Limit() const { return FLimit; }
    QRadioButton* Method(int method) const { return FMethods[method]; }
    QCheckBox* Flag(UserItemsSetup::TUserFlag flag) const { return FFlags[flag]; }
    QPushButton* Button(const char* name) const;

    void OkClick();
    void CancelClick();
    void ApplyToAllClick();

public Q_SLOTS:
    // Esc and the title bar ask as Cancel does.
    void reject() override;

private:
    void Load(const UserItemsSetup::TSetup& setup);
    UserItemsSetup::TSetup Entries() const;
    void Close(const UserItemsSetup::TSetup& setup);

    TDataModule& FDm;
    int FItem;
    TDollarEdit* FRate = nullptr;
    TDollarEdit* FLimit = nullptr;
    QRadioButton* FMethods[UserItemsSetup::MethodCount] = {};
    QCheckBox* FFlags[UserItemsSetup::ufCount] = {};
};
