#pragma once

#include "core/shell/Program.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <stdexcept>

// A wrong command line: the usage is printed and the program exits with 2.
class ECliUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCliOptions {
    bool Json = false;
    bool Yes = false;
    bool PasswordStdin = false;
    TPathOptions Paths;
    QString SettingsFile;
};

// What a command works with: its own arguments (global options removed),
// the program started on first use, standard input and output.
class TCli {
public:
    TCli(const TCliOptions& options, const QStringList& args);
    ~TCli();

    const TCliOptions& Options() const { return FOptions; }

    // Arguments: positional ones in order, options taken by name.
    QString TakeOption(const QString& name); // "--from VALUE" or "--from=VALUE"; empty if absent
    bool TakeFlag(const QString& name);
    QString TakeArgument(const QString& what); // the next positional argument, or usage error
    QStringList TakeRest();                    // all remaining positional arguments
    void ExpectNoMore();                       // leftover arguments are a usage error

    TProgram& Program();
    // Opens a client file set for the command (the password, when needed,
    // comes from standard input with --password-stdin). False after the
    // refusal was shown.
    bool OpenClient(const QString& fileName);
    // Closes the open client file set after the command: a failed final
    // write raises. The destructor closes quietly after a command that failed.
    void CloseClient();
    TDataModule& Data() { return Program().Data(); }

    // The next line of standard input (without its line end); false at the end.
    bool ReadLine(QString& line);

    QTextStream& Out() { return FOut; }
    QTextStream& Err() { return FErr; }
    // Prints a JSON value (indented) to standard output.
    void PrintJson(const QJsonValue& value);

private:
    TCliOptions FOptions;
    QStringList FArgs;
    std::unique_ptr<TProgram> FProgram;
    QTextStream FOut, FErr, FIn;
};

struct TCliCommand {
    QStringList Words; // "employees", "import"
    QString Arguments; // "FILE CSV"
    QString Summary;   // one line for --help
    std::function<int(TCli&)> Run;
};

// Each command file registers its commands with a static object of this type.
struct TCliRegistration {
    explicit TCliRegistration(TCliCommand command);
};

const std::vector<TCliCommand>& CliCommands();
