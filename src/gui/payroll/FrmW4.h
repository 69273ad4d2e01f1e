#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "gui/data/RecordBinding.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class TDollarEdit;
class TStateEdit;

// "Form W-4 Employee's Withholding Certificate": the employee's name,
// number, address and Step 1(c) status, and, for a 2025 certificate that
// uses them, Steps 2 to 4. It works on the record it is given (the employee
// window's or the new-employee window's entries) and writes it back only on
// Process; Print shows the filled-in certificate.
class TFrmW4 : public QDialog {
    Q_OBJECT

public:
    using TPrint = std::function<void(const TEmployeeRec& certificate)>;

    TFrmW4(TEmployeeRec& employee, TPrint print, int scalingPct = 100, QWidget* parent = nullptr);
    ~TFrmW4() override;

    // True when the certificate was processed into employee.
    static bool Execute(TEmployeeRec& employee, TPrint print, int scalingPct, QWidget* parent);

    // Controls by record field name ("FirstName", "FW4Box3a", "Single").
    QWidget* Field(const QString& name) const { return FFields.value(name); }
    QPushButton* Button(const char* name) const;

    void ProcessClick();
    void CancelClick();
    void PrintClick();

public Q_SLOTS:
    // Esc and the title bar ask as Cancel does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPersonal();
    QWidget* BuildSteps();
    void AddField(QWidget* field, const char* name);
    void Load(const TEmployeeRec& rec);
    // The certificate as the controls hold it, FW4Box3 recomputed.
    std::unique_ptr<TEmployeeRec> Entries() const;
    void Colour();
    // Validates the entries; a failure focuses its field and is shown (false).
    bool Valid(const TEmployeeRec& entries);

    TEmployeeRec& FEmployee;
    TPrint FPrint;
    TRecordBinding FBinding;
    QHash<QString, QWidget*> FFields;
    TStateEdit* FState = nullptr;
    TDollarEdit* FBox3 = nullptr;
    QCheckBox* FStatus[3] = {};
    QCheckBox* FProcess = nullptr;
    QCheckBox* FBox2c = nullptr;
};
