#include "GuiTestSupport.h"
#include "core/shell/ProgramPaths.h"
#include "core/storage/DataModule.h"
#include "core/storage/Settings.h"
#include "gui/yearend/FrmBackup.h"
#include "gui/yearend/FrmRestore.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Also keeps the captions of the folder pickers.
struct TFolderPrompt : TScriptedPrompt {
    QStringList FolderCaptions;
    bool SelectFolder(const QString& caption, QString& folder) override {
        FolderCaptions << caption;
        return TScriptedPrompt::SelectFolder(caption, folder);
    }
};

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An open client "Smith & Sons" with one employee, its settings and
// program folder, and an empty folder for copies.
struct TClient {
    QTemporaryDir Dir;
    TFolderPrompt Prompt;
    TPromptScope Scope{Prompt};
    TSettings Settings{Dir.filePath("settings.ini")};
    TProgramPaths Paths{{Dir.filePath("program"), Dir.filePath("documents")}};
    TDataModule Dm;
    QString File = Dir.filePath("Smith & Sons.P25");
    QString Copies = Dir.filePath("Copies");
    QStringList Notices;
    TCopyNotice Notice = [this](const QString& text) {
        Notices << text;
        return std::make_unique<QObject>();
    };

    TClient() {
        QDir().mkpath(Copies);
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(File);
        SetName("Smith");
    }
    void SetName(const QString& name) {
        Dm.EmployeeRec.LastName = name;
        Dm.RSEmployee.PostRec();
    }
    QByteArray SetBytes() const { return Bytes(File) + Bytes(Dm.CompanyFileOf(File)); }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

// Drop root's rights for a while, so that a read-only folder refuses writing.
class TAsNobody {
public:
    explicit TAsNobody(const QString& tree) {
        if (geteuid() != 0) return;
        FWasRoot = true;
        const QByteArray cmd = "chown -R 65534:65534 '" + QFile::encodeName(tree) + "'";
        FOk = system(cmd.constData()) == 0 && seteuid(65534) == 0;
    }
    ~TAsNobody() {
        if (FWasRoot && seteuid(0) != 0) qFatal("could not become root again");
    }
    bool Ok() const { return FOk; }

private:
    bool FWasRoot = false;
    bool FOk = true;
};

} // namespace

class FrmBackupRestoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void BackupThenRestoreThroughTheDialogs();
    void CancelOrBlankFolderDoesNothing();
    void MissingBackupIsRefusedAndTheClientStaysOpen();
    void ReadOnlyFolderIsRefused();
};

void FrmBackupRestoreTest::BackupThenRestoreThroughTheDialogs() {
    TClient c;
    const QByteArray saved = c.SetBytes();
    QString caption, fileName, location, initialPath;
    TInModal<TFrmBackup> backup([&](TFrmBackup* d) {
        caption = d->windowTitle();
        fileName = d->FileName()->text();
        location = d->Location()->text();
        initialPath = d->Path()->text();
        c.Prompt.FolderAnswers = {c.Copies};
        d->BtnBrowse()->click();
        d->BtnOk()->click();
    });
    QVERIFY(TFrmBackup::Execute(c.Dm, c.Settings, nullptr, c.Notice));
    QVERIFY(backup.Ran());
    QCOMPARE(caption, QString("Salvora Client Backup"));
    QCOMPARE(fileName, QString("Smith & Sons.P25"));
    QCOMPARE(location, c.Dir.path());
    QCOMPARE(initialPath, QString());
    QCOMPARE(c.Prompt.FolderCaptions, QStringList({"Select the backup to folder"}));
    QCOMPARE(c.Notices, QStringList({"Copying files to " + c.Copies}));
    QCOMPARE(c.Boxes(), QStringList({"Backup completed successfully"}));
    QVERIFY(BackupRestore::BackupSucceeded);
    QCOMPARE(Bytes(c.Copies + "/Smith & Sons.P25") + Bytes(c.Copies + "/Smith & Sons.C25"), saved);
    QCOMPARE(c.Settings.ReadString("Backup", "Path"), c.Copies);
    QVERIFY(c.Dm.ClientFileOpen);

    c.SetName("Changed");
    TInModal<TFrmRestore> restore([&](TFrmRestore* d) {
        caption = d->windowTitle();
        initialPath = d->Path()->text();
        d->BtnOk()->click();
    });
    QVERIFY(TFrmRestore::Execute(c.Dm, c.Settings, c.Paths, nullptr, c.Notice));
    QVERIFY(restore.Ran());
    QCOMPARE(caption, QString("Salvora Restore Client Backup"));
    QCOMPARE(initialPath, c.Copies); // the folder last confirmed
    QCOMPARE(c.Notices.last(), "Copying files from " + c.Copies);
    QVERIFY(c.Boxes().last().startsWith("File restore completed successfully"));
    QCOMPARE(c.Dm.EmployeeRec.LastName.Str(), QString("Smith"));
    QCOMPARE(c.SetBytes(), saved);
}

void FrmBackupRestoreTest::CancelOrBlankFolderDoesNothing() {
    TClient c;
    QString restoreFolder;
    TInModal<TFrmRestore> first([&](TFrmRestore* d) {
        restoreFolder = d->Path()->text();
        c.Prompt.FolderAnswers = {c.Copies};
        d->BtnBrowse()->click();
        d->BtnCancel()->click();
    });
    QVERIFY(!TFrmRestore::Execute(c.Dm, c.Settings, c.Paths));
    QVERIFY(first.Ran());
    QCOMPARE(restoreFolder, c.Paths.ProgramFolder() + "Backup");
    QCOMPARE(c.Prompt.FolderCaptions, QStringList({"Select the folder to restore from"}));

    // Ok with a blank or missing folder says so and keeps the dialog up.
    BackupRestore::BackupSucceeded = true;
    const QString missing = c.Dir.filePath("Unplugged");
    bool stayed = false;
    TInModal<TFrmBackup> blank([&](TFrmBackup* d) {
        d->Path()->setText("   ");
        d->BtnOk()->click();
        d->Path()->setText(missing);
        d->BtnOk()->click();
        stayed = d->isVisible() && d->Path()->hasFocus();
        d->BtnCancel()->click();
    });
    QVERIFY(!TFrmBackup::Execute(c.Dm, c.Settings, nullptr, c.Notice));
    QVERIFY(blank.Ran());
    QVERIFY(stayed);
    QCOMPARE(c.Boxes(),
             QStringList({"Enter the folder to back up to, or choose it with Browse.",
                          "The folder \"" + missing +
                              "\" does not exist.\rConnect the drive that holds it, or choose "
                              "another folder with Browse."}));
    QVERIFY(!BackupRestore::BackupSucceeded);
    QVERIFY(!c.Settings.KeyExists("Backup"));
    QVERIFY(c.Notices.isEmpty());
    QVERIFY(QDir(c.Copies).isEmpty());
}

void FrmBackupRestoreTest::MissingBackupIsRefusedAndTheClientStaysOpen() {
    TClient c;
    c.Dm.CloseClientFile();
    const QByteArray before = c.SetBytes();
    QVERIFY(c.Dm.OpenClientFile(c.File));
    bool stayed = false;
    TInModal<TFrmRestore> restore([&](TFrmRestore* d) {
        d->Path()->setText(c.Copies);
        d->BtnOk()->click();
        stayed = d->isVisible();
        d->BtnCancel()->click();
    });
    QVERIFY(!TFrmRestore::Execute(c.Dm, c.Settings, c.Paths));
    QVERIFY(restore.Ran());
    QVERIFY(stayed);
    QCOMPARE(c.Boxes(), QStringList({"The folder \"" + c.Copies +
                                     "\" holds no backup of \"Smith & Sons.P25\"."}));
    QVERIFY(c.Dm.ClientFileOpen);
    QCOMPARE(c.Dm.EmployeeRec.LastName.Str(), QString("Smith"));
    c.Dm.CloseClientFile();
    QCOMPARE(c.SetBytes(), before);
}

void FrmBackupRestoreTest::ReadOnlyFolderIsRefused() {
    TClient c;
    QCOMPARE(chmod(QFile::encodeName(c.Copies).constData(), 0555), 0);
    bool executed = true;
    TInModal<TFrmBackup> backup([&](TFrmBackup* d) {
        d->Path()->setText(c.Copies);
        d->BtnOk()->click();
    });
    {
        TAsNobody nobody(c.Dir.path());
        QVERIFY(nobody.Ok());
        executed = TFrmBackup::Execute(c.Dm, c.Settings, nullptr, c.Notice);
    }
    chmod(QFile::encodeName(c.Copies).constData(), 0755);
    QVERIFY(backup.Ran());
    QVERIFY(!executed);
    QVERIFY(!BackupRestore::BackupSucceeded);
    QCOMPARE(c.Boxes(),
             QStringList({"The following error occurred during the copy file process:\r" +
                          QDir(c.Copies).filePath("Smith & Sons.P25") + ": Permission denied"}));
    QVERIFY(c.Dm.ClientFileOpen);
    QVERIFY(QDir(c.Copies).isEmpty());
    QCOMPARE(c.Settings.ReadString("Backup", "Path"), c.Copies); // the dialog was confirmed
}

QTEST_MAIN(FrmBackupRestoreTest)
#include "FrmBackupRestoreTest.moc"
