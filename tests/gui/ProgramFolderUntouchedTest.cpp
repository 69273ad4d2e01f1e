#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/data/FederalTable.h"
#include "gui/controls/DollarEdit.h"
#include "gui/data/FrmFederal.h"

#include <QDirIterator>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Every entry of a folder tree with its type, size and modification time to
// the nanosecond: a file written, even with the same bytes, or one created
// and removed again (the folder's own time) shows.
QStringList Snapshot(const QString& root) {
    const auto line = [](const QString& path) {
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        return QStringLiteral("%1 %2 %3 %4.%5")
            .arg(path)
            .arg(st.st_mode, 0, 8)
            .arg(st.st_size)
            .arg(st.st_mtim.tv_sec)
            .arg(st.st_mtim.tv_nsec);
    };
    QStringList lines{line(root)};
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        lines << line(it.next());
    lines.sort();
    return lines;
}

} // namespace

class ProgramFolderUntouchedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void PayrollBackupReportAndTableEditLeaveItAlone();
};

void ProgramFolderUntouchedTest::PayrollBackupReportAndTableEditLeaveItAlone() {
    TShellFixture f;
    f.Prompt.AnswerYes = true;
    const QString program = f.Paths().ProgramFolder();
    for (const char* name : {"TAXFORMS.RAV", "FormApproval.txt"})
        QVERIFY(QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/") + name,
                            program + QLatin1String(name)));
    const QString client = f.CopySample(f.Data(), QStringLiteral("Acme"));
    const QStringList before = Snapshot(program);

    const auto run = [&](QStringList args) {
        args << QStringLiteral("--yes") << QStringLiteral("--program-folder") << program
             << QStringLiteral("--documents") << f.Paths().DocumentsFolder()
             << QStringLiteral("--settings") << f.SettingsFile();
        return RunCli(args);
    };
    QCOMPARE(
        run({QStringLiteral("period"), client, QStringLiteral("--from"),
             QStringLiteral("01/06/2025"), QStringLiteral("--to"), QStringLiteral("01/19/2025"),
             QStringLiteral("--pay-date"), QStringLiteral("01/24/2025"),
             QStringLiteral("--frequency"), QStringLiteral("biweekly")}),
        QString());
    QCOMPARE(run({QStringLiteral("run"), client}), QString());
    const QString pdf = f.Dir.filePath(QStringLiteral("earnings.pdf"));
    QCOMPARE(run({QStringLiteral("report"), QStringLiteral("earnings"), client,
                  QStringLiteral("--pdf"), pdf}),
             QString());
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(run({QStringLiteral("post"), client}), QString());
    QVERIFY(QDir().mkpath(f.Dir.filePath(QStringLiteral("backup"))));
    QCOMPARE(run({QStringLiteral("backup"), client, QStringLiteral("--to"),
                  f.Dir.filePath(QStringLiteral("backup"))}),
             QString());

    // The maintainer edits the federal table through the main window.
    TProgram::TOptions options;
    options.Paths.ProgramFolder = program;
    options.Paths.DocumentsFolder = f.Paths().DocumentsFolder();
    options.SettingsFile = f.SettingsFile();
    options.InstallSample = false;
    options.Maintainer = true;
    {
        TProgram maintainer(options);
        maintainer.Start();
        TFrmMain main(maintainer);
        TInModal<TFrmFederal> edit([](TFrmFederal* d) {
            qobject_cast<TDollarEdit*>(d->Field(QStringLiteral("FICARate")))->SetValue(7.5);
            d->BtnClose()->click();
        });
        main.RunCommand(TCommandId::Federal);
        QVERIFY(edit.Ran());
        maintainer.Exit();
    }

    QCOMPARE(Snapshot(program), before);
    // The edited table is the one every later start reads.
    const TProgramPaths paths(options.Paths);
    QCOMPARE(paths.FederalTableFile(), paths.UserFederalTableFile());
    TFederalRec rec{};
    FederalTable::Load(paths.FederalTableFile(), rec, false);
    QCOMPARE(rec.FICARate, 7.5);
}

QTEST_MAIN(ProgramFolderUntouchedTest)
#include "ProgramFolderUntouchedTest.moc"
