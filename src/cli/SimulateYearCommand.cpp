// simulate-year: a whole payroll year played on a copy of a client, timed.
#include "cli/CliCommand.h"
#include "cli/FrequencyOption.h"

#include "core/payroll/YearSimulation.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The simulated client and its quarter closings' copies, for the returns of
// the year; nothing already in `folder` is replaced.
void KeepYear(const QString& work, const QString& client, const QString& folder) {
    const QDir target(folder);
    QStringList files{client, TDataModule::CompanyFileOf(client)};
    const QDir quarterly(QDir(work).filePath(QStringLiteral("Quarterly")));
    for (const QString& name : quarterly.entryList(QDir::Files))
        files << quarterly.filePath(name);
    if (!QDir().mkpath(folder))
        throw ECustomException(QStringLiteral("Cannot create the folder %1.").arg(folder));
    for (const QString& file : files)
        CopyFileOrRaise(file, target.filePath(QFileInfo(file).fileName()), true);
}

int SimulateYearCommand(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const int filter = TakeFrequencyOption(cli, false);
    const QString keep = cli.TakeOption(QStringLiteral("--keep"));
    cli.ExpectNoMore();
    const QString frequency = FrequencyName(filter);
    const QFileInfo source(file);
    if (!source.isFile()) {
        cli.Err() << QStringLiteral("File not found: %1").arg(source.absoluteFilePath())
                  << Qt::endl;
        return 1;
    }

    // The client itself is never touched: the year runs on a copy, with its
    // backup and quarterly folders beside it, all removed afterwards.
    QTemporaryDir work;
    if (!work.isValid()) {
        cli.Err() << QStringLiteral("No temporary folder: %1").arg(work.errorString()) << Qt::endl;
        return 1;
    }
    const QString copy = work.filePath(source.fileName());
    CopyFileOrRaise(source.absoluteFilePath(), copy, true);
    CopyFileOrRaise(TDataModule::CompanyFileOf(source.absoluteFilePath()),
                    TDataModule::CompanyFileOf(copy), true);
    TYearSimulationOptions options;
    options.Frequency = filter;
    options.BackupFolder = work.filePath(QStringLiteral("Backup/"));
    options.QuarterlyFolder = work.filePath(QStringLiteral("Quarterly/"));
    for (const QString& folder : {options.BackupFolder, options.QuarterlyFolder})
        QDir().mkpath(folder);
    if (!cli.OpenClient(copy)) return 1;

    // A copy is nobody's books: every question of the year is answered yes.
    TScriptedPrompt yes;
    yes.AnswerYes = true;
    TYearSimulationResult r;
    {
        TPromptScope scope(yes);
        r = SimulateYear(cli.Data(), options);
    }
    cli.Data().CloseClientFile();
    if (!keep.isEmpty()) KeepYear(work.path(), copy, keep);
    if (cli.Options().Json) {
        cli.PrintJson(
            QJsonObject{{QStringLiteral("file"), source.absoluteFilePath()},
                        {QStringLiteral("frequency"), frequency},
                        {QStringLiteral("periods"), r.Periods},
                        {QStringLiteral("paid"), r.Paid},
                        {QStringLiteral("monthsClosed"), r.MonthsClosed},
                        {QStringLiteral("quartersClosed"), r.QuartersClosed},
                        {QStringLiteral("seconds"), r.Seconds},
                        {QStringLiteral("bytesWritten"), double(r.BytesWritten)},
                        {QStringLiteral("postingBytesPerFileByte"), r.PostingBytesPerFileByte}});
        return 0;
    }
    cli.Out() << QStringLiteral("%1 %2 pay periods posted (%3 employee pay periods), %4 months "
                                "and %5 quarters closed in %6 s.")
                     .arg(r.Periods)
                     .arg(frequency)
                     .arg(r.Paid)
                     .arg(r.MonthsClosed)
                     .arg(r.QuartersClosed)
                     .arg(r.Seconds, 0, 'f', 3)
              << Qt::endl;
    if (r.BytesWritten >= 0)
        cli.Out() << QStringLiteral("Bytes written: %1").arg(r.BytesWritten) << Qt::endl;
    if (r.PostingBytesPerFileByte >= 0)
        cli.Out() << QStringLiteral("Bytes written per posting: %1 times the client's files")
                         .arg(r.PostingBytesPerFileByte, 0, 'f', 2)
                  << Qt::endl;
    return 0;
}

const TCliRegistration
    registration({{"simulate-year"},
                  "FILE",
                  "run a whole 2025 payroll year on a copy of the client, timed",
                  SimulateYearCommand,
                  {FrequencyOptionSpec(false, "the employees paid", true),
                   {"--keep", "DIR", "keep the year's client and its quarter copies in DIR"}}});

} // namespace
