#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
const char* kUsage = "Usage: salvora-cli [--version] [--help] COMMAND ...\n"
                     "\n"
                     "Salvora 2025 payroll from the command line.\n"
                     "\n"
                     "Options:\n"
                     "  --version   print the program version and exit\n"
                     "  --help      print this help and exit\n";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Salvora"));
    QCoreApplication::setApplicationName(QStringLiteral("2025"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("Salvora 2025 version %s\n", SALVORA_VERSION);
        return 0;
    }
    if (args.isEmpty() || args.contains(QStringLiteral("--help")) ||
        args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "salvora-cli: unknown command \"%s\"\n%s", qPrintable(args.first()),
                 kUsage);
    return 2;
}
