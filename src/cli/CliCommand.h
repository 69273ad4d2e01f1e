#pragma once

#include "core/shell/CommandLine.h"
#include "core/shell/Commands.h"
#include "core/shell/Program.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <stdexcept>

// A wrong command line: the usage is printed and the program exits with 2.
using ECliUsage = ECommandLineError;

struct TCliOptions {
    bool Json = false;
    bool Yes = false;
    bool PasswordStdin = false;
    TPathOptions Paths;
    QString SettingsFile;
};

// What a command works with: its own command line (parsed against the
// command's options), the program started on first use, standard input and
// output.
class TCli {
public:
    TCli(const TCliOptions& options, const TCommandLine& line);
    ~TCli();

    const TCliOptions& Options() const { return FOptions; }

    // Arguments: positional ones in order, options taken by name. An option
    // must be one the command declares.
    QString TakeOption(const QString& name); // empty if absent
    bool TakeFlag(const QString& name);
    QString TakeArgument(const QString& what); // the next positional argument, or usage error
    QStringList TakeRest();                    // all remaining positional arguments
    void ExpectNoMore(); // leftover arguments, or options the command did not use, are usage errors

    TProgram& Program();
    // Opens a client file set for the command (the password, when needed,
    // comes from standard input with --password-stdin). False after the
    // refusal was shown.
    bool OpenClient(const QString& fileName);
    // Closes the open client file set after the command: a failed final
    // write raises. The destructor closes quietly after a command that failed.
    void CloseClient();
    // Raises "<Command> is not available: <reason>." unless the open client
    // offers the command, as the main window would.
    void RequireAvailable(TCommandId command);
    TDataModule& Data() { return Program().Data(); }

    // The next line of standard input (without its line end); false at the end.
    bool ReadLine(QString& line);

    QTextStream& Out() { return FOut; }
    QTextStream& Err() { return FErr; }
    // Prints a JSON value (indented) to standard output.
    void PrintJson(const QJsonValue& value);

private:
    TCliOptions FOptions;
    TCommandLine FLine;
    QStringList FArgs;   // positional arguments not yet taken
    QStringList FUnused; // options given and not yet taken
    std::unique_ptr<TProgram> FProgram;
    QTextStream FOut, FErr, FIn;
};

struct TCliCommand {
    QStringList Words; // "employees", "import"
    QString Arguments; // positional ones: "FILE CSV"
    QString Summary;   // one line for --help
    std::function<int(TCli&)> Run;
    std::vector<TOptionSpec> Options = {};

    // "period FILE --from MM/DD/YYYY ...": the whole synopsis, or with
    // brief the optional options as "[OPTIONS]" when there are many.
    QString Usage(bool brief) const;
};

// Each command file registers its commands with a static object of this type.
struct TCliRegistration {
    explicit TCliRegistration(TCliCommand command);
};

const std::vector<TCliCommand>& CliCommands();
// The options every command takes (--json, --yes ...).
const std::vector<TOptionSpec>& CliGlobalOptions();
