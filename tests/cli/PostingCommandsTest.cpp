#include "CliTestSupport.h"

#include "../core/payroll/PostingFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QJsonObject Object(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

TEST(CliPosting, PostHistoryBackupAndRestore) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    ASSERT_TRUE(QFile::exists(file));
    {
        auto dm = PostingFixture::Module(cli.Program());
        PostingFixture::Build(*dm, file, {1000, 0});
    }
    const QByteArray computed = PostingFixture::Bytes(file);

    auto asked = cli.Run({"post", file});
    EXPECT_EQ(asked.Code, 1);
    EXPECT_TRUE(asked.Err.contains("POST THE CURRENT PAYROLL?")) << asked.Err.toStdString();
    EXPECT_TRUE(asked.Err.contains("Nothing was posted."));
    EXPECT_EQ(PostingFixture::Bytes(file), computed);
    EXPECT_TRUE(cli.Run({"history", file}).Err.contains("No pay period has been posted."));

    auto posted = cli.Run({"post", file, "--yes", "--json"});
    ASSERT_EQ(posted.Code, 0) << posted.Err.toStdString();
    const QJsonObject result = Object(posted.Out);
    EXPECT_EQ(result["period"].toInt(), 1);
    EXPECT_EQ(result["employees"].toInt(), 2);
    EXPECT_EQ(result["processed"].toInt(), 1);
    EXPECT_DOUBLE_EQ(result["federalLiability"].toDouble(), 280);
    EXPECT_EQ(result["nextPayDateFrom"].toString(), "01/13/2025");
    EXPECT_EQ(PostingFixture::Bytes(cli.DataFolder() + "Backup/Acme.P25"), computed);

    auto again = cli.Run({"post", file, "--yes"});
    EXPECT_EQ(again.Code, 1);
    EXPECT_TRUE(again.Err.contains("There is no processed payroll to post."))
        << again.Err.toStdString();

    const QJsonArray periods =
        QJsonDocument::fromJson(cli.Run({"history", file, "--json"}).Out.toUtf8()).array();
    ASSERT_EQ(periods.size(), 1);
    EXPECT_EQ(periods[0].toObject()["payDate"].toString(), "01/17/2025");
    const QJsonObject summary = Object(cli.Run({"history", file, "--period", "1", "--json"}).Out);
    EXPECT_DOUBLE_EQ(summary["grossPay"].toDouble(), 1000);
    EXPECT_DOUBLE_EQ(summary["netPay"].toDouble(), 766.25);
    const QJsonObject earnings =
        Object(cli.Run({"history", file, "--employee", "1", "--json"}).Out);
    EXPECT_EQ(earnings["report"].toString(), "Initial Earnings Report");
    EXPECT_DOUBLE_EQ(earnings["totalLiabilities"].toDouble(), 85.31);
    auto text = cli.Run({"history", file, "--period", "1"});
    EXPECT_TRUE(text.Out.contains("Payroll Summary"));
    EXPECT_TRUE(text.Out.contains(QRegularExpression("Regular Earnings +1,000.00\n")))
        << text.Out.toStdString();
    EXPECT_EQ(cli.Run({"history", file, "--period", "2"}).Code, 1);

    const QString usb = cli.Path("usb");
    QDir().mkpath(usb);
    auto backup = cli.Run({"backup", file, "--to", usb});
    ASSERT_EQ(backup.Code, 0) << backup.Err.toStdString();
    EXPECT_TRUE(backup.Err.contains("Backup completed successfully"));
    EXPECT_EQ(PostingFixture::Bytes(usb + "/Acme.P25"), PostingFixture::Bytes(file));

    auto declined = cli.Run({"restore", file, "--from", cli.DataFolder() + "Backup"});
    EXPECT_EQ(declined.Code, 1);
    EXPECT_TRUE(declined.Err.contains("Nothing was copied."));
    auto missing = cli.Run({"restore", file, "--from", cli.Path("nowhere"), "--yes"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_TRUE(missing.Err.contains("The following error occurred during the copy file "
                                     "process:\n" +
                                     cli.Path("nowhere") + "/Acme.P25: No such file or directory"))
        << missing.Err.toStdString();

    // The copy posting left behind takes the client back to before the posting.
    auto restored = cli.Run({"restore", file, "--from", cli.DataFolder() + "Backup", "--yes"});
    ASSERT_EQ(restored.Code, 0) << restored.Err.toStdString();
    EXPECT_EQ(PostingFixture::Bytes(file), computed);
    EXPECT_EQ(cli.Run({"history", file}).Code, 1);
}

} // namespace
