#pragma once

#include "core/shell/Program.h"

#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <vector>

// The command lines of salvora and salvora-cli: options declared once with
// their help, read by one parser that also prints the help.

struct TOptionSpec {
    QString Name;  // "--from"; a name ending in "-" ("--ytd-") stands for a family "--ytd-X"
    QString Value; // what follows it in the help ("MM/DD/YYYY"); empty for a flag
    QString Help;  // may hold line breaks
    bool Required = false;
};

// A command line that does not fit its options: the caller shows the usage.
class ECommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCommandLine {
public:
    enum class TUnknown { Refuse, Keep };

    // "--name VALUE" and "--name=VALUE" both give a value; other words are
    // positional. With TUnknown::Keep, words of undeclared options stay in
    // Positional() in their order, so that a second parser can read them.
    TCommandLine(const QStringList& args, const std::vector<TOptionSpec>& options,
                 TUnknown unknown = TUnknown::Refuse);

    bool Has(const QString& name) const { return FValues.count(name) != 0; }
    QString Value(const QString& name) const; // empty when absent
    const QStringList& Positional() const { return FPositional; }
    // The options given, by their full names, in the order given.
    const QStringList& Given() const { return FGiven; }
    // Whether name is one of the options (a member of a family counts).
    bool Declares(const QString& name) const;

    // "--from MM/DD/YYYY [--start-check N]"
    static QString Synopsis(const std::vector<TOptionSpec>& options);
    // One line per option, help aligned after the names.
    static QString Help(const std::vector<TOptionSpec>& options);

private:
    const TOptionSpec* Find(const QString& name) const;

    std::vector<TOptionSpec> FOptions;
    std::map<QString, QString> FValues;
    QStringList FGiven;
    QStringList FPositional;
};

// --program-folder, --documents and --settings: both programs take them.
std::vector<TOptionSpec> ProgramOptionSpecs();
void ReadProgramOptions(const TCommandLine& line, TProgram::TOptions& options);
