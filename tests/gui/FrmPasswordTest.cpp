#include "gui/shell/FrmPassword.h"
#include "GuiTestSupport.h"
#include "core/shell/ClientFileCommands.h"
#include "core/storage/DataModule.h"
#include "core/storage/FilePassword.h"
#include "core/util/MsgBox.h"
#include "gui/widgets/PasswordEdit.h"

#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

struct TClient {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TDataModule Dm;
    QString File = Dir.filePath("Acme.P25");

    TClient() {
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(File);
        Dm.OnPasswordCheck = ClientFileCommands::AskFilePassword;
    }
    // Fills the window's fields and presses Ok; true when the window closed.
    static bool Ok(TFrmPassword& w, const QString& current, const QString& entry,
                   const QString& confirmation) {
        if (w.CurrentPassword()) QTest::keyClicks(w.CurrentPassword(), current);
        QTest::keyClicks(w.EnterPassword(), entry);
        QTest::keyClicks(w.ConfirmPassword(), confirmation);
        w.BtnOk()->click();
        return w.result() == QDialog::Accepted && !w.isVisible();
    }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
    // What a later open of the file asks for and accepts.
    bool Reopens(const QString& password) {
        Dm.CloseClientFile();
        Prompt.TextAnswers = {password};
        return Dm.OpenClientFile(File);
    }
};

} // namespace

class FrmPasswordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void SettingRefusesBadEntriesThenStores();
    void ChangeAndClearTakeTheCurrentPassword();
    void EntriesTakeOnlyPasswordCharacters();
};

void FrmPasswordTest::SettingRefusesBadEntriesThenStores() {
    TClient client;
    TFrmPassword w(client.Dm);
    w.show();
    QCOMPARE(w.windowTitle(), QString("Set/Change Password"));
    QVERIFY(!w.CurrentPassword()); // nothing to give without a password
    QCOMPARE(w.EnterPassword()->echoMode(), QLineEdit::Password);

    QVERIFY(!TClient::Ok(w, {}, "Secret1", "secret1"));
    QVERIFY(w.isVisible());
    w.EnterPassword()->clear();
    w.ConfirmPassword()->clear();
    QVERIFY(!TClient::Ok(w, {}, "Ab1", "Ab1"));
    QCOMPARE(client.Boxes(), QStringList({"The Password and Confirmation fields don't match",
                                          "The Password cannot be less than 5 characters"}));
    QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
    QVERIFY(!client.Dm.HasFilePassword());

    w.EnterPassword()->clear();
    w.ConfirmPassword()->clear();
    QVERIFY(TClient::Ok(w, {}, "Secret1", "Secret1"));
    QCOMPARE(w.EnterPassword()->text(), QString()); // the entry is wiped on close
    QVERIFY(FilePassword::Matches(client.Dm.CompanyRec.FilePassword, "Secret1"));
    QVERIFY(!client.Dm.CompanyRec.FilePassword.Str().contains("Secret1"));
    QVERIFY(client.Reopens("Secret1"));
    QCOMPARE(client.Prompt.Asked, QStringList({"Enter File Password"}));
}

void FrmPasswordTest::ChangeAndClearTakeTheCurrentPassword() {
    TClient client;
    QCOMPARE(client.Dm.SetFilePassword("Old123", "Old123"), QString());
    {
        TFrmPassword w(client.Dm);
        w.show();
        QVERIFY(w.CurrentPassword());
        QCOMPARE(w.EnterPassword()->text(), QString()); // the password is never shown
        QVERIFY(!TClient::Ok(w, "old123", "New456", "New456"));
        QCOMPARE(client.Boxes(), QStringList({"Incorrect Password"}));
        QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
        QCOMPARE(w.CurrentPassword()->text(), QString());
        QVERIFY(FilePassword::Matches(client.Dm.CompanyRec.FilePassword, "Old123"));

        w.EnterPassword()->clear();
        w.ConfirmPassword()->clear();
        QVERIFY(TClient::Ok(w, "Old123", "New456", "New456"));
    }
    QVERIFY(client.Reopens("New456"));

    // A blank entry clears it, but only with the password given.
    TFrmPassword clear(client.Dm);
    clear.show();
    QVERIFY(!TClient::Ok(clear, {}, {}, {}));
    QVERIFY(client.Dm.HasFilePassword());
    client.Prompt.Shown.clear();
    client.Prompt.Answers = {id::No};
    QVERIFY(!TClient::Ok(clear, "New456", {}, {}));
    QVERIFY(client.Dm.HasFilePassword());
    QCOMPARE(
        client.Boxes(),
        QStringList({TildeToLineBreak(
            "Remove the password of this client file?~Anyone will then be able to open it.")}));
    client.Prompt.Answers = {id::Yes};
    clear.CurrentPassword()->Wipe();
    QVERIFY(TClient::Ok(clear, "New456", {}, {}));
    QVERIFY(!client.Dm.HasFilePassword());
    client.Prompt.Asked.clear();
    QVERIFY(client.Reopens({}));
    QVERIFY(client.Prompt.Asked.isEmpty());

    TFrmPassword cancelled(client.Dm);
    QSignalSpy help(&cancelled, &TFrmPassword::HelpRequested);
    cancelled.show();
    cancelled.BtnHelp()->click();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toInt(), 44);
    QTest::keyClicks(cancelled.EnterPassword(), "Another1");
    QTest::keyClicks(cancelled.ConfirmPassword(), "Another1");
    cancelled.BtnCancel()->click();
    QVERIFY(!client.Dm.HasFilePassword());
}

void FrmPasswordTest::EntriesTakeOnlyPasswordCharacters() {
    TClient client;
    TFrmPassword w(client.Dm);
    w.show();
    TPasswordEdit* edit = w.EnterPassword();
    QTest::keyClicks(edit, "abc d%");
    QCOMPARE(edit->Refusal(),
             QString("Only a to z, A to Z, 0 to 9, !, @, # and $ can be typed in a password."));
    QTest::keyClicks(edit, "efg");
    QCOMPARE(edit->text(), QString("abcdefg"));
    // Ctrl+A selects, so the next entry replaces rather than appends.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "ab-1!@#$Z");
    QCOMPARE(edit->text(), QString("ab1!@#$Z"));
    QVERIFY(edit->Refusal().isEmpty());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString("b1!@#$"));
    QApplication::clipboard()->setText("Pasted1");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("b1!@#$"));
    edit->end(false);
    QTest::keyClicks(edit, "0123456789ABC");
    QCOMPARE(edit->text(), QString("b1!@#$012345678"));
}

QTEST_MAIN(FrmPasswordTest)
#include "FrmPasswordTest.moc"
