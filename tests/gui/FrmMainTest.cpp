#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/Cycle.h"
#include "core/shell/Commands.h"
#include "core/util/States.h"
#include "gui/controls/StateEdit.h"
#include "gui/data/FrmCity.h"
#include "gui/data/FrmPreparer.h"
#include "gui/data/FrmState.h"
#include "gui/main/DuePanel.h"
#include "gui/main/TaskLink.h"
#include "gui/reports/FrmTaxLiability.h"
#include "gui/shell/FrmNewFileDlg.h"
#include "gui/shell/FrmPassword.h"
#include "gui/widgets/PasswordEdit.h"
#include "gui/yearend/FrmBackup.h"
#include "gui/yearend/FrmRestore.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>
#include <set>

// The main window's client file commands, its captions, the recent-files
// menu and the enabling of menus, tool buttons and task links.
class FrmMainTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void OpenAndCloseUpdateTheWindow();
    void RecentListMovesFilesToTheTopIgnoringCase();
    void AmpersandInThePathShowsAsItIs();
    void OpenRefusesOtherExtensionsAndRecentMissingFiles();
    void SaveAsNamesThePairFromTheChosenName_data();
    void SaveAsNamesThePairFromTheChosenName();
    void SaveAsAsksBeforeReplacing();
    void SaveAsThatCannotCopyKeepsTheOldFileOpen();
    void BackupRestoreAndPasswordRunFromTheMainWindow();
    void StateCityAndPreparerOpenFromTheFileMenu();
    void MenusFollowTheFolderOfTheFile_data();
    void MenusFollowTheFolderOfTheFile();
    void CloseMonthAndQuarterRefreshTheMenus();
    void UnbuiltCommandsAreDisabledWithTheirReason();
    void EveryBuiltCommandHasAHandlerAndNoOther();
    void GuardedLinksActOnlyWhileTheirItemIsEnabled();
    void NewJerseyFormsOnlyForNewJerseyClients();
    void StartPageListsWhatIsDue();
};

void FrmMainTest::OpenAndCloseUpdateTheWindow() {
    TShellFixture f;
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Salvora Version 2025.01"));
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("No Client File Open"));
    QVERIFY(f.Main->MessagePanel()->isVisibleTo(f.Main.get()));
    QVERIFY(!f.Main->LinkPanel()->isVisibleTo(f.Main.get()));
    for (const char* name : {"MnuSaveAs", "MnuClose", "MnuProcessing", "MnuTaxForms", "MnuPrint",
                             "BtnSaveAs", "MnuRecent"})
        QVERIFY2(!f.Enabled(name), name);
    for (const char* name : {"MnuOpen", "MnuNew", "BtnOpen", "BtnNew", "MnuContents"})
        QVERIFY2(f.Enabled(name), name);

    const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.Open(file);
    QCOMPARE(f.Prompt.FileDialogs.size(), 1);
    QCOMPARE(f.Prompt.FileDialogs[0].Caption, QStringLiteral("Open Salvora File"));
    QCOMPARE(f.Prompt.FileDialogs[0].Folder, f.Data());
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Main->windowTitle(),
             QStringLiteral("Salvora Version 2025.01 - ") + f.Dm().CompanyRec.Name.Str());
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("Current File: ") + file);
    QVERIFY(!f.Main->MessagePanel()->isVisibleTo(f.Main.get()));
    QVERIFY(f.Main->LinkPanel()->isVisibleTo(f.Main.get()));
    for (const char* name :
         {"MnuSaveAs", "MnuClose", "MnuProcessing", "MnuTaxForms", "MnuPrint", "BtnSaveAs"})
        QVERIFY2(f.Enabled(name), name);
    QCOMPARE(QDir::currentPath() + u'/', f.Paths().ProgramFolder());

    // The shortcuts work from the window, with no menu open.
    f.Main->show();
    QVERIFY(QTest::qWaitForWindowActive(f.Main.get()));
    QTest::keyClick(f.Main.get(), Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(!f.Dm().ClientFileOpen);
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Salvora Version 2025.01"));
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("No Client File Open"));
    QVERIFY(!f.Enabled("MnuSaveAs"));
    QVERIFY(f.Enabled("MnuRecent"));
    QVERIFY(f.Main->MessagePanel()->isVisibleTo(f.Main.get()));
    f.Prompt.FileAnswers << file;
    QTest::keyClick(f.Main.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.Dm().CurrentFileName, file);
    QVERIFY(f.Prompt.Shown.isEmpty());
}

void FrmMainTest::RecentListMovesFilesToTheTopIgnoringCase() {
    TShellFixture f;
    const QString a = f.CopySample(f.Data(), QStringLiteral("Acme"));
    const QString upper = f.CopySample(f.Data(), QStringLiteral("ACME"));
    const QString b = f.CopySample(f.Data(), QStringLiteral("Baker"));
    const QString c = f.CopySample(f.Data(), QStringLiteral("Cole"));
    f.Open(a);
    f.Open(b);
    f.Open(c);
    // The open file enters the list when it is closed.
    QCOMPARE(f.Program->Session().RecentFiles().Entries().mid(0, 2), (QStringList{b, a}));
    auto* mru0 = f.Main->findChild<QAction*>(QStringLiteral("MnuMRU0"));
    auto* mru1 = f.Main->findChild<QAction*>(QStringLiteral("MnuMRU1"));
    auto* mru2 = f.Main->findChild<QAction*>(QStringLiteral("MnuMRU2"));
    QCOMPARE(mru0->text(), QStringLiteral("&0 ") + b);
    QVERIFY(mru1->isVisible());
    QVERIFY(!mru2->isVisible());

    // Reopening from the list moves the entry up without a second copy.
    mru1->trigger();
    QCOMPARE(f.Dm().CurrentFileName, a);
    QCOMPARE(f.Program->Session().RecentFiles().Entries().mid(0, 4),
             (QStringList{c, b, a, QString()}));
    f.Open(upper);
    QCOMPARE(f.Program->Session().RecentFiles().Entries().mid(0, 4),
             (QStringList{a, c, b, QString()}));
    f.Open(b);
    // "ACME" replaced "Acme": the same name in another case.
    QCOMPARE(f.Program->Session().RecentFiles().Entries().mid(0, 4),
             (QStringList{upper, c, b, QString()}));
}

void FrmMainTest::AmpersandInThePathShowsAsItIs() {
    TShellFixture f;
    const QString file =
        f.CopySample(f.Data() + QStringLiteral("R&D"), QStringLiteral("Smith & Jones"));
    f.Open(file);
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("Current File: ") + file);
    f.Main->RunCommand(TCommandId::Close);
    QString doubled = file;
    doubled.replace(u'&', QStringLiteral("&&"));
    QCOMPARE(f.Main->findChild<QAction*>(QStringLiteral("MnuMRU0"))->text(),
             QStringLiteral("&0 ") + doubled);
}

void FrmMainTest::OpenRefusesOtherExtensionsAndRecentMissingFiles() {
    TShellFixture f;
    const QString text = f.Data() + QStringLiteral("notes.txt");
    QFile(text).open(QIODevice::WriteOnly);
    f.Open(text);
    QCOMPARE(f.Boxes(), QStringList{QStringLiteral("The selected file is not valid")});
    QVERIFY(!f.Dm().ClientFileOpen);

    const QString file = f.CopySample(f.Data(), QStringLiteral("Gone"));
    f.Open(file);
    f.Main->RunCommand(TCommandId::Close);
    QVERIFY(QFile::remove(file));
    f.Main->findChild<QAction*>(QStringLiteral("MnuMRU0"))->trigger();
    QCOMPARE(f.Boxes().last(), QStringLiteral("File not found"));
    QVERIFY(!f.Dm().ClientFileOpen);
    QCOMPARE(f.Program->Session().RecentFiles().Entry(0), file);
}

void FrmMainTest::SaveAsNamesThePairFromTheChosenName_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "Copy"
                                  << "Copy.P25";
    QTest::newRow("foreign extension") << "Copy.txt"
                                       << "Copy.P25";
    QTest::newRow("several dots") << "Copy.2025.p25"
                                  << "Copy.P25";
}

void FrmMainTest::SaveAsNamesThePairFromTheChosenName() {
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    TShellFixture f;
    const QString source = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.Open(source);
    // A dot in the folder's name must not cut the path.
    const QString folder = f.Dir.filePath(QStringLiteral("Clients.2025/"));
    QDir().mkpath(folder);
    f.Prompt.FileAnswers << folder + chosen;
    f.Main->RunCommand(TCommandId::SaveAs);

    const QString target = folder + expected;
    QCOMPARE(f.Prompt.FileDialogs.last().Caption, QStringLiteral("Save Salvora File As"));
    QVERIFY(f.Prompt.FileDialogs.last().Save);
    QVERIFY(QFile::exists(target));
    QVERIFY(QFile::exists(TDataModule::CompanyFileOf(target)));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    QCOMPARE(f.Prompt.Statuses, QStringList{QStringLiteral("Saving %1 as %2").arg(source, target)});
    QCOMPARE(f.Prompt.StatusDepth, 0);
    QCOMPARE(f.Boxes(), QStringList{QStringLiteral("File save completed successfully")});
    QCOMPARE(f.Dm().CurrentFileName, target);
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("Current File: ") + target);
}

void FrmMainTest::SaveAsAsksBeforeReplacing() {
    TShellFixture f;
    const QString source = f.CopySample(f.Data(), QStringLiteral("Acme"));
    const QString target = f.Data() + QStringLiteral("Other.P25");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("not replaced");
    old.close();
    f.Open(source);

    f.Prompt.Answers << id::Cancel;
    f.Prompt.FileAnswers << f.Data() + QStringLiteral("Other");
    f.Main->RunCommand(TCommandId::SaveAs);
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QCOMPARE(f.Prompt.Shown[0].Text,
             QStringLiteral("This file already exists. Do you want to replace it?"));
    QCOMPARE(f.Prompt.Shown[0].Flags, unsigned(mb::OKCancel | mb::IconQuestion | mb::DefButton2));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("not replaced"));
    old.close();
    QVERIFY(!QFile::exists(TDataModule::CompanyFileOf(target)));
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Dm().CurrentFileName, source);

    f.Prompt.Answers << id::OK;
    f.Prompt.FileAnswers << f.Data() + QStringLiteral("Other");
    f.Main->RunCommand(TCommandId::SaveAs);
    QCOMPARE(f.Boxes().last(), QStringLiteral("File save completed successfully"));
    QCOMPARE(f.Dm().CurrentFileName, target);
    QCOMPARE(QFileInfo(target).size(), QFileInfo(source).size());
}

void FrmMainTest::SaveAsThatCannotCopyKeepsTheOldFileOpen() {
    TShellFixture f;
    const QString source = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.Open(source);
    f.Prompt.FileAnswers << f.Dir.filePath(QStringLiteral("no such folder/Copy"));
    f.Main->RunCommand(TCommandId::SaveAs);
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QVERIFY(f.Prompt.Shown[0].Text.startsWith(
        QStringLiteral("The following error occurred during the copy file process:")));
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Dm().CurrentFileName, source);
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("Current File: ") + source);
    QCOMPARE(f.Prompt.StatusDepth, 0);
    QCOMPARE(f.Prompt.WaitDepth, 0);
}

void FrmMainTest::BackupRestoreAndPasswordRunFromTheMainWindow() {
    TShellFixture f;
    const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.Open(file);
    const QString name = f.Dm().CompanyRec.Name.Str();
    const QString usb = f.Dir.filePath(QStringLiteral("usb"));
    QDir().mkpath(usb);
    TInModal<TFrmBackup> backup([&](TFrmBackup* d) {
        d->Path()->setText(usb);
        d->BtnOk()->click();
    });
    f.Action("BtnBackup")->trigger();
    QVERIFY(backup.Ran());
    QCOMPARE(f.Boxes(), QStringList{QStringLiteral("Backup completed successfully")});
    QVERIFY(QFile::exists(usb + QStringLiteral("/Acme.P25")));
    QVERIFY(QFile::exists(usb + QStringLiteral("/Acme.C25")));
    QVERIFY(f.Dm().ClientFileOpen);

    f.Dm().CompanyRec.Name = QStringLiteral("Changed after the backup");
    f.Dm().RSCompany.PostRec();
    TInModal<TFrmRestore> restore([&](TFrmRestore* d) {
        QCOMPARE(d->Path()->text(), usb);
        d->BtnOk()->click();
    });
    f.Main->Link(103)->OnClick();
    QVERIFY(restore.Ran());
    QVERIFY(f.Boxes().last().startsWith(QStringLiteral("File restore completed successfully")));
    QCOMPARE(f.Dm().CompanyRec.Name.Str(), name);
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Salvora Version 2025.01 - ") + name);

    TInModal<TFrmPassword> password([](TFrmPassword* d) {
        d->EnterPassword()->setText(QStringLiteral("Secret12"));
        d->ConfirmPassword()->setText(QStringLiteral("Secret12"));
        d->BtnOk()->click();
    });
    f.Main->RunCommand(TCommandId::Password);
    QVERIFY(password.Ran());
    QVERIFY(f.Dm().HasFilePassword());

    // A file in the backup folder offers no Restore.
    f.Open(f.CopySample(f.Paths().BackupFolder(), QStringLiteral("Acme")));
    QVERIFY(!f.Enabled("MnuRestore"));
    QVERIFY(!f.Enabled("BtnRestore"));
    QVERIFY(f.Enabled("MnuBackup"));
}

void FrmMainTest::StateCityAndPreparerOpenFromTheFileMenu() {
    TShellFixture f;
    QVERIFY(f.Enabled("MnuPreparer"));
    QVERIFY(!f.Enabled("MnuState") && !f.Enabled("MnuCity"));
    TInModal<TFrmPreparer> preparer([](TFrmPreparer* d) {
        const char* const entries[][2] = {{"PrepName", "Ann Lee"},  {"FirmName", "Lee Co"},
                                          {"Address", "1 Main St"}, {"City", "Trenton"},
                                          {"ZipCode", "08608"},     {"Phone", "609-555-1234"},
                                          {"PTIN", "P12345678"}};
        for (const auto& entry : entries)
            d->Edit(QLatin1String(entry[0]))->setText(QLatin1String(entry[1]));
        d->State()->SetItemIndex(StateIndex(QStringLiteral("NJ")));
        d->BtnOk()->click();
    });
    f.Main->RunCommand(TCommandId::Preparer);
    QVERIFY(preparer.Ran());
    QCOMPARE(f.Program->PreparerRec.PTIN, QStringLiteral("P12345678"));
    // Saved to the settings file at once, not only at exit.
    QCOMPARE(QSettings(f.SettingsFile(), QSettings::IniFormat).value("Preparer/City").toString(),
             QStringLiteral("Trenton"));

    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    QVERIFY(f.Enabled("MnuState") && f.Enabled("MnuCity"));
    const QString code = StateCode(f.Dm().CompanyRec.CurrentStateNum);
    TInModal<TFrmState> state([&](TFrmState* d) {
        QVERIFY(d->windowTitle().endsWith(QStringLiteral("(%1)").arg(code)));
        d->BtnClose()->click();
    });
    f.Main->RunCommand(TCommandId::State);
    QVERIFY(state.Ran());
    TInModal<TFrmCity> city([](TFrmCity* d) { d->BtnClose()->click(); });
    f.Main->RunCommand(TCommandId::City);
    QVERIFY(city.Ran());
}

void FrmMainTest::MenusFollowTheFolderOfTheFile_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("closeMonth");
    QTest::addColumn<bool>("closeQuarter");
    QTest::newRow("client folder") << "data" << true << true;
    QTest::newRow("sample client") << "sample" << true << false;
    QTest::newRow("backup folder") << "backup" << false << false;
    QTest::newRow("quarterly folder") << "quarterly" << false << false;
}

void FrmMainTest::MenusFollowTheFolderOfTheFile() {
    QFETCH(QString, where);
    QFETCH(bool, closeMonth);
    QFETCH(bool, closeQuarter);
    TShellFixture f;
    const QString file = where == QLatin1String("sample") ? f.Sample()
                         : where == QLatin1String("backup")
                             ? f.CopySample(f.Paths().BackupFolder(), QStringLiteral("Acme"))
                         : where == QLatin1String("quarterly")
                             ? f.CopySample(f.Paths().QuarterlyFolder(), QStringLiteral("Acme_2Q"))
                             : f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.GiveToDateTotals(file);
    f.Open(file);
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Enabled("MnuCloseMonth"), closeMonth);
    QCOMPARE(f.Enabled("MnuCloseQuarter"), closeQuarter);
    // Menu items, task links and tool buttons agree, and say why they are withheld.
    const bool restore = where == QLatin1String("data") || where == QLatin1String("sample");
    const struct {
        int Tag;
        const char* Item;
        bool Offered;
    } links[] = {{108, "MnuCloseMonth", closeMonth},
                 {109, "MnuCloseQuarter", closeQuarter},
                 {103, "MnuRestore", restore}};
    for (const auto& l : links) {
        TTaskLink* link = f.Main->Link(l.Tag);
        QCOMPARE(f.Enabled(l.Item), l.Offered);
        QCOMPARE(link->MayAct(), l.Offered);
        QCOMPARE(link->toolTip(), l.Offered ? QString() : f.Action(l.Item)->toolTip());
        QVERIFY(l.Offered || link->toolTip().contains(QStringLiteral(" is not available: ")));
    }
    QCOMPARE(f.Enabled("BtnRestore"), restore);
    QCOMPARE(f.Action("BtnRestore")->toolTip(),
             restore ? QStringLiteral("Restore File")
                     : QStringLiteral("Restore File\n") + f.Action("MnuRestore")->toolTip());
    if (where == QLatin1String("sample"))
        QCOMPARE(f.Main->Link(109)->toolTip(),
                 QStringLiteral("Close Quarter is not available: the file is the sample client "
                                "file."));
    if (where == QLatin1String("backup"))
        QCOMPARE(f.Main->Link(103)->toolTip(),
                 QStringLiteral("Restore is not available: the file lies in the backup folder."));
    // Whatever the folder, the file can be saved under another name and closed.
    QVERIFY(f.Enabled("MnuSaveAs"));
    QVERIFY(f.Enabled("MnuClose"));
}

void FrmMainTest::CloseMonthAndQuarterRefreshTheMenus() {
    TShellFixture f;
    const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.GiveToDateTotals(file);
    f.Open(file);
    f.Prompt.Answers << id::OK << id::OK;
    f.Action("MnuCloseMonth")->trigger();
    QCOMPARE(f.Prompt.Shown.size(), 2);
    QVERIFY(f.Prompt.Shown[0].Text.startsWith(QStringLiteral("Confirm request.")));
    QCOMPARE(CountToDateNonZero(f.Dm(), 1), 0);
    QVERIFY(!f.Enabled("MnuCloseMonth"));
    QVERIFY(f.Enabled("MnuCloseQuarter"));

    const int quarter = f.Dm().CompanyRec.CurrentQuarter;
    f.Prompt.Answers << id::OK << id::OK;
    f.Action("MnuCloseQuarter")->trigger();
    QCOMPARE(f.Prompt.Shown.size(), 4);
    const QString suffix =
        quarter >= 1 && quarter <= 4 ? QStringLiteral("_%1Q").arg(quarter) : QString();
    QVERIFY(QFile::exists(f.Paths().QuarterlyFolder() + QStringLiteral("Acme") + suffix +
                          QStringLiteral(".P25")));
    QVERIFY(!f.Enabled("MnuCloseQuarter"));
    QVERIFY(!f.Main->Link(109)->MayAct());
}

void FrmMainTest::UnbuiltCommandsAreDisabledWithTheirReason() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    const struct {
        const char* Name;
        const char* Reason;
    } unbuilt[] = {
        {"MnuForm1095C", "Form 1095-C is not available in this edition yet."},
        {"MnuWebUpdate", "Web Update is not available in this edition yet."},
        {"MnuTransfer", "Transfer is not available in this edition yet."},
    };
    for (const auto& c : unbuilt) {
        QVERIFY2(!f.Enabled(c.Name), c.Name);
        QCOMPARE(f.Action(c.Name)->toolTip(), QString::fromLatin1(c.Reason));
    }
    QVERIFY(!f.Action("MnuSaveAs")->toolTip().contains(QStringLiteral("not available")));
    QCOMPARE(f.Action("BtnSaveAs")->toolTip(), QStringLiteral("Save File As"));
    QCOMPARE(f.Main->Link(127)->toolTip(), QString::fromLatin1(unbuilt[2].Reason));

    // The tool bar holds every button of the table, in its order.
    QStringList buttons;
    for (QAction* a : f.Main->findChild<QToolBar*>(QStringLiteral("ToolBar"))->actions())
        if (!a->isSeparator()) buttons << a->objectName();
    QStringList expected;
    for (const TCommandInfo* c : ToolBarCommands())
        expected << QString::fromLatin1(c->Tool.Name);
    QCOMPARE(buttons, expected);
}

void FrmMainTest::EveryBuiltCommandHasAHandlerAndNoOther() {
    TShellFixture f;
    const auto runnable = [](const TCommandInfo& c) {
        return c.Kind == TCommandKind::Item || c.Kind == TCommandKind::LinkOnly;
    };
    std::set<TCommandId> handled;
    for (TCommandId id : f.Main->HandledCommands()) {
        const TCommandInfo& c = CommandInfo(id);
        QVERIFY2(runnable(c) && c.Built, c.Name);
        handled.insert(id);
    }
    for (const TCommandInfo& c : Commands())
        if (runnable(c) && c.Built) QVERIFY2(handled.count(c.Id) == 1, c.Name);
}

void FrmMainTest::GuardedLinksActOnlyWhileTheirItemIsEnabled() {
    TShellFixture f;
    const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.GiveToDateTotals(file);
    f.Open(file);
    QVERIFY(!f.Enabled("MnuCancel"));
    QVERIFY(f.Enabled("MnuCloseMonth"));
    const QPointF at(2, 2);
    for (int tag : {114, 127, 108}) {
        TTaskLink* link = f.Main->Link(tag);
        QEnterEvent enter(at, at, at);
        QApplication::sendEvent(link, &enter);
        const bool acts = tag == 108;
        QCOMPARE(link->Highlighted(), acts);
        QCOMPARE(link->font().underline(), acts);
        QCOMPARE(link->cursor().shape() == Qt::PointingHandCursor, acts);
        QCOMPARE(link->styleSheet().contains(QStringLiteral("#8a8a8a")), !acts);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QVERIFY(!link->Highlighted());

        f.Prompt.Shown.clear();
        f.Prompt.Answers << id::Cancel;
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.Prompt.Shown.size(), acts ? 1 : 0);
        f.Prompt.Answers.clear();

        // The keyboard reaches the link as the mouse does.
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        f.Prompt.Shown.clear();
        f.Prompt.Answers << id::Cancel;
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(f.Prompt.Shown.size(), acts ? 1 : 0);
        f.Prompt.Answers.clear();
    }
    QVERIFY(CountToDateNonZero(f.Dm(), 1) > 0);

    // A withheld command says why wherever it is offered.
    const QString why = QStringLiteral("Cancel is not available: no payroll has been processed for "
                                       "the current pay period.");
    QCOMPARE(f.Action("MnuCancel")->toolTip(), why);
    QCOMPARE(f.Main->Link(114)->toolTip(), why);

    // The styles link shows its note whatever the state.
    f.Prompt.Shown.clear();
    QTest::mouseClick(f.Main->Link(137), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QVERIFY(f.Prompt.Shown[0].Text.startsWith(QStringLiteral("Start the program and click")));
    QCOMPARE(f.Prompt.Shown[0].Flags & mb::IconMask, unsigned(mb::IconInformation));
}

void FrmMainTest::NewJerseyFormsOnlyForNewJerseyClients() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    const int nj = StateIndex(QStringLiteral("NJ")) + 1;
    for (int state : {StateIndex(QStringLiteral("NY")) + 1, nj}) {
        f.Dm().CompanyRec.CurrentStateNum = state;
        f.Main->Menu(QStringLiteral("MnuTaxForms"))->aboutToShow();
        QCOMPARE(f.Action("MnuFormNJ927")->isVisible(), state == nj);
        QCOMPARE(f.Action("MnuFormNJW3")->isVisible(), state == nj);
    }
}

// A posted March payroll of a quarter still open: on May 1 its deposit and the
// quarter's returns are overdue and red, the next returns follow, and the
// deposit's line opens the tax liabilities window.
void FrmMainTest::StartPageListsWhatIsDue() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    TDataModule& dm = f.Dm();
    dm.CompanyRec.PayPeriodCount = 1;
    dm.CompanyRec.PPPPayDate[1] = QStringLiteral("03/07/2025");
    dm.CompanyRec.CurrentQuarter = 1;
    dm.RSCompany.PostRec();
    dm.RSEmployee.FirstRec();
    dm.EmployeeRec.History[tdFederalTax][1] = 3000;
    dm.RSEmployee.PostRec();
    f.Main->SetDueAsOf(QDate(2025, 5, 1));

    QStringList texts;
    for (TTaskLink* line : f.Main->DuePanel()->Lines())
        texts << line->text() + (line->Alert() ? QStringLiteral(" [red]") : QString());
    const QStringList expected = {
        "04/15/2025   Federal tax deposit, pay date 03/07/2025   $3,000.00   (past due; not "
        "known whether done) [red]",
        "04/30/2025   Form 941, 1st quarter   (overdue) [red]",
        "04/30/2025   NJ-927 and WR-30, 1st quarter   (overdue) [red]",
        "07/30/2025   NJ-927 and WR-30, 2nd quarter",
        "07/31/2025   Form 941, 2nd quarter",
        "02/02/2026   Form 940",
    };
    QCOMPARE(texts, expected);

    TTaskLink* deposit = f.Main->DuePanel()->Lines().front();
    QVERIFY(deposit->MayAct());
    TInModal<TFrmTaxLiability> liabilities([](TFrmTaxLiability*) {});
    deposit->OnClick();
    QVERIFY(liabilities.Ran());
}

QTEST_MAIN(FrmMainTest)
#include "FrmMainTest.moc"
