#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/shell/Commands.h"
#include "gui/main/WindowHelp.h"
#include "gui/shell/FrmHelp.h"
#include "gui/shell/FrmScaling.h"
#include "gui/shell/Styles.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

namespace {

// Takes the web addresses the program hands to the browser.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    TUrlCatcher() {
        for (const char* scheme : {"http", "https", "ftp", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~TUrlCatcher() override {
        for (const char* scheme : {"http", "https", "ftp", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened << url; }
};

QStringList CheckedStyles(TFrmMain& main) {
    QStringList checked;
    for (QAction* a : main.Menu(QStringLiteral("MnuStyles"))->actions())
        if (a->isChecked()) checked << a->text();
    return checked;
}

} // namespace

// Start-up, the settings written at exit, the command line, styles, window
// scaling, the help pages and the tax payment addresses.
class ShellStartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void StartUpCreatesFoldersAndSettingsThatExitWrites();
    void CommandLineOpensAnExistingP25Only_data();
    void CommandLineOpensAnExistingP25Only();
    void StyleChangeReopensTheFileWithoutThePassword();
    void ScalingWindowKeepsTheChoiceOfOK();
    void PaymentAddressesOpenOnlyWebAddresses();
    void HelpHasAPageForEveryBuiltCommand();
    void EveryHelpTopicTheWindowsNameHasItsPage();
    void F1InAWindowWithoutAHelpButtonOpensItsPage();
};

// Every window of the table answers F1 with its own page; Help Contents
// leads to every page of the pay period's steps.
void ShellStartupTest::F1InAWindowWithoutAHelpButtonOpensItsPage() {
    TShellFixture f(false);
    for (const char* window : {"FrmPayPeriod", "FrmPriorPayPeriods", "FrmTaxLiability", "FrmBackup",
                               "FrmRestore", "FrmFederal"})
        QVERIFY2(std::any_of(WindowHelpPages().begin(), WindowHelpPages().end(),
                             [&](const TWindowHelp& h) { return qstrcmp(h.Window, window) == 0; }),
                 window);
    for (const TWindowHelp& h : WindowHelpPages()) {
        QDialog window(f.Main.get());
        window.setObjectName(QLatin1String(h.Window));
        auto* edit = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F1);
        auto* help = f.Main->findChild<TFrmHelp*>();
        QVERIFY2(help, h.Window);
        QCOMPARE(help->Browser()->source().fileName(), QString::fromLatin1(h.Page));
    }

    QFile file(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER) + "/help/1.html");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(file.readAll());
    for (const char* page : {"18", "19", "21", "17", "16", "27", "28", "29", "30", "20", "14", "15",
                             "prior-periods", "tax-liabilities", "federal", "37", "38", "46"})
        QVERIFY2(contents.contains(QStringLiteral("href=\"%1.html\"").arg(QLatin1String(page))),
                 page);
}

void ShellStartupTest::StartUpCreatesFoldersAndSettingsThatExitWrites() {
    TShellFixture f;
    for (const QString& folder : {f.Data(), f.Paths().BackupFolder(), f.Paths().QuarterlyFolder()})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QVERIFY(QFile::exists(f.Sample()));
    {
        QSettings ini(f.SettingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.value("TaxPayments/Federal").toString(), TSettings::DefaultFederalPaymentURL);
        QCOMPARE(ini.value("TaxPayments/State").toString(), QString());
        QCOMPARE(ini.value("Scaling/ScalingPct").toInt(), 100);
        QCOMPARE(ini.value("Style/StyleName").toString(), QStringLiteral("Cyan Dusk"));
        QCOMPARE(ini.value("Splash/Display").toBool(), true);
        QVERIFY(!ini.childGroups().contains(QStringLiteral("RecentFiles")));
    }
    QStringList styles;
    for (QAction* a : f.Main->Menu(QStringLiteral("MnuStyles"))->actions())
        styles << a->text();
    QStringList sorted = styles;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(styles, sorted);
    QCOMPARE(CheckedStyles(*f.Main), QStringList{QStringLiteral("Cyan Dusk")});

    f.Open(f.Sample());
    f.Main->ChangeStyle(QStringLiteral("Evergreen"));
    f.Program->Session().ScalingPct = 90;
    f.Main->close();
    QVERIFY(!f.Dm().ClientFileOpen);
    QSettings ini(f.SettingsFile(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("RecentFiles"));
    QCOMPARE(ini.childKeys().size(), 10);
    QCOMPARE(ini.value(QStringLiteral("0")).toString(), f.Sample());
    ini.endGroup();
    QCOMPARE(ini.value("Style/StyleName").toString(), QStringLiteral("Evergreen"));
    QCOMPARE(ini.value("Scaling/ScalingPct").toInt(), 90);
}

void ShellStartupTest::CommandLineOpensAnExistingP25Only_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("opened");
    QTest::newRow("path with a space, split by the shell") << "Tovik PAYROLL.P25" << false << true;
    QTest::newRow("extension in lower case") << "Lower.p25" << true << false;
    QTest::newRow("missing file") << "Missing.P25" << false << false;
}

void ShellStartupTest::CommandLineOpensAnExistingP25Only() {
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, opened);
    TShellFixture f;
    const QString path = f.Data() + name;
    if (create) {
        QVERIFY(QFile::copy(f.Sample(), path));
        QVERIFY(QFile::copy(TDataModule::CompanyFileOf(f.Sample()),
                            f.Data() + QStringLiteral("Lower.C25")));
    }
    f.Main->OpenCommandLine(path.split(u' '));
    QCOMPARE(f.Dm().ClientFileOpen, opened);
    QCOMPARE(f.Main->FilePanel()->text(), opened ? QStringLiteral("Current File: ") + path
                                                 : QStringLiteral("No Client File Open"));
    QVERIFY(f.Prompt.Shown.isEmpty());
}

void ShellStartupTest::StyleChangeReopensTheFileWithoutThePassword() {
    TShellFixture f;
    const QString file = f.CopySample(f.Data(), QStringLiteral("Locked"));
    QVERIFY(f.Dm().OpenClientFile(file));
    QCOMPARE(f.Dm().SetFilePassword(QStringLiteral("secret"), QStringLiteral("secret")), QString());
    f.Dm().CloseClientFile();
    f.Prompt.TextAnswers << QStringLiteral("secret");
    f.Open(file);
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Prompt.Asked.size(), 1);

    f.Main->ChangeStyle(QStringLiteral("Midnight Slate"));
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Dm().CurrentFileName, file);
    QCOMPARE(f.Prompt.Asked.size(), 1);
    QCOMPARE(f.Program->Session().PendingFileName, QString());
    QCOMPARE(CheckedStyles(*f.Main), QStringList{QStringLiteral("Midnight Slate")});
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             Styles::PaletteOf(QStringLiteral("Midnight Slate")).color(QPalette::Window));
    QCOMPARE(f.Main->FilePanel()->text(), QStringLiteral("Current File: ") + file);
    // Closing for the new style put the file in the recent list.
    QCOMPARE(f.Program->Session().RecentFiles().Entry(0), file);

    // The active style again, in any case: nothing is closed.
    f.Program->Session().RecentFiles().Add(f.Sample());
    f.Main->ChangeStyle(QStringLiteral("midnight slate"));
    QCOMPARE(f.Program->Session().RecentFiles().Entry(0), f.Sample());
    QVERIFY(f.Dm().ClientFileOpen);

    // A click on a style item does the same as the change above.
    for (QAction* a : f.Main->Menu(QStringLiteral("MnuStyles"))->actions())
        if (a->text() == QLatin1String("Cyan Dusk")) a->trigger();
    QCOMPARE(f.Program->Session().StyleName, QStringLiteral("Cyan Dusk"));
    QCOMPARE(f.Program->Session().RecentFiles().Entry(0), file);
    QVERIFY(f.Dm().ClientFileOpen);
    QCOMPARE(f.Prompt.Asked.size(), 1);
}

void ShellStartupTest::ScalingWindowKeepsTheChoiceOfOK() {
    TShellFixture f(false);
    QCOMPARE(f.Program->Session().ScalingPct, 100);
    TInModal<TFrmScaling> cancel([](TFrmScaling* d) {
        d->Choices()->setCurrentRow(5);
        d->reject();
    });
    f.Main->RunCommand(TCommandId::WindowScaling);
    QVERIFY(cancel.Ran());
    QCOMPARE(f.Program->Session().ScalingPct, 100);

    TInModal<TFrmScaling> ok([](TFrmScaling* d) {
        QCOMPARE(d->Choices()->count(), 16);
        QCOMPARE(d->Choices()->currentRow(), 0);
        d->Choices()->setCurrentRow(10);
        d->accept();
    });
    f.Main->RunCommand(TCommandId::WindowScaling);
    QVERIFY(ok.Ran());
    QCOMPARE(f.Program->Session().ScalingPct, 90);
}

void ShellStartupTest::PaymentAddressesOpenOnlyWebAddresses() {
    TShellFixture f;
    TUrlCatcher urls;
    f.Open(f.Sample());
    TProgramSession& session = f.Program->Session();
    QMenu* payments = f.Main->Menu(QStringLiteral("MnuTaxPayments"));

    Q_EMIT payments->aboutToShow();
    QVERIFY(!f.Enabled("MnuPayState"));
    f.Action("MnuPayFederal")->trigger();
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl(TSettings::DefaultFederalPaymentURL)});

    session.StatePaymentURL = QStringLiteral("https://tax.example.gov/pay");
    Q_EMIT payments->aboutToShow();
    QVERIFY(f.Enabled("MnuPayState"));
    f.Action("MnuPayState")->trigger();
    QCOMPARE(urls.Opened.last(), QUrl(session.StatePaymentURL));

    urls.Opened.clear();
    for (const char* refused : {"ftp://tax.example.gov/pay", "file:///etc/passwd", "https://"}) {
        session.FederalPaymentURL = QString::fromLatin1(refused);
        f.Action("MnuPayFederal")->trigger();
    }
    QVERIFY(urls.Opened.isEmpty());
}

void ShellStartupTest::HelpHasAPageForEveryBuiltCommand() {
    TShellFixture f(false);
    const QString program = f.Paths().ProgramFolder();
    int checked = 0;
    // Menu items, tool buttons and task links share their command's topic. A
    // command still to come brings its page with it; an item of the Help menu
    // is only its page, and is greyed without it.
    for (const TCommandInfo& e : Commands()) {
        if (e.Kind != TCommandKind::Item || e.HelpContext == 0) continue;
        if (!e.Built) continue;
        QVERIFY2(TFrmHelp::HasTopic(program, e.HelpContext),
                 qPrintable(QStringLiteral("%1: topic %2").arg(e.Name).arg(e.HelpContext)));
        if (e.Parent == TCommandId::HelpMenu) QVERIFY2(f.Enabled(e.Name), e.Name);
        ++checked;
    }
    QVERIFY(checked >= 8);
    f.Main->RunCommand(TCommandId::DirectDeposit);
    QCOMPARE(f.Main->findChild<TFrmHelp*>()->Topic(), 47);

    f.Main->RunCommand(TCommandId::Contents);
    auto* help = f.Main->findChild<TFrmHelp*>();
    QVERIFY(help);
    QCOMPARE(help->Topic(), 1);
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Close the quarter")));
    // A topic without a page falls back to the contents.
    QVERIFY(!help->ShowTopic(999));
    QCOMPARE(help->Topic(), 1);

    // Technical support is a shipped page, not an address on the web.
    f.Main->RunCommand(TCommandId::TechSupport);
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Where your data is")));
    QVERIFY(!help->ShowPage(QStringLiteral("../settings.ini")));
    QCOMPARE(help->Topic(), 1);
}

// The windows' help buttons and the main window's own pages, found in the
// sources so that a new window is checked as soon as it names a topic; and
// every page a help page links to.
void ShellStartupTest::EveryHelpTopicTheWindowsNameHasItsPage() {
    const QString root = QStringLiteral(SALVORA_SOURCE_DIR);
    const QString program = QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER) + u'/';
    const QRegularExpression named(
        QStringLiteral(R"re((?:HelpContext\s*=\s*|[Hh]elp\()(\d+)|"([\w-]+\.html)")re"));
    QStringList missing;
    QSet<QString> topics;
    QDirIterator sources(root + QStringLiteral("/src/gui"), {"*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = named.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            const QString page = hit.captured(1).isEmpty()
                                     ? hit.captured(2)
                                     : hit.captured(1) + QStringLiteral(".html");
            topics << page;
            if (!QFileInfo::exists(program + QStringLiteral("help/") + page))
                missing << file.fileName().mid(root.size() + 1) + ": " + page;
        }
    }
    // The windows of the company, employees, state, city, password, checks,
    // pay period, manual entry, recurring items and reports at least.
    QVERIFY2(topics.size() >= 15, qPrintable(QStringList(topics.values()).join(u' ')));

    const QRegularExpression link(QStringLiteral(R"re(href="([\w-]+\.html)")re"));
    QDirIterator pages(root + QStringLiteral("/data/help"), {"*.html"}, QDir::Files);
    while (pages.hasNext()) {
        QFile file(pages.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString page = m.next().captured(1);
            if (!QFileInfo::exists(program + QStringLiteral("help/") + page))
                missing << QFileInfo(file.fileName()).fileName() + " links to " + page;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

QTEST_MAIN(ShellStartupTest)
#include "ShellStartupTest.moc"
