#include "cli/CliCommand.h"
#include "cli/CliPrompt.h"
#include "cli/QtMessageFilter.h"
#include "core/util/Exceptions.h"

#include <QFileInfo>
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
               "Options (anywhere on the line):\n"
               "  --json                   print JSON instead of text\n"
               "  --yes                    answer OK/Yes to every question (else the default "
               "button answers)\n"
               "  --password-stdin         read the client file password from standard input\n"
               "  --program-folder DIR     folder of the tax tables and sample (default: the "
               "program's folder)\n"
               "  --documents DIR          documents folder holding Salvora/2025/Data\n"
               "  --settings FILE          settings file to use instead of the user's\n"
               "  --version, --help\n"
               "\n"
               "Commands:\n",
               to);
    std::vector<const TCliCommand*> sorted;
    for (const TCliCommand& c : CliCommands())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](auto* a, auto* b) { return a->Words.join(' ') < b->Words.join(' '); });
    for (const TCliCommand* c : sorted) {
        const QString line = c->Words.join(u' ') + u' ' + c->Arguments;
        std::fprintf(to, "  %-44s %s\n", qPrintable(line.trimmed()), qPrintable(c->Summary));
    }
}

// Takes the options that apply to every command out of the arguments.
TCliOptions TakeGlobalOptions(QStringList& args) {
    TCliOptions options;
    options.Json = args.removeAll(QStringLiteral("--json")) > 0;
    options.Yes = args.removeAll(QStringLiteral("--yes")) > 0;
    options.PasswordStdin = args.removeAll(QStringLiteral("--password-stdin")) > 0;
    const struct {
        const char* name;
        QString* target;
    } valued[] = {{"--program-folder", &options.Paths.ProgramFolder},
                  {"--documents", &options.Paths.DocumentsFolder},
                  {"--settings", &options.SettingsFile}};
    for (const auto& v : valued) {
        const QString name = QString::fromLatin1(v.name);
        for (qsizetype i = 0; i < args.size(); ++i) {
            if (args[i] == name) {
                if (i + 1 >= args.size())
                    throw ECliUsage(QStringLiteral("%1 needs a value").arg(name).toStdString());
                *v.target = args[i + 1];
                args.remove(i, 2);
                --i;
            } else if (args[i].startsWith(name + u'=')) {
                *v.target = args[i].mid(name.size() + 1);
                args.remove(i);
                --i;
            }
        }
    }
    // QSettings would quietly keep nothing in a folder.
    if (QFileInfo(options.SettingsFile).isDir())
        throw ECliUsage(QStringLiteral("--settings needs a file; %1 is a folder")
                            .arg(options.SettingsFile)
                            .toStdString());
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
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("Salvora 2025 version %s\n", SALVORA_VERSION);
        return 0;
    }
    if (args.isEmpty() || args.contains(QStringLiteral("--help")) ||
        args.contains(QStringLiteral("-h"))) {
        PrintUsage(stdout);
        return 0;
    }
    try {
        const TCliOptions options = TakeGlobalOptions(args);
        const TCliCommand* command = FindCommand(args);
        if (!command)
            throw ECliUsage(
                QStringLiteral("unknown command \"%1\"").arg(args.value(0)).toStdString());
        TCli cli(options, args.mid(command->Words.size()));
        TCliPrompt prompt(options.Yes, [&cli, &options](QString& line) {
            return options.PasswordStdin && cli.ReadLine(line);
        });
        TPromptScope scope(prompt);
        const int result = command->Run(cli);
        cli.CloseClient();
        return result;
    } catch (const ECliUsage& e) {
        std::fprintf(stderr, "salvora-cli: %s\n\n", e.what());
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
