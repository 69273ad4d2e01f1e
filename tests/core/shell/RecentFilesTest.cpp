#include "core/shell/RecentFiles.h"

#include "core/storage/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Padded(QStringList entries) {
    while (entries.size() < TRecentFiles::Count)
        entries.append(QString());
    return entries;
}

} // namespace

TEST(RecentFilesTest, AddPutsTheFileOnTopWithoutDuplicates) {
    struct TCase {
        const char* Name;
        QStringList Added;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"in order", {"/d/A.P25", "/d/B.P25", "/d/C.P25"}, {"/d/C.P25", "/d/B.P25", "/d/A.P25"}},
        {"again in another case",
         {"/d/A.P25", "/d/B.P25", "/d/C.P25", "/D/b.p25"},
         {"/D/b.p25", "/d/C.P25", "/d/A.P25"}},
        {"the top again", {"/d/A.P25", "/d/A.P25"}, {"/d/A.P25"}},
        {"twelve files keep the last ten",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
         {"12", "11", "10", "9", "8", "7", "6", "5", "4", "3"}},
        {"the last of ten again",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1"},
         {"1", "10", "9", "8", "7", "6", "5", "4", "3", "2"}},
    };
    for (const TCase& c : cases) {
        TRecentFiles recent;
        for (const QString& path : c.Added)
            recent.Add(path);
        EXPECT_EQ(recent.Entries(), Padded(c.Expected)) << c.Name;
    }
}

TEST(RecentFilesTest, MenuShowsOnlyFilledEntriesWithAmpersandsDoubled) {
    TRecentFiles recent;
    EXPECT_FALSE(recent.Menu().Enabled);
    for (const auto& item : recent.Menu().Items)
        EXPECT_FALSE(item.Visible);

    recent.Add("/d/Smith & Sons.P25");
    recent.Add("/d/A&&B.P25");
    const TRecentFiles::TMenu menu = recent.Menu();
    EXPECT_TRUE(menu.Enabled);
    EXPECT_EQ(menu.Items[0].Caption, "&0 /d/A&&&&B.P25");
    EXPECT_EQ(menu.Items[1].Caption, "&1 /d/Smith && Sons.P25");
    EXPECT_TRUE(menu.Items[1].Visible);
    EXPECT_FALSE(menu.Items[2].Visible);
    EXPECT_EQ(menu.Items[9].Caption, "&9 ");
    EXPECT_EQ(TRecentFiles::MenuCaption, "Recen&t Clients");
}

TEST(RecentFilesTest, SettingsHoldTheTenEntriesByNumber) {
    QTemporaryDir dir;
    TSettings settings(dir.filePath("s.ini"));
    TRecentFiles recent;
    recent.Add("stale");
    recent.Load(settings); // no key yet: ten empty entries
    EXPECT_EQ(recent.Entries(), Padded({}));

    settings.WriteString("RecentFiles", "0", "/d/A.P25");
    settings.WriteString("RecentFiles", "2", "/d/C.P25");
    recent.Load(settings);
    EXPECT_EQ(recent.Entries(), Padded({"/d/A.P25", "", "/d/C.P25"}));

    recent.Add("/d/B.P25");
    recent.Save(settings);
    ASSERT_TRUE(settings.Sync());
    TRecentFiles reloaded;
    reloaded.Load(TSettings(dir.filePath("s.ini")));
    EXPECT_EQ(reloaded.Entries(), Padded({"/d/B.P25", "/d/A.P25", "", "/d/C.P25"}));
    EXPECT_TRUE(TSettings(dir.filePath("s.ini")).ValueExists("RecentFiles", "9"));
}
