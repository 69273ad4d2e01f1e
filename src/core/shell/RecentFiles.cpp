#include "core/shell/RecentFiles.h"

#include "core/storage/Settings.h"
#include "core/util/Text.h"

const QString TRecentFiles::MenuCaption = QStringLiteral("Recen&t Clients");

namespace {

const QString Key = QStringLiteral("RecentFiles");

}

TRecentFiles::TRecentFiles() {
    for (int n = 0; n < Count; ++n)
        FEntries.append(QString());
}

QString TRecentFiles::Entry(int n) const {
    return n >= 0 && n < Count ? FEntries.at(n) : QString();
}

void TRecentFiles::Add(const QString& path) {
    FEntries.removeIf(
        [&](const QString& entry) { return entry.compare(path, Qt::CaseInsensitive) == 0; });
    while (FEntries.size() > Count - 1)
        FEntries.removeLast();
    while (FEntries.size() < Count - 1)
        FEntries.append(QString());
    FEntries.prepend(path);
}

void TRecentFiles::Load(const TSettings& settings) {
    const bool stored = settings.KeyExists(Key);
    for (int n = 0; n < Count; ++n)
        FEntries[n] = stored ? settings.ReadString(Key, QString::number(n)) : QString();
}

void TRecentFiles::Save(TSettings& settings) const {
    for (int n = 0; n < Count; ++n)
        settings.WriteString(Key, QString::number(n), FEntries.at(n));
}

TRecentFiles::TMenu TRecentFiles::Menu() const {
    TMenu menu;
    menu.Enabled = !FEntries.at(0).isEmpty();
    for (int n = 0; n < Count; ++n) {
        menu.Items[n].Caption = QStringLiteral("&%1 ").arg(n) + DoubleAmpersands(FEntries.at(n));
        menu.Items[n].Visible = !FEntries.at(n).isEmpty();
    }
    return menu;
}
