#pragma once

#include "gui/data/RecordBinding.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataModule;
class TDollarEdit;
class TRSNavigator;
class TReportSystem;
class TSettings;

// "Employee Manual Entry": the pay period of one eligible employee at a
// time, to type hours and amounts, override any computed tax, recompute
// (Process) or only re-add the totals (Calculate), renumber the checks and
// take an employee out of the payroll. Every change of employee writes the
// record; closing decides whether a payroll waits to be posted.
class TFrmManual : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 21;

    struct THooks {
        std::function<void()> Employees; // the employee maintenance window
        std::function<void(int context)> ShowHelp;
        // Draws a report and shows it in the preview.
        std::function<void(TReportSystem& rs)> Preview;
        TSettings* Settings = nullptr; // the shared printer setting
    };

    TFrmManual(TDataModule& dm, bool sampleFile, THooks hooks, QWidget* parent = nullptr);

    // Opens on the first eligible employee from the current one; with none,
    // says so and opens nothing (false).
    static bool Execute(TDataModule& dm, bool sampleFile, THooks hooks, QWidget* parent = nullptr);

    TDollarEdit* Field(const QString& name) const { return FFields.value(name); }
    QLabel* Label(const QString& name) const { return FLabels.value(name); }
    QToolButton* Clock(const QString& hoursField) const { return FClocks.value(hoursField); }
    QLineEdit* CheckNumber() const { return FCheckNumber; }
    QPushButton* Button(const char* name) const;
    TRSNavigator* Navigator() const { return FNavigator; }
    QFrame* FocusFrame() const { return FFocusFrame; }
    bool Modified() const { return FModified; }

    void ProcessClick();
    void CalculateClick();
    void DeleteFromPayrollClick();
    void RecurringClick();
    void YtdClick();
    void EditCheckNumber();

protected:
    // Close and Esc alike keep what was typed: the employee is stored.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFields(QWidget* columns);
    QWidget* BuildHeader();
    QWidget* BuildButtons();
    void ShowEmployee();
    void LoadFields();
    void StoreFields();
    void LeaveEmployee();
    void Recalculate();
    void OfferRenumbering();
    void EndCheckNumberEditing();
    void BeforeAction();
    void AfterAction();
    void ClockClick(const QString& hoursField);
    void FrameField(QWidget* field);

    TDataModule& FDm;
    THooks FHooks;
    TRecordBinding FBinding;
    QHash<QString, TDollarEdit*> FFields;
    QHash<QString, QLabel*> FLabels; // by field name
    QHash<QString, QToolButton*> FClocks;
    QLabel* FPayPeriod = nullptr;
    QLabel* FPayDate = nullptr;
    QLineEdit* FCheckNumber = nullptr;
    TRSNavigator* FNavigator = nullptr;
    QFrame* FFocusFrame = nullptr;
    QLabel* FBoldLabel = nullptr;
    bool FModified = false;
    bool FEditingCheck = false;
    int FShownRecord = 0;
};
