#pragma once

#include "core/checks/CheckGenerator.h"
#include "gui/checks/CheckWindowContext.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFilterEdit;

// "Payroll Check Generator Setup": switches whole-check printing on blank
// stock on and off and holds the bank data, the first check number and
// where the check and its number go. Switching it on takes Process;
// closing with the box cleared switches it off.
class TFrmPayCheckGen : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 46;

    TFrmPayCheckGen(TCheckWindowContext context, QWidget* parent = nullptr);
    static void Execute(TCheckWindowContext context, QWidget* parent = nullptr);

    QCheckBox* GenerateChk() const { return FGenerateChk; }
    QLineEdit* Field(const QString& name) const;
    QRadioButton* ChkNumPos(int pos) const;     // 1 or 2
    QRadioButton* CheckPosition(int pos) const; // 0, 1 or 2
    QCheckBox* PrintStub() const { return FPrintStub; }
    QPushButton* BtnProcess() const { return FBtnProcess; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnTest() const { return FBtnTest; }

    TCheckGeneratorEntry Entry() const;
    void ProcessClick();
    void TestClick();
    // Paints the wrong fields (and the captions of unchosen groups) light red.
    void ColourFields();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load(const TCheckGeneratorEntry& e);
    void FollowActivation();
    void Changed(bool activation);

    TCheckWindowContext FContext;
    QCheckBox* FGenerateChk;
    QList<QLineEdit*> FFields;
    QGroupBox* FNumberGroup;
    QGroupBox* FPageGroup;
    QButtonGroup* FNumberButtons;
    QButtonGroup* FPageButtons;
    QCheckBox* FPrintStub;
    QPushButton* FBtnProcess;
    QPushButton* FBtnCancel;
    QPushButton* FBtnTest;
    bool FLoading = false;
};
