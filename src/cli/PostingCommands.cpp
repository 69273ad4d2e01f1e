// Commands that change a client file set as a whole: post, backup, restore.
#include "cli/CliCommand.h"

#include "core/payroll/Cycle.h"
#include "core/payroll/Posting.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/yearend/BackupRestore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace {

int Post(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    TDataModule& dm = cli.Data();
    // With nothing processed, posting refuses in its own words.
    const TAvailability a =
        CommandAvailability(TCommandId::Posting, CommandContextOf(cli.Program()));
    if (a.Why == TUnavailable::FileKind) throw ECustomException(a.Reason);
    Posting::TOptions options;
    options.BackupFolder = cli.Program().Paths().BackupFolder();
    options.OnPosted = ShowReminder;
    const Posting::TResult r = Posting::PostPayroll(dm, options);
    if (!r.Posted) {
        cli.Err() << QStringLiteral("Nothing was posted.") << Qt::endl;
        return 1;
    }
    if (cli.Options().Json) {
        cli.PrintJson(QJsonObject{
            {QStringLiteral("file"), dm.CurrentFileName},
            {QStringLiteral("period"), r.Period},
            {QStringLiteral("employees"), r.Employees},
            {QStringLiteral("processed"), r.Processed},
            {QStringLiteral("federalLiability"), r.FederalLiability},
            {QStringLiteral("futaLiability"), r.FutaLiability},
            {QStringLiteral("directDepositFile"), r.DirectDepositFile},
            {QStringLiteral("directDepositLines"), r.DirectDepositLines},
            {QStringLiteral("nextPayDateFrom"), dm.CompanyRec.PayDateFrom.Str()},
            {QStringLiteral("nextPayDateTo"), dm.CompanyRec.PayDateTo.Str()},
        });
        return 0;
    }
    QTextStream& out = cli.Out();
    out << (r.Period > 0 ? QStringLiteral("Posted as pay period %1.").arg(r.Period)
                         : QStringLiteral("Posted; the pay period history is full, so it was "
                                          "not stored."))
        << Qt::endl;
    out << QStringLiteral("%1 employees, %2 processed; federal tax liability %3, FUTA %4.")
               .arg(r.Employees)
               .arg(r.Processed)
               .arg(r.FederalLiability, 0, 'f', 2)
               .arg(r.FutaLiability, 0, 'f', 2)
        << Qt::endl;
    if (!r.DirectDepositFile.isEmpty())
        out << QStringLiteral("Direct deposit file %1 (%2 lines).")
                   .arg(r.DirectDepositFile)
                   .arg(r.DirectDepositLines)
            << Qt::endl;
    out << QStringLiteral("Next pay period %1 to %2.")
               .arg(dm.CompanyRec.PayDateFrom.Str(), dm.CompanyRec.PayDateTo.Str())
        << Qt::endl;
    return 0;
}

// The dialog's question; a restore replaces the client's data, so only an
// explicit yes confirms it.
bool Confirm(const BackupRestore::TDialogText& text, const QString& folder, bool risky) {
    return MsgBox(text.Message + QStringLiteral("~~") + text.FolderGroup.trimmed() + u' ' +
                      QDir::toNativeSeparators(folder),
                  text.Caption,
                  mb::OKCancel | mb::IconQuestion | (risky ? mb::DefButton2 : mb::DefButton1)) ==
           id::OK;
}

int Copy(TCli& cli, bool restore) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString option = restore ? QStringLiteral("--from") : QStringLiteral("--to");
    const QString folder = cli.TakeOption(option);
    cli.ExpectNoMore();
    if (folder.trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("%1 DIR is required").arg(option).toStdString());
    const QString path = QFileInfo(folder).absoluteFilePath();
    if (!cli.OpenClient(file)) return 1;
    cli.RequireAvailable(restore ? TCommandId::Restore : TCommandId::Backup);
    TDataModule& dm = cli.Data();
    const auto& text =
        restore ? BackupRestore::RestoreDialogText() : BackupRestore::BackupDialogText();
    if (!Confirm(text, path, restore)) {
        cli.Err() << QStringLiteral("Nothing was copied.") << Qt::endl;
        return 1;
    }
    const bool done = restore ? BackupRestore::Restore(dm, path) : BackupRestore::Backup(dm, path);
    if (!done) return 1;
    if (cli.Options().Json)
        cli.PrintJson(QJsonObject{{QStringLiteral("file"), dm.CurrentFileName},
                                  {restore ? QStringLiteral("from") : QStringLiteral("to"), path}});
    return 0;
}

const TCliRegistration registrations[] = {
    TCliRegistration({CliWordsOf(TCommandId::Posting), "FILE",
                      "post the computed pay period (asks first; --yes confirms)", Post}),
    TCliRegistration({CliWordsOf(TCommandId::Backup),
                      "FILE",
                      "copy the client's .P25 and .C25 into DIR",
                      [](TCli& cli) { return Copy(cli, false); },
                      {{"--to", "DIR", "the folder to copy into", true}}}),
    TCliRegistration({CliWordsOf(TCommandId::Restore),
                      "FILE",
                      "bring back the client's copy from DIR (needs --yes)",
                      [](TCli& cli) { return Copy(cli, true); },
                      {{"--from", "DIR", "the folder holding the copy", true}}}),
};

} // namespace
