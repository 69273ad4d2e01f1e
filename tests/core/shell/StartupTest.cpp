#include "core/shell/Captions.h"
#include "core/shell/StartupRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(StartupTest, ScreenIsRefusedOnlyWhenBothDimensionsAreShort) {
    struct TCase {
        int Width, Height;
        bool Accepted;
    };
    const TCase cases[] = {{1280, 720, true}, {1024, 768, false}, {1279, 799, false},
                           {1024, 800, true}, {1280, 800, true},  {1920, 1080, true}};
    for (const TCase& c : cases)
        EXPECT_EQ(ScreenIsLargeEnough(c.Width, c.Height), c.Accepted) << c.Width << "x" << c.Height;
    EXPECT_EQ(ScreenTooSmallMessage, "Unable to run Salvora!\r\n\r\nThis program will not run "
                                     "under screen\r\nresolutions of less than 1280 X 800.");
}

TEST(StartupTest, CommandLineOpensOnlyAnExistingUpperCaseP25File) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/My Files.v2";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"Tovik PAYROLL.P25", "lower.p25", "Tovik PAYROLL.P25.bak"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(folder + "/Folder.P25"));

    struct TCase {
        QStringList Arguments;
        QString Opened; // relative to folder; empty when nothing opens
    };
    const QString f = folder + "/";
    const TCase cases[] = {
        {{f + "Tovik", "PAYROLL.P25"}, "Tovik PAYROLL.P25"},
        {{f + "Tovik PAYROLL.P25  \t"}, "Tovik PAYROLL.P25"},
        {{f + "Tovik", "", "PAYROLL.P25"}, ""}, // two spaces name another file
        {{f + "lower.p25"}, ""},
        {{f + "Tovik PAYROLL.P25.bak"}, ""},
        {{f + "Missing.P25"}, ""},
        {{f + "Folder.P25"}, ""},
        {{}, ""},
    };
    for (const TCase& c : cases) {
        const QString expected = c.Opened.isEmpty() ? QString() : f + c.Opened;
        EXPECT_EQ(CommandLineFileToOpen(c.Arguments), expected)
            << c.Arguments.join('|').toStdString();
    }
    EXPECT_EQ(CommandLineFileName({"  a", "b \r\n"}), "  a b");
}

TEST(StartupTest, ScalingOffersSixteenStepsAndIgnoresDamagedValues) {
    const QList<int> choices = ScalingChoices();
    ASSERT_EQ(choices.size(), 16);
    EXPECT_EQ(choices.first(), 100);
    EXPECT_EQ(choices.last(), 85);
    EXPECT_DOUBLE_EQ(ScalingFactor(90), 0.9);
    EXPECT_DOUBLE_EQ(ScalingFactor(100), 1.0);
    EXPECT_DOUBLE_EQ(ScalingFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(ScalingFactor(84), 1.0);
}

TEST(ShellCaptionsTest, CaptionNamesTheCompanyAndTheFile) {
    const TMainCaption none = NoClientFileCaption();
    EXPECT_EQ(none.Caption, "Salvora Version 2025.01");
    EXPECT_EQ(none.FilePanel, "No Client File Open");
    const TMainCaption open = ClientFileCaption("Tovik %1 & Co", "/d/Tovik & Co %2.P25");
    EXPECT_EQ(open.Caption, "Salvora Version 2025.01 - Tovik %1 & Co");
    EXPECT_EQ(open.FilePanel, "Current File: /d/Tovik && Co %2.P25");
}
