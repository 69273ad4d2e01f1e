#include "shell/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

const QString MakerWebSite = QStringLiteral("https://www.salvorapayroll.com/");
const QString TechSupportPage = QStringLiteral("https://www.salvorapayroll.com/support/");

bool OpenWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}
