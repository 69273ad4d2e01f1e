#include "gui/shell/FrmPassword.h"

#include "core/storage/DataModule.h"
#include "core/storage/FilePassword.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/PasswordEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPassword::TFrmPassword(TDataModule& dm, QWidget* parent) : QDialog(parent), FDm(dm) {
    setObjectName(QStringLiteral("FrmPassword"));
    setWindowTitle(QStringLiteral("Set/Change Password"));
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    const auto addField = [&](const QString& name, const QString& caption) {
        auto* edit = new TPasswordEdit(this);
        edit->setObjectName(name);
        fields->addRow(caption, edit);
        return edit;
    };
    if (dm.HasFilePassword())
        FCurrent = addField(QStringLiteral("CurrentPassword"), QStringLiteral("Current Password"));
    FEnter = addField(QStringLiteral("EnterPassword"), QStringLiteral("Enter Password"));
    FConfirm = addField(QStringLiteral("ConfirmPassword"), QStringLiteral("Confirm Password"));
    layout->addLayout(fields);

    auto* rules = new QGroupBox(QStringLiteral("Password Rules"), this);
    auto* rulesLayout = new QVBoxLayout(rules);
    for (const char* rule :
         {"1. The following characters are allowed: a to z, A to Z, 0 to 9, !, @, #, $.",
          "2. The password must be between 5 and 15 characters.",
          "3. The Enter Password and Confirm Password fields must match.",
          "4. Use a combination of upper and lower case characters and numbers."}) {
        auto* line = new QLabel(QString::fromLatin1(rule), rules);
        line->setTextFormat(Qt::PlainText);
        rulesLayout->addWidget(line);
    }
    layout->addWidget(rules);

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    FBtnOk = buttons.Ok;
    FBtnCancel = buttons.Cancel;
    FBtnHelp = NewFormButton(QStringLiteral("&Help"), "BtnHelp", this);
    buttons.Row->addWidget(FBtnHelp);

    connect(FBtnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(HelpContext); });
    (FCurrent ? FCurrent : FEnter)->setFocus();
}

bool TFrmPassword::Execute(TDataModule& dm, QWidget* parent,
                           const std::function<void(int context)>& showHelp) {
    TFrmPassword window(dm, parent);
    if (showHelp) connect(&window, &TFrmPassword::HelpRequested, &window, showHelp);
    return window.exec() == QDialog::Accepted;
}

void TFrmPassword::OkClick() {
    try {
        // Changing or removing a password takes the password itself, not
        // only a session that happens to be open.
        if (FCurrent && !FilePassword::Matches(FDm.CompanyRec.FilePassword, FCurrent->text())) {
            FCurrent->Wipe();
            FCurrent->setFocus();
            MsgBox(QStringLiteral("Incorrect Password"), ApplicationTitle(),
                   mb::OK | mb::IconError);
            return;
        }
        if (FCurrent && FEnter->text().isEmpty() && FConfirm->text().isEmpty() &&
            MsgBox(QStringLiteral("Remove the password of this client file?~Anyone will then be "
                                  "able to open it."),
                   {}, mb::YesNo | mb::IconQuestion | mb::DefButton2) != id::Yes) {
            FEnter->setFocus();
            return;
        }
        const QString refusal = FDm.SetFilePassword(FEnter->text(), FConfirm->text());
        if (!refusal.isEmpty()) {
            FEnter->setFocus();
            const bool tooShort = refusal.startsWith(QStringLiteral("The Password cannot"));
            MsgBox(refusal, {}, tooShort ? mb::OK : mb::OK | mb::IconError);
            return;
        }
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    accept();
}

void TFrmPassword::done(int result) {
    // Nothing typed outlives the window.
    for (TPasswordEdit* edit : {FCurrent, FEnter, FConfirm})
        if (edit) edit->Wipe();
    QDialog::done(result);
}
