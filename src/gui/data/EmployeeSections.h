#pragma once

#include "core/data/EmployeeRec.h"
#include "core/data/EmployeeRules.h"
#include "gui/data/RecordBinding.h"

#include <QObject>
#include <QStringList>
#include <vector>

class QFrame;
class QPushButton;
class QGroupBox;
class QVBoxLayout;
class QWidget;
class TDeluxeComboBox;

// The employee fields both employee windows show, built from one table of
// record field names, labels, kinds and limits, with the behaviours that go
// with them: marital status boxes that exclude each other, deposit fields
// that follow DirDeposit, the overtime rate and raise that follow the entries,
// the highlighting of invalid fields and the frame around the focused field.
class TEmployeeSections : public QObject {
    Q_OBJECT

public:
    enum class TWindow { Edit, New };

    // The W-4 window comes later; until then its buttons say so.
    static void DisableFormW4(QPushButton* button);
    enum TSection {
        scPersonal,
        scHistorical,
        scProcessing,
        scEarnings,
        scDeductions,
        scLiabilities,
        scOther,
        scCount
    };

    // Adds the sections of the window to layout, on page.
    TEmployeeSections(TWindow window, QWidget* page, QVBoxLayout* layout);

    // nullptr for the sections the window does not have.
    QGroupBox* Section(TSection section) const { return FSections[section]; }
    TRecordBinding& Binding() { return FBinding; }
    // A control by its record field name ("FirstName", "Wages_iMtd").
    QWidget* Field(const QString& name) const;
    // Every entry control, in the order of the form.
    const std::vector<QWidget*>& Controls() const { return FControls; }
    // Adds a control that the caller built and bound (the to-date grid).
    void AddControl(QWidget* control);

    void Load(const TEmployeeRec& rec);
    // Stores only the fields the window has; the others keep their values.
    void Store(TEmployeeRec& rec) const;

    void SetCityNames(const QStringList& names);
    void LoadLists(const QString& departmentFile, const QString& positionFile);
    // The department and position being shown join their lists.
    void AddListTexts();
    // Raises EInOutError naming a file that could not be written.
    void SaveLists();

    // Paints the named fields light red and all others in the normal colour.
    void Highlight(const QStringList& invalidFields);
    // Each field that follows a rule from the others: the overtime rate and the raise.
    void DefaultOverTimeRate();
    void UpdateAmtOfRaise();
    void ClearMaritalStatus();

    QFrame* FocusFrame() const { return FFocusFrame; }

Q_SIGNALS:
    // The user left an entry field (after its own handling).
    void FieldLeft(QWidget* field);
    // One of the four name fields was typed into.
    void NameEdited();
    // A marital status or the deposit box changed.
    void StatusChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TCustomField {
        QWidget* Control;
        const TFieldInfo* Field;
    };

    QWidget* NewControl(int defIndex, QWidget* parent);
    void CheckMarital(QWidget* clicked);
    void EnableDeposit();
    void MoveFocusFrame(QWidget* focused);
    void Left(QWidget* field);
    // Runs a rule on the controls' values and shows the field it sets.
    void ApplyRule(const char* target, void (*rule)(TEmployeeRec&));

    TWindow FWindow;
    QWidget* FPage;
    TRecordBinding FBinding;
    std::vector<TCustomField> FCustom; // controls the binding does not know
    std::vector<QWidget*> FControls;
    QGroupBox* FSections[scCount] = {};
    TDeluxeComboBox* FDepartment = nullptr;
    TDeluxeComboBox* FPosition = nullptr;
    QFrame* FFocusFrame;
};
