#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "State Code List Box": picks one of the 54 state codes.
class TFrmStateList : public QDialog {
    Q_OBJECT

public:
    explicit TFrmStateList(QWidget* parent = nullptr);

    // The window, modally, starting on `index`; the 0-based index of the
    // chosen code, or -1 when cancelled.
    static int Execute(int index, QWidget* parent = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);

    QListWidget* List() const { return FList; }
    QLabel* NamePanel() const { return FNamePanel; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }

private:
    QListWidget* FList;
    QLabel* FNamePanel;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
};
