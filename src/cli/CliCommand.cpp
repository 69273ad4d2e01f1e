#include "cli/CliCommand.h"

#include "core/shell/ClientFileCommands.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {
std::vector<TCliCommand>& Registry() {
    static std::vector<TCliCommand> commands;
    return commands;
}
} // namespace

TCliRegistration::TCliRegistration(TCliCommand command) {
    Registry().push_back(std::move(command));
}

const std::vector<TCliCommand>& CliCommands() {
    return Registry();
}

QString TCliCommand::Usage(bool brief) const {
    std::vector<TOptionSpec> shown;
    bool more = false;
    for (const TOptionSpec& o : Options) {
        if (brief && !o.Required && Options.size() > 5)
            more = true;
        else
            shown.push_back(o);
    }
    QStringList parts{Words.join(u' ')};
    if (!Arguments.isEmpty()) parts << Arguments;
    if (!shown.empty()) parts << TCommandLine::Synopsis(shown);
    if (more) parts << QStringLiteral("[OPTIONS]");
    return parts.join(u' ');
}

const std::vector<TOptionSpec>& CliGlobalOptions() {
    static const std::vector<TOptionSpec> options = [] {
        std::vector<TOptionSpec> o{
            {QStringLiteral("--json"), {}, QStringLiteral("print JSON instead of text")},
            {QStringLiteral("--yes"),
             {},
             QStringLiteral("answer OK/Yes to every question (else the default button answers)")},
            {QStringLiteral("--password-stdin"),
             {},
             QStringLiteral("read the client file password from standard input")},
        };
        for (TOptionSpec& p : ProgramOptionSpecs())
            o.push_back(std::move(p));
        o.push_back({QStringLiteral("--version"), {}, QStringLiteral("print the version")});
        o.push_back({QStringLiteral("--help"),
                     {},
                     QStringLiteral("list the commands; after a command, its options")});
        return o;
    }();
    return options;
}

TCli::TCli(const TCliOptions& options, const TCommandLine& line)
    : FOptions(options), FLine(line), FArgs(line.Positional()), FUnused(line.Given()), FOut(stdout),
      FErr(stderr), FIn(stdin) {}

TCli::~TCli() {
    FOut.flush();
    FErr.flush();
    try {
        CloseClient();
    } catch (...) {
        // Only after a command that already failed: its own error is the one
        // reported, and the set is closed all the same.
    }
}

void TCli::CloseClient() {
    if (FProgram) FProgram->Data().CloseClientFile();
}

QString TCli::TakeOption(const QString& name) {
    if (!FLine.Declares(name)) throw std::logic_error(("undeclared option " + name).toStdString());
    FUnused.removeAll(name);
    return FLine.Value(name);
}

bool TCli::TakeFlag(const QString& name) {
    TakeOption(name);
    return FLine.Has(name);
}

QString TCli::TakeArgument(const QString& what) {
    if (FArgs.isEmpty()) throw ECliUsage(QStringLiteral("missing %1").arg(what).toStdString());
    return FArgs.takeFirst();
}

QStringList TCli::TakeRest() {
    QStringList rest;
    rest.swap(FArgs);
    return rest;
}

void TCli::ExpectNoMore() {
    const QString extra = !FArgs.isEmpty() ? FArgs.first() : FUnused.value(0);
    if (!extra.isEmpty())
        throw ECliUsage(QStringLiteral("unexpected argument \"%1\"").arg(extra).toStdString());
}

TProgram& TCli::Program() {
    if (!FProgram) {
        TProgram::TOptions options;
        options.Paths = FOptions.Paths;
        options.SettingsFile = FOptions.SettingsFile;
        FProgram = std::make_unique<TProgram>(options);
        FProgram->Start();
    }
    return *FProgram;
}

bool TCli::OpenClient(const QString& fileName) {
    TProgram& program = Program(); // first start: folders and the sample client
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // A change cut off may leave the name free for a moment; the open finishes it.
    if (!QFileInfo(path).isFile() && !TJournal::Pending(path)) {
        FErr << QStringLiteral("File not found: %1").arg(path) << Qt::endl;
        return false;
    }
    if (QFileInfo(path).suffix().toUpper() != QStringLiteral("P25")) {
        FErr << QStringLiteral("The selected file is not valid") << Qt::endl;
        return false;
    }
    return ClientFileCommands::OpenClientFileSet(program.Data(), path);
}

void TCli::RequireAvailable(TCommandId command) {
    const TAvailability a = CommandAvailability(command, CommandContextOf(Program()));
    if (!a.Available()) throw ECustomException(a.Reason);
}

bool TCli::ReadLine(QString& line) {
    if (FIn.atEnd()) return false;
    line = FIn.readLine();
    return !line.isNull();
}

void TCli::PrintJson(const QJsonValue& value) {
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    FOut << QString::fromUtf8(doc.toJson(QJsonDocument::Indented));
    FOut.flush();
}
