#include "core/shell/StartupRules.h"

#include "core/storage/Journal.h"

#include <QFileInfo>

const QString ScreenTooSmallMessage =
    QStringLiteral("Unable to run Salvora!\r\n\r\nThis program will not run under screen\r\n"
                   "resolutions of less than 1280 X 800.");

bool ScreenIsLargeEnough(int width, int height) {
    return width >= 1280 || height >= 800;
}

QString CommandLineFileName(const QStringList& arguments) {
    QString name = arguments.join(QLatin1Char(' '));
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).unicode() <= 0x20)
        --end;
    name.truncate(end);
    return name;
}

QString CommandLineFileToOpen(const QStringList& arguments) {
    const QString name = CommandLineFileName(arguments);
    const QString fileName = QFileInfo(name).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || fileName.mid(dot) != QLatin1String(".P25")) return {};
    const QFileInfo file(name);
    return (file.exists() && !file.isDir()) || TJournal::Pending(name) ? name : QString();
}

QList<int> ScalingChoices() {
    QList<int> choices;
    for (int pct = 100; pct >= 85; --pct)
        choices.append(pct);
    return choices;
}

double ScalingFactor(int scalingPct) {
    return scalingPct >= 85 && scalingPct < 100 ? scalingPct / 100.0 : 1.0;
}
