#pragma once

#include "core/checks/CheckLayout.h"
#include "gui/checks/CheckWindowContext.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class TDollarEdit;

// "Check Printing Setup": where each text goes on a pre-printed check, in
// inches (across from the left edge, down from the top), with a grid page to
// measure them and a test check to try them.
class TFrmCheckSetup : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 29;
    static constexpr double MaxAcross = 8.25;
    static constexpr double MaxDown = 10.75;
    static const QString IncompleteMessage;
    static const QString GridMessage;

    TFrmCheckSetup(TCheckWindowContext context, QWidget* parent = nullptr);
    static void Execute(TCheckWindowContext context, QWidget* parent = nullptr);

    // The two edits of a row: 0 payee, 1 name, 2 address, 3 date, 4 amount,
    // 5 written amount, 6 stub.
    TDollarEdit* Across(int row) const { return FEdits[std::size_t(row)][0]; }
    TDollarEdit* Down(int row) const { return FEdits[std::size_t(row)][1]; }
    QCheckBox* PrintStub() const { return FPrintStub; }
    QPushButton* BtnProcess() const { return FBtnProcess; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnTest() const { return FBtnTest; }
    QPushButton* BtnGrid() const { return FBtnGrid; }

    TCheckPositions Positions() const;
    // Every required position is set (the stub's only when it is printed).
    bool IsValidData() const;

    void ProcessClick();
    void TestClick();
    void GridClick();

private:
    void Load(const TCheckPositions& p);
    void Changed();

    TCheckWindowContext FContext;
    std::array<std::array<TDollarEdit*, 2>, 7> FEdits{};
    QCheckBox* FPrintStub;
    QPushButton* FBtnProcess;
    QPushButton* FBtnCancel;
    QPushButton* FBtnTest;
    QPushButton* FBtnGrid;
};
