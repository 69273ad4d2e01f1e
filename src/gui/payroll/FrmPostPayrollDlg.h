#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

// "Salvora Post Current Payroll": the last look before posting, with the
// advice to back up first and a button that does it.
class TFrmPostPayrollDlg : public QDialog {
    Q_OBJECT

public:
    // backup runs the Backup command; true when a backup was written.
    explicit TFrmPostPayrollDlg(std::function<bool()> backup, QWidget* parent = nullptr);

    // The dialog, modally; true when Post was chosen.
    static bool Execute(std::function<bool()> backup, QWidget* parent = nullptr);

    QPushButton* BtnBackup() const { return FBtnBackup; }
    QPushButton* BtnPost() const { return FBtnPost; }
    QPushButton* BtnCancel() const { return FBtnCancel; }

private:
    std::function<bool()> FBackup;
    QPushButton* FBtnBackup;
    QPushButton* FBtnPost;
    QPushButton* FBtnCancel;
};
