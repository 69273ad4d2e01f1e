#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TSettings;

// The ten client files opened last, most recent first, with empty strings
// filling the unused places.
class TRecentFiles {
public:
    static constexpr int Count = 10;
    static const QString MenuCaption; // the submenu holding the entries

    struct TMenuItem {
        QString Caption;
        bool Visible = false;
    };
    struct TMenu {
        bool Enabled = false;
        std::array<TMenuItem, Count> Items;
    };

    TRecentFiles();

    const QStringList& Entries() const { return FEntries; }
    QString Entry(int n) const;

    // Puts path at the top, dropping any entry naming the same file in
    // another letter case.
    void Add(const QString& path);

    // Ten empty entries when the settings have no "RecentFiles" key.
    void Load(const TSettings& settings);
    void Save(TSettings& settings) const;

    // The submenu for these entries; "&" in a path is doubled so that it
    // shows instead of forming a shortcut.
    TMenu Menu() const;

private:
    QStringList FEntries;
};
