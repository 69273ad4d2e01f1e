#include "core/shell/ProgramSession.h"

#include "core/storage/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class ShellSessionTest : public ::testing::Test {
protected:
    QString Ini() const { return Documents.filePath("settings.ini"); }

    QByteArray IniText() const {
        QFile file(Ini());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Touch(const QString& path) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    static unsigned Mode(const QString& path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & (S_IFMT | 07777)
                                                                     : 0;
    }

    QTemporaryDir Documents;
    QTemporaryDir Program;
};

} // namespace

TEST_F(ShellSessionTest, FirstStartCreatesFoldersAndDefaultsAndExitSavesThem) {
    // A user folder of its own, since the update files must be there before the start.
    const TProgramPaths paths({Program.path(), Documents.path(), Program.filePath("user")});
    ASSERT_TRUE(QDir().mkpath(paths.UserFolder()));
    Touch(paths.UpdateProgramFile());
    Touch(paths.UpdateIniFile());
    Touch(paths.FederalTableFile());
    TSettings settings(Ini());
    TProgramSession session(settings, paths);

    session.Start();

    for (const QString& folder :
         {Documents.filePath("Salvora"), Documents.filePath("Salvora/2025"), paths.DataFolder(),
          paths.BackupFolder(), paths.QuarterlyFolder()})
        EXPECT_EQ(Mode(folder), unsigned(S_IFDIR | 0700)) << folder.toStdString();
    const QByteArray started = IniText();
    for (const char* key : {"[TaxPayments]", "[Scaling]", "[Style]", "[Splash]"})
        EXPECT_TRUE(started.contains(key)) << key;
    EXPECT_FALSE(started.contains("[RecentFiles]"));
    EXPECT_EQ(session.FederalPaymentURL, "https://www.eftps.gov/eftps/");
    EXPECT_EQ(session.StatePaymentURL, "");
    EXPECT_EQ(session.ScalingPct, 100);
    EXPECT_EQ(session.StyleName, "Cyan Dusk");
    EXPECT_TRUE(session.ShowSplash);
    EXPECT_EQ(session.RecentFiles().Entries(), QStringList(10, QString()));

    // Changes are kept until exit.
    session.RecentFiles().Add(paths.SampleFile());
    session.StatePaymentURL = "https://state.example/pay";
    session.ScalingPct = 90;
    session.StyleName = "Fusion";
    EXPECT_FALSE(IniText().contains("[RecentFiles]"));

    EXPECT_TRUE(session.Exit());

    QSettings saved(Ini(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("RecentFiles/0").toString(), paths.SampleFile());
    EXPECT_EQ(saved.value("RecentFiles/9").toString(), "");
    EXPECT_EQ(saved.value("TaxPayments/Federal").toString(), "https://www.eftps.gov/eftps/");
    EXPECT_EQ(saved.value("TaxPayments/State").toString(), "https://state.example/pay");
    EXPECT_EQ(saved.value("Scaling/ScalingPct").toInt(), 90);
    EXPECT_EQ(saved.value("Style/StyleName").toString(), "Fusion");
    EXPECT_FALSE(QFile::exists(paths.UpdateProgramFile()));
    EXPECT_FALSE(QFile::exists(paths.UpdateIniFile()));
    EXPECT_TRUE(QFile::exists(paths.FederalTableFile()));
}

TEST_F(ShellSessionTest, NextStartReadsWhatTheLastExitWrote) {
    const TProgramPaths paths({Program.path(), Documents.path()});
    {
        TSettings settings(Ini());
        TProgramSession session(settings, paths);
        session.Start();
        session.RecentFiles().Add("/d/A.P25");
        session.ScalingPct = 85;
        ASSERT_TRUE(session.Exit());
    }
    TSettings settings(Ini());
    settings.WriteBool("Splash", "Display", false);
    TProgramSession session(settings, paths);
    session.Start();
    EXPECT_EQ(session.RecentFiles().Entry(0), "/d/A.P25");
    EXPECT_EQ(session.ScalingPct, 85);
    EXPECT_FALSE(session.ShowSplash);
}
