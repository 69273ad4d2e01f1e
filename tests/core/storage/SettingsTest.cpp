#include "core/storage/Settings.h"

#include "core/shell/EnvScope.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    QString IniPath() const { return Dir.filePath(QStringLiteral("settings.ini")); }

    void WriteIni(const QByteArray& text) const {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_F(SettingsTest, MissingKeysGetDefaultsAndPresentKeysAreKept) {
    WriteIni("[TaxPayments]\nFederal=https://example.org/pay\n"
             "[Style]\nStyleName=Fusion\n");
    {
        TSettings settings(IniPath());
        settings.CreateMissingKeys();
    }
    TSettings settings(IniPath());
    EXPECT_EQ(settings.ReadString("TaxPayments", "Federal"), "https://example.org/pay");
    // The key exists, so its missing value is not filled in.
    EXPECT_FALSE(settings.ValueExists("TaxPayments", "State"));
    EXPECT_EQ(settings.ReadString("Style", "StyleName"), "Fusion");
    EXPECT_EQ(settings.ReadInteger("Scaling", "ScalingPct"), 100);
    EXPECT_TRUE(settings.ReadBool("Splash", "Display"));
    EXPECT_FALSE(settings.KeyExists("RecentFiles"));
}

TEST_F(SettingsTest, UnreadableValuesReadAsEmptyZeroOrFalse) {
    WriteIni("[Scaling]\nScalingPct=ninety\nHuge=99999999999\nSpaced= 90 \n"
             "[Splash]\nDisplay=yes\nOne=1\nTrue=TRUE\nZero=0\n");
    TSettings settings(IniPath());
    EXPECT_EQ(settings.ReadInteger("Scaling", "ScalingPct"), 0);
    EXPECT_EQ(settings.ReadInteger("Scaling", "Huge"), 0);
    EXPECT_EQ(settings.ReadInteger("Scaling", "Spaced"), 90);
    EXPECT_EQ(settings.ReadInteger("Scaling", "Missing"), 0);
    EXPECT_EQ(settings.ReadString("Scaling", "Missing"), "");
    EXPECT_FALSE(settings.ReadBool("Splash", "Display"));
    EXPECT_TRUE(settings.ReadBool("Splash", "One"));
    EXPECT_TRUE(settings.ReadBool("Splash", "True"));
    EXPECT_FALSE(settings.ReadBool("Splash", "Zero"));
    EXPECT_FALSE(settings.ReadBool("Splash", "Missing"));
}

TEST_F(SettingsTest, TextWithIniSyntaxRoundTrips) {
    const QString text = QStringLiteral("/home/x/Jörg & Sons, Inc.; \"A=B\" #1 @home\\.P25");
    {
        TSettings settings(IniPath());
        settings.WriteString("RecentFiles", "0", text);
        settings.WriteInteger("Scaling", "ScalingPct", 85);
        settings.WriteBool("Splash", "Display", false);
        ASSERT_TRUE(settings.Sync());
    }
    TSettings settings(IniPath());
    EXPECT_EQ(settings.ReadString("RecentFiles", "0"), text);
    EXPECT_EQ(settings.ReadInteger("Scaling", "ScalingPct"), 85);
    EXPECT_FALSE(settings.ReadBool("Splash", "Display"));
}

TEST_F(SettingsTest, EnvironmentVariableRedirectsTheUserSettings) {
    TEnvScope env("SALVORA_SETTINGS", IniPath());
    for (const TSettingsMode mode : {TSettingsMode::Normal, TSettingsMode::Maintainer}) {
        TSettings settings(mode);
        EXPECT_EQ(settings.FileName(), IniPath());
        settings.CreateMissingKeys();
    }
    EXPECT_TRUE(QFile::exists(IniPath()));
    EXPECT_EQ(TSettings(IniPath()).ReadString("TaxPayments", "Federal"),
              "https://www.eftps.gov/eftps/");
}

TEST_F(SettingsTest, UserSettingsAreNamedByOrganisationAndVersion) {
    TEnvScope env("SALVORA_SETTINGS", QString());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.path());
    const QString normal = TSettings().FileName();
    const QString maintainer = TSettings(TSettingsMode::Maintainer).FileName();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    EXPECT_EQ(normal, Dir.filePath("Salvora/2025.ini"));
    EXPECT_EQ(maintainer, Dir.filePath("SalvoraTest/2025.ini"));
}
