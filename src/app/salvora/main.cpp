// The desktop program: checks the screen, starts the program's settings,
// folders and tables, shows the main window and saves the settings at exit.
#include "core/shell/CommandLine.h"
#include "core/shell/Program.h"
#include "core/shell/StartupRules.h"
#include "core/storage/Settings.h"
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

std::vector<TOptionSpec> AppOptionSpecs() {
    std::vector<TOptionSpec> options = ProgramOptionSpecs();
    options.push_back({QStringLiteral("--sample"), {}, QStringLiteral("open the sample client")});
    options.push_back({QStringLiteral("--maintainer"),
                       {},
                       QStringLiteral("maintainer mode: the federal table can be edited, and\n"
                                      "settings are kept apart (SalvoraTest)")});
    options.push_back({QStringLiteral("--screenshot"), QStringLiteral("FILE.png"),
                       QStringLiteral("save a picture of the main window once shown, then end")});
    return options;
}

void PrintUsage() {
    std::fputs("Usage: salvora [OPTIONS] [CLIENT.P25]\n\n", stdout);
    std::fputs(qPrintable(TCommandLine::Help(AppOptionSpecs())), stdout);
    std::fputs("\n"
               "The environment variables SALVORA_PROGRAM_FOLDER, SALVORA_DOCUMENTS and\n"
               "SALVORA_SETTINGS stand in for the first three options.\n",
               stdout);
}

// Takes the developer options out; the rest names the client file.
bool ParseOptions(const QStringList& args, TAppOptions& options) {
    try {
        const TCommandLine line(args, AppOptionSpecs(), TCommandLine::TUnknown::Keep);
        ReadProgramOptions(line, options.Program);
        options.Screenshot = line.Value(QStringLiteral("--screenshot"));
        options.OpenSample = line.Has(QStringLiteral("--sample"));
        options.Program.Maintainer = line.Has(QStringLiteral("--maintainer"));
        // A relative name is the starting folder's: the program moves into its
        // own folder before it opens the file.
        const QString named = CommandLineFileName(line.Positional());
        if (!named.isEmpty()) options.FileArguments = {QFileInfo(named).absoluteFilePath()};
    } catch (const ECommandLineError& e) {
        std::fprintf(stderr, "salvora: %s\n", e.what());
        return false;
    }
    const QString folder = TSettings::FolderError(options.Program.SettingsFile);
    if (!folder.isEmpty()) {
        std::fprintf(stderr, "salvora: %s\n", qPrintable(folder));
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
    // Lets the desktop match the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("salvora"));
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
