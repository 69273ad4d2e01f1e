#pragma once

#include "core/data/PreparerRec.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QSettings;
class TCheckBoxEdit;
class TStateEdit;

// "Paid Preparer's Information": edits the program-wide preparer data and
// saves it to the settings on OK.
class TFrmPreparer : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 52;

    // rec is changed only by OK, which also saves it into settings (positioned
    // at the program's settings root).
    TFrmPreparer(TPreparerRec& rec, QSettings& settings, QWidget* parent = nullptr);

    // The window, modally; true when OK stored the entries.
    static bool Execute(TPreparerRec& rec, QSettings& settings, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {});

    // The edit of a field by its record name ("PrepName", "Phone", "PTIN").
    QLineEdit* Edit(const QString& field) const;
    TStateEdit* State() const { return FState; }
    TCheckBoxEdit* SelfEmp() const { return FSelfEmp; }
    TCheckBoxEdit* PrintDate() const { return FPrintDate; }
    TCheckBoxEdit* SignForm() const { return FSignForm; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnHelp() const { return FBtnHelp; }
    // Paints the fields that still need an entry.
    void Highlight();

Q_SIGNALS:
    void HelpRequested(int context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadControls();
    TPreparerRec StoredControls() const;
    void OkClick();

    TPreparerRec& FRec;
    QSettings& FSettings;
    std::vector<QLineEdit*> FEdits; // in the order of the field table
    TStateEdit* FState;
    TCheckBoxEdit* FSelfEmp;
    TCheckBoxEdit* FPrintDate;
    TCheckBoxEdit* FSignForm;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
    QPushButton* FBtnHelp;
};
