#pragma once

#include "gui/data/RecordBinding.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataModule;
class TDateEdit;
class TDollarEdit;
class TRSNavigator;

// "Recurring Payroll Entries": the amounts that repeat every pay period, the
// retirement plan percents and the group-term life insurance settings of one
// employee, and the company's captions of the fifteen user items, whose
// computation "&Setup" opens. Leaving an employee or closing writes the
// records; an insurance block that cannot be computed is refused first.
class TFrmRecurring : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 37;

    struct TOptions {
        // Without the navigator the window edits the current employee only
        // (opened from manual entry).
        bool Navigator = true;
        // The sample file or a pay period in process: no deletions.
        bool Restricted = false;
        std::function<void(int context)> ShowHelp;
    };

    TFrmRecurring(TDataModule& dm, TOptions options, QWidget* parent = nullptr);
    ~TFrmRecurring() override;
    // Says so and opens nothing when the file has no employee.
    static void Execute(TDataModule& dm, TOptions options, QWidget* parent = nullptr);

    // Fields by record name ("RDepCareBen", "GTLIAutoCalc"); the user items
    // by number 1..15.
    QWidget* Field(const QString& name) const { return FFields.value(name); }
    QLineEdit* Caption(int item) const { return FCaptions[item - 1]; }
    TDollarEdit* Amount(int item) const { return FAmounts[item - 1]; }
    QCheckBox* AutoCalc() const { return FAutoCalc; }
    QPushButton* BtnSetup() const { return FBtnSetup; }
    TRSNavigator* Navigator() const { return FNavigator; }

    void SetupClick();

public Q_SLOTS:
    // Close, Esc and the title bar store as leaving the employee does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildRecurringGroup();
    QWidget* BuildUserGroups();
    QWidget* BuildGtliGroup();
    void LoadWindow();
    // Validates the insurance block and stores the window into the employee
    // and company records, both written; EFieldException focuses the field.
    void StoreWindow();
    void ApplyFieldRules();
    void ApplyGtliRules(bool paint);
    void FocusChanged(QWidget* now);
    void CloseClick();

    TDataModule& FDm;
    TOptions FOptions;
    TRecordBinding FBinding;
    QHash<QString, QWidget*> FFields;
    QLineEdit* FCaptions[15] = {};
    TDollarEdit* FAmounts[15] = {};
    QCheckBox* FAutoCalc = nullptr;
    TDateEdit* FDateOfBirth = nullptr;
    TDollarEdit* FFaceAmount = nullptr;
    TDollarEdit* FEmpPayment = nullptr;
    QPushButton* FBtnSetup = nullptr;
    TRSNavigator* FNavigator = nullptr;
    int FSetupItem = 0; // the user item whose amount has the focus
    QMetaObject::Connection FFocusWatch;
};
