#include "CliTestSupport.h"

#include "../core/payroll/PostingFixture.h"
#include "core/shell/Commands.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The commands the overview lists, by their words.
QStringList CommandWords(const QString& overview) {
    QStringList commands;
    const QString list = overview.mid(overview.indexOf("\nCommands"));
    for (const QString& line : list.split(u'\n').mid(1)) {
        if (line.isEmpty()) break; // the end of the list
        QStringList words;
        for (const QString& token : line.trimmed().split(u' ')) {
            if (!QRegularExpression("^[a-z0-9][a-z0-9-]*$").match(token).hasMatch()) break;
            words << token;
        }
        if (!words.isEmpty()) commands << words.join(u' ');
    }
    return commands;
}

// The command table's words name the registered commands: a built command's
// run, an unbuilt one's are listed apart and refused with the menus' reason.
TEST(CliCommandLine, TheCommandTablesWordsAgreeWithTheCommands) {
    TCliRunner cli;
    const auto overview = cli.Run({"--help"});
    ASSERT_EQ(overview.Code, 0);
    const QStringList registered = CommandWords(overview.Out);
    const QString heading = "\nNot available in this edition yet:\n";
    ASSERT_TRUE(overview.Out.contains(heading)) << overview.Out.toStdString();
    QStringList unbuiltLines;
    for (const QString& line : overview.Out.section(heading, 1).split(u'\n'))
        unbuiltLines << line.simplified();
    for (const TCommandInfo& c : Commands()) {
        if (c.Kind == TCommandKind::Separator) continue;
        const QString title = CommandTitle(c.Id);
        const QString words = QString::fromLatin1(c.CliWords ? c.CliWords : "");
        if (c.Built) {
            EXPECT_FALSE(unbuiltLines.contains(title)) << c.Name;
            if (!words.isEmpty()) {
                EXPECT_TRUE(registered.contains(words)) << c.CliWords;
            }
            continue;
        }
        if (words.isEmpty()) {
            EXPECT_TRUE(unbuiltLines.contains(title)) << c.Name;
            continue;
        }
        EXPECT_TRUE(unbuiltLines.contains(title + ' ' + words)) << c.Name;
        EXPECT_FALSE(registered.contains(words)) << c.CliWords;
        const auto run = cli.Run(words.split(u' ') << "Acme.P25");
        EXPECT_EQ(run.Code, 1) << c.CliWords;
        EXPECT_EQ(run.Err.trimmed(), CommandAvailability(c.Id, {}).Reason);
    }
}

TEST(CliCommandLine, EveryCommandHasItsOwnHelp) {
    TCliRunner cli;
    const auto overview = cli.Run({"--help"});
    ASSERT_EQ(overview.Code, 0);
    const QStringList commands = CommandWords(overview.Out);
    EXPECT_GE(commands.size(), 20) << overview.Out.toStdString();
    for (const QString& command : commands) {
        auto help = cli.Run(command.split(u' ') << "--help");
        EXPECT_EQ(help.Code, 0) << command.toStdString();
        EXPECT_TRUE(help.Out.startsWith("Usage: salvora-cli " + command + ' ') ||
                    help.Out.startsWith("Usage: salvora-cli " + command + '\n'))
            << help.Out.toStdString();
    }

    // Each command lists the options it reads, and only its own.
    const struct {
        QStringList Command;
        QStringList Options;
    } cases[] = {
        {{"period"},
         {"--from MM/DD/YYYY", "--to MM/DD/YYYY", "--pay-date MM/DD/YYYY", "--start-check N",
          "--frequency all|weekly|biweekly|semimonthly|monthly"}},
        {{"history"}, {"--period P", "--employee N", "--from P", "--to P"}},
        {{"report", "earnings"},
         {"--condensed", "--middle", "--pdf OUT", "--html OUT", "--snapshot OUT"}},
        {{"snapshot"}, {"--pdf OUT", "--html OUT"}},
        {{"backup"}, {"--to DIR"}},
        {{"restore"}, {"--from DIR"}},
        {{"simulate-year"}, {"--frequency weekly|biweekly|semimonthly|monthly"}},
        {{"withholding"},
         {"--file FILE", "--employee REC", "--wages N", "--w4-2020", "--ytd-fica-wages N",
          "--ytd-NAME N"}},
        {{"cancel"}, {}},
    };
    for (const auto& c : cases) {
        const QString help = cli.Run(QStringList(c.Command) << "--help").Out;
        const QString options = help.mid(help.indexOf("\nOptions:"));
        EXPECT_EQ(help.contains("\nOptions:"), !c.Options.isEmpty()) << help.toStdString();
        for (const QString& option : c.Options)
            EXPECT_TRUE(options.contains(
                QRegularExpression("\n  " + QRegularExpression::escape(option) + "\\s+\\S")))
                << c.Command.join(' ').toStdString() << ": " << option.toStdString();
        EXPECT_FALSE(options.contains("--json")) << "the common options are listed once";
    }
}

TEST(CliCommandLine, OptionsAreCheckedAgainstTheCommand) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    const struct {
        QStringList Args;
        const char* Err;
    } refused[] = {
        {{"status", file, "--pdf", "x.pdf"}, "unknown option \"--pdf\""},
        {{"history", file, "--period"}, "--period needs a value"},
        {{"history", file, "--period", "1", "--period=2"}, "--period is given twice"},
        {{"report", "earnings", file, "--condensed=yes"}, "--condensed takes no value"},
        {{"period", file, "--from", "01/06/2025"}, "--to is required"},
        {{"withholding", "--ytd-NoSuchItem", "5"}, "unexpected argument \"--ytd-NoSuchItem\""},
    };
    for (const auto& r : refused) {
        auto result = cli.Run(r.Args);
        EXPECT_EQ(result.Code, 2) << r.Args.join(' ').toStdString();
        EXPECT_TRUE(result.Err.contains(r.Err)) << result.Err.toStdString();
        // The refusal shows the usage of the command, not the whole list.
        EXPECT_TRUE(result.Err.contains("Usage: salvora-cli " + r.Args[0]))
            << result.Err.toStdString();
    }
    // The common options go anywhere, the command's options take either form.
    auto status = cli.Run({"--json", "status", file});
    EXPECT_EQ(status.Code, 0);
    EXPECT_TRUE(status.Out.startsWith('{'));
    auto run = cli.Run({"withholding", "--wages=1000", "--frequency", "weekly", "--json"});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
}

TEST(CliCommandLine, AnUnavailableCommandSaysWhyAndChangesNothing) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    auto cancel = cli.Run({"cancel", file, "--yes"});
    EXPECT_EQ(cancel.Code, 1);
    EXPECT_TRUE(cancel.Err.contains("Cancel is not available: no payroll has been processed for "
                                    "the current pay period."))
        << cancel.Err.toStdString();

    // A processed payroll in a backup copy is not posted there, nor restored over.
    const QString copy = cli.DataFolder() + "Backup/Acme.P25";
    {
        auto dm = PostingFixture::Module(cli.Program());
        PostingFixture::Build(*dm, file, {1000, 0});
    }
    QFile::remove(copy);
    QFile::remove(TDataModule::CompanyFileOf(copy));
    ASSERT_TRUE(QFile::copy(file, copy));
    ASSERT_TRUE(QFile::copy(TDataModule::CompanyFileOf(file), TDataModule::CompanyFileOf(copy)));
    const QByteArray before = PostingFixture::Bytes(copy);
    auto post = cli.Run({"post", copy, "--yes"});
    EXPECT_EQ(post.Code, 1);
    EXPECT_TRUE(post.Err.contains("Posting is not available: the file lies in the backup folder."))
        << post.Err.toStdString();
    auto restore = cli.Run({"restore", copy, "--from", cli.Path("usb"), "--yes"});
    EXPECT_EQ(restore.Code, 1);
    EXPECT_TRUE(
        restore.Err.contains("Restore is not available: the file lies in the backup folder."))
        << restore.Err.toStdString();
    EXPECT_EQ(PostingFixture::Bytes(copy), before);
}

} // namespace
