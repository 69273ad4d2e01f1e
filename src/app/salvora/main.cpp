// The desktop program: checks the screen, starts the program's settings,
// folders and tables, shows the main window and saves the settings at exit.
#include "core/shell/Program.h"
#include "core/shell/StartupRules.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/main/FrmMain.h"
#include "gui/shell/FrmWelcome.h"
#include "gui/widgets/DialogPrompt.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

struct TAppOptions {
    TProgram::TOptions Program;
    QString Screenshot; // save a picture of the main window there and end
    bool OpenSample = false;
    QStringList FileArguments;
};

void PrintUsage() {
    std::fputs("Usage: salvora [OPTIONS] [CLIENT.P25]\n"
               "\n"
               "  --program-folder DIR   folder of the tax tables, sample and help\n"
               "  --documents DIR        documents folder holding Salvora/2025/Data\n"
               "  --settings FILE        settings file to use instead of the user's\n"
               "  --sample               open the sample client\n"
               "  --maintainer           maintainer mode: the federal table can be edited, and\n"
               "                         settings are kept apart (SalvoraTest)\n"
               "  --screenshot FILE.png  save a picture of the main window once shown, then end\n"
               "\n"
               "The environment variables SALVORA_PROGRAM_FOLDER, SALVORA_DOCUMENTS and\n"
               "SALVORA_SETTINGS stand in for the first three options.\n",
               stdout);
}

// Takes the developer options out; the rest names the client file.
bool ParseOptions(const QStringList& args, TAppOptions& options) {
    const struct {
        const char* Name;
        QString* Target;
    } valued[] = {{"--program-folder", &options.Program.Paths.ProgramFolder},
                  {"--documents", &options.Program.Paths.DocumentsFolder},
                  {"--settings", &options.Program.SettingsFile},
                  {"--screenshot", &options.Screenshot}};
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sample")) {
            options.OpenSample = true;
            continue;
        }
        if (args[i] == QLatin1String("--maintainer")) {
            options.Program.Maintainer = true;
            continue;
        }
        bool taken = false;
        for (const auto& v : valued) {
            const QString name = QString::fromLatin1(v.Name);
            if (args[i] == name && i + 1 < args.size()) {
                *v.Target = args[++i];
                taken = true;
            } else if (args[i].startsWith(name + u'=')) {
                *v.Target = args[i].mid(name.size() + 1);
                taken = true;
            } else if (args[i] == name) {
                std::fprintf(stderr, "salvora: %s needs a value\n", v.Name);
                return false;
            }
            if (taken) break;
        }
        if (!taken) options.FileArguments << args[i];
    }
    // QSettings would quietly keep nothing in a folder.
    if (QFileInfo(options.Program.SettingsFile).isDir()) {
        std::fprintf(stderr, "salvora: --settings needs a file; %s is a folder\n",
                     qPrintable(options.Program.SettingsFile));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Usage needs no display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage();
            return 0;
        }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Salvora"));
    QCoreApplication::setApplicationName(QStringLiteral("2025"));
    // No display name: Qt would append it to every window's caption, and the
    // captions already say what they are.
    const QStringList args = QCoreApplication::arguments().mid(1);
    TAppOptions options;
    if (!ParseOptions(args, options)) return 2;

    TDialogPrompt prompt;
    TPromptScope scope(prompt);
    SetApplicationTitle(QStringLiteral("Salvora 2025"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (!ScreenIsLargeEnough(area.width(), area.height())) {
        MsgBox(ScreenTooSmallMessage);
        return 0;
    }

    TProgram program(options.Program);
    try {
        program.Start();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), QString(), mb::OK | mb::IconError);
        return 1;
    }
    program.Paths().EnterProgramFolder();
    if (program.Session().ShowSplash && options.Screenshot.isEmpty()) TFrmWelcome::ShowFor(1000);

    TFrmMain main(program);
    main.OpenCommandLine(options.OpenSample ? QStringList{program.Paths().SampleFile()}
                                            : options.FileArguments);
    main.show();
    if (!options.Screenshot.isEmpty()) {
        QTimer::singleShot(800, &main, [&main, &options] {
            const bool saved = main.grab().save(options.Screenshot);
            if (!saved)
                std::fprintf(stderr, "salvora: cannot write %s\n", qPrintable(options.Screenshot));
            main.close();
        });
    }
    const int result = QApplication::exec();
    // Settings are written once, also when the program was ended without
    // closing its window.
    main.close();
    return result;
}
