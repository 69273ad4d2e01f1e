#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Runs salvora-cli in a folder of its own: a copy of the built program folder
// (tables and sample), a documents folder and a settings file.
class TCliRunner {
public:
    struct TResult {
        int Code;
        QString Out;
        QString Err;
    };

    TCliRunner() {
        const QDir built(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER));
        QDir().mkpath(Program() + "/sample");
        QDir().mkpath(Documents());
        for (const char* f : {"SALVORA.FTT", "SALVORA.ST", "SALVORA.CIT"})
            QFile::copy(built.filePath(f), Program() + "/" + f);
        for (const QString& f : QDir(built.filePath("sample")).entryList(QDir::Files))
            QFile::copy(built.filePath("sample/" + f), Program() + "/sample/" + f);
    }

    QString Program() const { return FDir.filePath("program"); }
    QString Documents() const { return FDir.filePath("docs"); }
    QString DataFolder() const { return Documents() + "/Salvora/2025/Data/"; }
    QString Path(const QString& name) const { return FDir.filePath(name); }

    TResult Run(QStringList args, const QByteArray& input = {},
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) const {
        args << "--program-folder" << Program() << "--documents" << Documents() << "--settings"
             << FDir.filePath("settings.ini");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SALVORA_CLI), args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private:
    QTemporaryDir FDir;
};
