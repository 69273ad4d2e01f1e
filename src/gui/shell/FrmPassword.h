#pragma once

#include <QDialog>
#include <functional>

class QPushButton;
class TDataModule;
class TPasswordEdit;

// "Set/Change Password": sets, changes or (with a blank entry) clears the
// open client's file password. The password is never shown: a client that
// has one must give it first, in Current Password.
class TFrmPassword : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 44;

    explicit TFrmPassword(TDataModule& dm, QWidget* parent = nullptr);

    // The window, modally; true when the password was stored or cleared.
    // showHelp gets the help context of the Help button.
    static bool Execute(TDataModule& dm, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {});

    TPasswordEdit* CurrentPassword() const { return FCurrent; }
    TPasswordEdit* EnterPassword() const { return FEnter; }
    TPasswordEdit* ConfirmPassword() const { return FConfirm; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnHelp() const { return FBtnHelp; }

Q_SIGNALS:
    void HelpRequested(int context);

protected:
    void done(int result) override;

private:
    void OkClick();

    TDataModule& FDm;
    TPasswordEdit* FCurrent = nullptr; // only when the client has a password
    TPasswordEdit* FEnter;
    TPasswordEdit* FConfirm;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
    QPushButton* FBtnHelp;
};
