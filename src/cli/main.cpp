#include "cli/CliCommand.h"
#include "cli/CliPrompt.h"
#include "cli/QtMessageFilter.h"
#include "core/storage/JournalFaults.h"
#include "core/storage/Settings.h"
#include "core/util/Exceptions.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

void PrintUsage(FILE* to) {
    std::fputs("Usage: salvora-cli [OPTIONS] COMMAND [ARGUMENTS]\n"
               "\n"
               "Salvora 2025 payroll from the command line.\n"
               "\n"
               "Options (anywhere on the line):\n",
               to);
    std::fputs(qPrintable(TCommandLine::Help(CliGlobalOptions())), to);
    std::fputs("\nCommands (COMMAND --help lists a command's options):\n", to);
    std::vector<const TCliCommand*> sorted;
    for (const TCliCommand& c : CliCommands())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](auto* a, auto* b) { return a->Words.join(' ') < b->Words.join(' '); });
    for (const TCliCommand* c : sorted)
        std::fprintf(to, "  %-44s %s\n", qPrintable(c->Usage(true)), qPrintable(c->Summary));
    // The menus show these greyed; their words here are refused with the
    // menus' reason.
    std::fputs("\nNot available in this edition yet:\n", to);
    for (const TCommandInfo& c : Commands()) {
        if (c.Built) continue;
        if (c.CliWords)
            std::fprintf(to, "  %-44s %s\n", qPrintable(CommandTitle(c.Id)), c.CliWords);
        else
            std::fprintf(to, "  %s\n", qPrintable(CommandTitle(c.Id)));
    }
}

void PrintCommandUsage(const TCliCommand& c, FILE* to) {
    std::fprintf(to, "Usage: salvora-cli %s\n\n%s.\n", qPrintable(c.Usage(true)),
                 qPrintable(c.Summary));
    if (!c.Options.empty())
        std::fprintf(to, "\nOptions:\n%s", qPrintable(TCommandLine::Help(c.Options)));
    std::fputs("\nIt also takes the options of every command (salvora-cli --help).\n", to);
}

TCliOptions GlobalOptions(const TCommandLine& line) {
    TCliOptions options;
    options.Json = line.Has(QStringLiteral("--json"));
    options.Yes = line.Has(QStringLiteral("--yes"));
    options.PasswordStdin = line.Has(QStringLiteral("--password-stdin"));
    TProgram::TOptions program;
    ReadProgramOptions(line, program);
    options.Paths = program.Paths;
    options.SettingsFile = program.SettingsFile;
    const QString folder = TSettings::FolderError(options.SettingsFile);
    if (!folder.isEmpty()) throw ECliUsage(folder.toStdString());
    return options;
}

// The command whose words open the argument list; the longest match wins.
const TCliCommand* FindCommand(const QStringList& args) {
    const TCliCommand* best = nullptr;
    for (const TCliCommand& c : CliCommands()) {
        if (c.Words.size() > args.size()) continue;
        if (!std::equal(c.Words.begin(), c.Words.end(), args.begin())) continue;
        if (!best || c.Words.size() > best->Words.size()) best = &c;
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    InstallQtMessageFilter();
    // Reports measure and draw text, which needs the GUI application; the
    // offscreen platform keeps the command usable without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Salvora"));
    QCoreApplication::setApplicationName(QStringLiteral("2025"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    const TCliCommand* command = nullptr;
    try {
        // The options every command takes come out first; the rest is the
        // command's own line.
        const TCommandLine global(args, CliGlobalOptions(), TCommandLine::TUnknown::Keep);
        if (global.Has(QStringLiteral("--version"))) {
            std::printf("Salvora 2025 version %s\n", SALVORA_VERSION);
            return 0;
        }
        const QStringList rest = global.Positional();
        // A command of the table that this edition does not build says so, as
        // its menu item does.
        if (const TCommandInfo* table = CommandByCliWords(rest); table && !table->Built)
            throw ECustomException(CommandAvailability(table->Id, {}).Reason);
        command = FindCommand(rest);
        const bool help =
            global.Has(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"));
        if (rest.isEmpty() || (help && !command)) {
            PrintUsage(stdout);
            return 0;
        }
        if (!command)
            throw ECliUsage(
                QStringLiteral("unknown command \"%1\"").arg(rest.value(0)).toStdString());
        if (help) {
            PrintCommandUsage(*command, stdout);
            return 0;
        }
        const TCliOptions options = GlobalOptions(global);
        TCli cli(options, TCommandLine(rest.mid(command->Words.size()), command->Options));
        TCliPrompt prompt(options.Yes, [&cli, &options](QString& line) {
            return options.PasswordStdin && cli.ReadLine(line);
        });
        TPromptScope scope(prompt);
        JournalFaults::ArmFromEnvironment();
        const int result = command->Run(cli);
        cli.CloseClient();
        return result;
    } catch (const ECliUsage& e) {
        std::fprintf(stderr, "salvora-cli: %s\n\n", e.what());
        if (command)
            PrintCommandUsage(*command, stderr);
        else
            PrintUsage(stderr);
        return 2;
    } catch (const ECustomException& e) {
        std::fprintf(stderr, "%s\n", qPrintable(CliMessageText(e.Message())));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "salvora-cli: %s\n", e.what());
        return 1;
    }
}
