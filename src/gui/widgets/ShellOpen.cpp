#include "gui/widgets/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

// No web site is published for this edition: a made-up address could
// belong to anybody. Support is a help page that ships with the program.
const QString MakerWebSite;
const QString TechSupportHelpPage = QStringLiteral("support.html");

bool OpenWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool OpenLocalDocument(const QString& path) {
    return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
