#include "cli/CliCommand.h"

#include "core/shell/ClientFileCommands.h"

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

TCli::TCli(const TCliOptions& options, const QStringList& args)
    : FOptions(options), FArgs(args), FOut(stdout), FErr(stderr), FIn(stdin) {}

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
    for (qsizetype i = 0; i < FArgs.size(); ++i) {
        const QString& a = FArgs[i];
        if (a == name) {
            if (i + 1 >= FArgs.size())
                throw ECliUsage(QStringLiteral("%1 needs a value").arg(name).toStdString());
            const QString value = FArgs[i + 1];
            FArgs.remove(i, 2);
            return value;
        }
        if (a.startsWith(name + u'=')) {
            const QString value = a.mid(name.size() + 1);
            FArgs.remove(i);
            return value;
        }
    }
    return {};
}

bool TCli::TakeFlag(const QString& name) {
    return FArgs.removeAll(name) > 0;
}

QString TCli::TakeArgument(const QString& what) {
    for (qsizetype i = 0; i < FArgs.size(); ++i)
        if (!FArgs[i].startsWith(QStringLiteral("--"))) return FArgs.takeAt(i);
    throw ECliUsage(QStringLiteral("missing %1").arg(what).toStdString());
}

QStringList TCli::TakeRest() {
    QStringList rest;
    for (qsizetype i = 0; i < FArgs.size();)
        if (!FArgs[i].startsWith(QStringLiteral("--")))
            rest << FArgs.takeAt(i);
        else
            ++i;
    return rest;
}

void TCli::ExpectNoMore() {
    if (!FArgs.isEmpty())
        throw ECliUsage(
            QStringLiteral("unexpected argument \"%1\"").arg(FArgs.first()).toStdString());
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
    if (!QFileInfo(path).isFile()) {
        FErr << QStringLiteral("File not found: %1").arg(path) << Qt::endl;
        return false;
    }
    if (QFileInfo(path).suffix().toUpper() != QStringLiteral("P25")) {
        FErr << QStringLiteral("The selected file is not valid") << Qt::endl;
        return false;
    }
    return ClientFileCommands::OpenClientFileSet(program.Data(), path);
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
