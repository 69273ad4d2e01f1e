#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/Cycle.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/FilterEdit.h"
#include "gui/payroll/FrmPayPeriod.h"
#include "gui/payroll/FrmPostPayrollDlg.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The period every run of this test pays: two biweekly weeks of January.
const char* const kFrom = "01/06/2025";
const char* const kTo = "01/19/2025";
const char* const kPayDate = "01/24/2025";
const char* const kStartCheck = "1001";

} // namespace

class PayrollCycleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void PeriodThroughTheWindowsEqualsTheCommandLine();
    void PostingDialogBacksUpCancelsAndPosts();
};

void PayrollCycleTest::PeriodThroughTheWindowsEqualsTheCommandLine() {
    TShellFixture f;
    // Any question about a month or quarter left open goes on, as --yes does.
    f.Prompt.AnswerYes = true;
    const QString gui = f.CopySample(f.Data(), QStringLiteral("Acme"));
    const QString cli = f.CopySample(f.Dir.filePath(QStringLiteral("cli")), QStringLiteral("Acme"));

    f.Open(gui);
    TInModal<TFrmPayPeriod> period([](TFrmPayPeriod* d) {
        d->PayDateFrom()->SetText(QString::fromLatin1(kFrom));
        d->PayDateTo()->SetText(QString::fromLatin1(kTo));
        d->PayDate()->SetText(QString::fromLatin1(kPayDate));
        d->StartChkNum()->setText(QString::fromLatin1(kStartCheck));
        d->Frequency(2)->setChecked(true);
        d->BtnProcess()->click();
    });
    f.Main->RunCommand(TCommandId::PayPeriod);
    QVERIFY(period.Ran());

    QVERIFY(f.Enabled("BtnAutomatic"));
    const int shown = f.Prompt.Shown.size();
    f.Action("BtnAutomatic")->trigger();
    QVERIFY(f.Prompt.Shown.value(shown).Text.startsWith(
        QStringLiteral("This procedure will automatically process")));
    const int processed = CountProcessedEmployees(f.Dm());
    QVERIFY(processed > 0);
    QVERIFY(f.Enabled("MnuPosting"));
    QVERIFY(!f.Enabled("MnuPayPeriod"));

    TInModal<TFrmPostPayrollDlg> post([](TFrmPostPayrollDlg* d) { d->BtnPost()->click(); });
    f.Action("BtnPost")->trigger();
    QVERIFY(post.Ran());
    QCOMPARE(CountProcessedEmployees(f.Dm()), 0);
    QVERIFY(f.Enabled("MnuPayPeriod"));
    QVERIFY(!f.Enabled("MnuPosting"));
    QCOMPARE(f.Dm().CompanyRec.PayDateFrom.Str(), QStringLiteral("01/20/2025"));
    f.Main->RunCommand(TCommandId::Close);

    const auto run = [&](QStringList args) {
        // The file comes first: the command line takes the first plain word as FILE.
        args.insert(1, cli);
        args << QStringLiteral("--yes") << QStringLiteral("--program-folder")
             << f.Paths().ProgramFolder() << QStringLiteral("--documents")
             << f.Dir.filePath(QStringLiteral("clidocs")) << QStringLiteral("--settings")
             << f.Dir.filePath(QStringLiteral("cli.ini"));
        return RunCli(args);
    };
    QCOMPARE(run({QStringLiteral("period"), QStringLiteral("--from"), QString::fromLatin1(kFrom),
                  QStringLiteral("--to"), QString::fromLatin1(kTo), QStringLiteral("--pay-date"),
                  QString::fromLatin1(kPayDate), QStringLiteral("--start-check"),
                  QString::fromLatin1(kStartCheck), QStringLiteral("--frequency"),
                  QStringLiteral("biweekly")}),
             QString());
    QCOMPARE(run({QStringLiteral("run")}), QString());
    QCOMPARE(run({QStringLiteral("post")}), QString());

    for (const QString& file : {gui, TDataModule::CompanyFileOf(gui)}) {
        const QString other = QFileInfo(cli).dir().filePath(QFileInfo(file).fileName());
        QVERIFY2(!Bytes(file).isEmpty() && Bytes(file) == Bytes(other), qPrintable(file));
    }
}

void PayrollCycleTest::PostingDialogBacksUpCancelsAndPosts() {
    int backups = 0;
    bool written = false;
    TFrmPostPayrollDlg dialog([&] {
        ++backups;
        return written;
    });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Salvora Post Current Payroll"));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.BtnBackup()->hasFocus());
    SaveShot(&dialog, QStringLiteral("FrmPostPayrollDlg"));
    // A backup that was not written leaves the focus where it was.
    dialog.BtnBackup()->click();
    QVERIFY(!dialog.BtnPost()->hasFocus());
    written = true;
    dialog.BtnBackup()->click();
    QCOMPARE(backups, 2);
    QVERIFY(dialog.BtnPost()->hasFocus());
    QVERIFY(dialog.isVisible());
    QTest::keyClick(dialog.BtnPost(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Cancel in the real command leaves the computed payroll as it was.
    TShellFixture f;
    f.Prompt.AnswerYes = true;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    TInModal<TFrmPayPeriod> period([](TFrmPayPeriod* d) {
        d->PayDateFrom()->SetText(QString::fromLatin1(kFrom));
        d->PayDateTo()->SetText(QString::fromLatin1(kTo));
        d->PayDate()->SetText(QString::fromLatin1(kPayDate));
        d->BtnProcess()->click();
    });
    f.Main->RunCommand(TCommandId::PayPeriod);
    f.Main->RunCommand(TCommandId::Automatic);
    const QString file = f.Dm().CurrentFileName;
    const QByteArray computed = Bytes(file);
    TInModal<TFrmPostPayrollDlg> cancel([](TFrmPostPayrollDlg* d) { d->BtnCancel()->click(); });
    f.Main->RunCommand(TCommandId::Posting);
    QVERIFY(cancel.Ran());
    QCOMPARE(Bytes(file), computed);
    QVERIFY(f.Enabled("MnuPosting"));
}

QTEST_MAIN(PayrollCycleTest)
#include "PayrollCycleTest.moc"
