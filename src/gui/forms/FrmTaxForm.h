#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormApproval.h"
#include "core/forms/FormFields.h"
#include "core/forms/FormFigures.h"
#include "gui/data/RecordBinding.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class TFormSheet;
class TReportProject;
class TReportSystem;
class TSettings;
struct TFormCopyChoice;
struct TFormPage;

// What a form window is made of: its pages in the report project, the table
// of its fields, and the run's settings it follows.
struct TTaxFormSetup {
    QString Caption;
    QStringList Templates; // the pages shown, in order
    const std::vector<TFormField>* Fields = nullptr;
    TFieldTable Table = CompanyFieldTable(); // the record the fields are of
    int ScalingPct = 100;
    QString ProgramFolder; // holds the IRS instructions
    // Help: the IRS instructions in the program folder, or with none named,
    // the program's help topic.
    QString Instructions = QStringLiteral("Inst 941.pdf");
    QString InstructionsMissing = QStringLiteral("The IRS Instructions cannot be found");
    int HelpTopic = 0;
    std::function<void(int)> ShowHelp;
    bool* NoPrintPrepInfo = nullptr; // the run's "Don't print preparer info." switch; none: hidden
    TSettings* Settings = nullptr;   // the shared printer setting
    QStringList Inputs;              // files the preview may not write over
};

// The window of a tax form: the form's own pages with an edit control over
// each field's slot, bound to the company record. What every form window
// shares lives here: the focused field's frame and colour, recalculating when
// a field is left, the scrolling keys, the buttons and the help.
class TFrmTaxForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int PageScroll = 256; // pixels Page Up and Page Down move

    TFrmTaxForm(TReportProject& project, const TTaxFormSetup& setup, QWidget* parent = nullptr);
    ~TFrmTaxForm() override;

    // Opens a form window modally on the report project; a project without
    // the form is shown as an error.
    using TMaker = std::function<std::unique_ptr<TFrmTaxForm>(TReportProject&)>;
    static void Run(const QString& projectFile, const TMaker& make);

    // A control by its name ("F941Amount20", "TaxLibMonth1_15", "CompName").
    QWidget* Field(const QString& name) const { return FControls.value(name); }
    QPushButton* Button(const char* name) const;
    TFormSheet* Sheet() const { return FSheet; }
    QScrollArea* ScrollBox() const { return FScroll; }
    QStatusBar* StatusBar() const { return FStatus; }
    QCheckBox* NoPrintPrepInfoBox() const { return FNoPrintPrepInfo; }

    // Shows an output component's pages; the preview unless replaced.
    using TPreview = std::function<void(TReportSystem&)>;
    void SetPreview(TPreview preview) { FPreview = std::move(preview); }

    virtual void CalculateClick() = 0;
    virtual void PrintClick() = 0;
    // Stores, recalculates and posts the record; the window stays open when
    // that fails.
    void CloseClick();
    void HelpClick();

public Q_SLOTS:
    // Esc and the title bar close the form as Close does.
    void reject() override;

protected:
    // Called once the subclass has set the record up: shows the first page.
    void Start();
    // Read-only text over a slot of a page (the company's name, an EIN digit);
    // nothing when the page has no such slot.
    QLabel* AddLabel(const QString& templateName, const QString& param, const QString& text);
    // Puts a control of the subclass over a slot and into the field chain.
    void AddControl(QWidget* control, const QString& name, const QString& templateName,
                    const QString& param, bool box = false);
    // A control of the button row, at its left end, found by name as the
    // fields are (a problem may name it).
    void AddBarControl(QWidget* control, const QString& name);
    // A button left of Calculate.
    QPushButton* AddButton(const char* name, const QString& caption);
    // Widgets at the left of the button row (a selector, the preparer switch).
    QHBoxLayout* ButtonRow() const { return FButtonRow; }
    // The approval's label over each page of a form that is only previewed.
    void ShowApprovalLabel(const QString& label);
    // The form's approval ("941") from the program folder, its label shown.
    void LoadApproval(const QString& form);
    const TFormApproval& Approval() const { return FApproval; }
    // What the pages print besides the fields (the employer's name and
    // address, the designee, the signer, the preparer) shown where it will
    // print; `skip` leaves out more slots. Called again, the labels show the
    // new pages (another employee's form).
    void AddPrintedLabels(const std::vector<TFormPage>& pages,
                          const std::function<bool(const QString&)>& skip = {});
    // The first problem stops the print; otherwise the copy dialog asks for
    // the copy (and its date): true when the user chose one.
    bool ChooseCopy(const std::vector<TFormProblem>& problems, TFormCopyChoice& copy,
                    const QString& title, bool withDate = true);

    const TRecordBinding& Binding() const { return FBinding; }
    // The record into the controls and back; the focused money field keeps
    // what is being typed.
    void LoadControls(const void* rec);
    void StoreControls(void* rec) const;
    // A problem that keeps the form from printing: its field gets the focus
    // and its message is shown as an error.
    void ShowProblem(const TFormProblem& problem);
    void MakeReadOnly(const QString& name, bool readOnly);
    // Prints pages of the report project through the preview.
    void Output(const QString& title, std::vector<TFormPage> pages, bool allowSave = true);
    TReportProject& Project() const { return FProject; }

    // The field was left: recalculate.
    virtual void FieldLeft(QWidget* field) = 0;
    // Stores the controls, recalculates and posts the record (Close).
    virtual void Save() = 0;
    // Page Up (down = false) and Page Down.
    virtual void PageKey(bool down);
    // The controls Ctrl+Home and Ctrl+End go to.
    virtual QWidget* FirstControl() const;
    virtual QWidget* LastControl() const;
    void ScrollToTop();
    void ScrollToEnd();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* NewControl(const TFormField& field);
    // Scrolling keys of the form; true when the key was one.
    bool ScrollKey(const QKeyEvent* key);
    void Entered(QWidget* control);
    void Left(QWidget* control);

    TReportProject& FProject;
    TTaxFormSetup FSetup;
    TPreview FPreview;
    TFormApproval FApproval;
    TRecordBinding FBinding;
    TFormSheet* FSheet = nullptr;
    QScrollArea* FScroll = nullptr;
    QStatusBar* FStatus = nullptr;
    QHBoxLayout* FButtonRow = nullptr;
    QCheckBox* FNoPrintPrepInfo = nullptr;
    QHash<QString, QWidget*> FControls;
    QList<QWidget*> FChain; // the entered fields in tab order
    QHash<QWidget*, QColor> FColorBefore;
    QHash<QString, QLabel*> FPrinted; // by template and slot
};
