#include "CliTestSupport.h"

#include "core/payroll/PayPeriod.h"
#include "core/storage/DataModule.h"
#include "core/util/Prompt.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject Object(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QStringList Enabled(const QJsonObject& status) {
    QStringList names;
    for (const QJsonValue& v : status["enabled"].toArray())
        names << v.toString();
    return names;
}

QByteArray Digest(const QString& file) {
    QByteArray all;
    for (const QString& f : {file, TDataModule::CompanyFileOf(file)}) {
        QFile in(f);
        if (in.open(QIODevice::ReadOnly)) all += in.readAll();
    }
    return QCryptographicHash::hash(all, QCryptographicHash::Sha256);
}

class CliCycle : public ::testing::Test {
protected:
    TCliRunner cli;
    QString file;

    void SetUp() override {
        file = cli.Run({"new", "Acme"}).Out.trimmed();
        ASSERT_TRUE(QFile::exists(file));
        QFile csv(cli.Path("staff.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("FirstName,LastName,Address,City,State,ZipCode,EmployeeNum,WorkState,"
                  "PhoneNumber,Gender,SocSecNum,Department,Position,Frequency,Single,Married,"
                  "RegularRate,OverTimeRate,StdRegTime\n"
                  "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,Kitchen,"
                  "Cook,1,1,0,20,30,40\n"
                  "Bo,Diaz,2 Elm St,Newark,NJ,07102,2,NJ,973-555-0002,M,219-09-9992,Kitchen,"
                  "Cook,2,0,1,25,37.5,40\n");
        csv.close();
        auto imported = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
        ASSERT_EQ(imported.Code, 0) << imported.Err.toStdString();
    }

    QJsonObject Status() {
        auto r = cli.Run({"status", file, "--json"});
        EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
        return Object(r.Out);
    }
};

TEST_F(CliCycle, PeriodRunCancelFollowTheCycle) {
    QJsonObject s = Status();
    EXPECT_EQ(s["state"].toString(), "ready");
    EXPECT_EQ(Enabled(s), (QStringList{"express", "pay-period"}));
    EXPECT_EQ(s["employees"].toObject()["rated"].toInt(), 2);

    auto early = cli.Run({"run", file});
    EXPECT_EQ(early.Code, 1);
    EXPECT_TRUE(early.Err.contains("Automatic is not available: no pay period is set up."))
        << early.Err.toStdString();

    // A period that fails validation: the message, nothing stored.
    const QByteArray before = Digest(file);
    auto bad = cli.Run(
        {"period", file, "--from", "01/06/2025", "--to", "01/06/2025", "--pay-date", "01/10/2025"});
    EXPECT_EQ(bad.Code, 1);
    EXPECT_TRUE(bad.Err.contains("PayDateTo: The ending pay period date is invalid."))
        << bad.Err.toStdString();
    auto outside = cli.Run(
        {"period", file, "--from", "12/22/2025", "--to", "12/28/2025", "--pay-date", "01/02/2026"});
    EXPECT_EQ(outside.Code, 1);
    EXPECT_TRUE(outside.Err.contains("The pay date must be within calendar year 2025"));
    EXPECT_EQ(Digest(file), before);
    EXPECT_EQ(cli.Run({"period", file, "--from", "01/06/2025", "--to", "01/12/2025", "--pay-date",
                       "01/17/2025", "--frequency", "fortnightly"})
                  .Code,
              2);
    EXPECT_EQ(cli.Run({"period", file, "--from", "01/06/2025", "--to", "01/12/2025", "--pay-date",
                       "01/17/2025", "--start-check", "12ab"})
                  .Code,
              2);

    auto period =
        cli.Run({"period", file, "--from", "01/06/2025", "--to", "01/12/2025", "--pay-date",
                 "01/17/2025", "--start-check", "1001", "--frequency", "weekly", "--json"});
    ASSERT_EQ(period.Code, 0) << period.Err.toStdString();
    s = Object(period.Out);
    EXPECT_EQ(s["state"].toString(), "period-set-up");
    EXPECT_EQ(s["payDate"].toString(), "01/17/2025");
    EXPECT_EQ(s["startChkNum"].toInt(), 1001);
    EXPECT_EQ(s["frequency"].toString(), "weekly");
    EXPECT_TRUE(Enabled(s).contains("automatic"));

    // Only the weekly employee is paid, with the first check number.
    auto run = cli.Run({"run", file, "--json"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    s = Object(run.Out);
    EXPECT_EQ(s["run"].toObject()["eligible"].toInt(), 1);
    EXPECT_EQ(s["run"].toObject()["processed"].toInt(), 1);
    EXPECT_EQ(s["state"].toString(), "computed");
    EXPECT_EQ(s["lastChkNum"].toInt(), 1001);
    EXPECT_FALSE(s["payrollPosted"].toBool());
    EXPECT_EQ(Enabled(s),
              (QStringList{"automatic", "cancel", "manual-entry", "reports", "checks", "posting"}));

    auto again = cli.Run(
        {"period", file, "--from", "01/13/2025", "--to", "01/19/2025", "--pay-date", "01/24/2025"});
    EXPECT_EQ(again.Code, 1);
    EXPECT_TRUE(again.Err.contains("Pay Period is not available: a computed payroll waits to "
                                   "be posted or cancelled."))
        << again.Err.toStdString();

    // Cancel needs a confirmation; without it nothing changes.
    const QByteArray computed = Digest(file);
    auto asked = cli.Run({"cancel", file});
    EXPECT_EQ(asked.Code, 1);
    EXPECT_TRUE(asked.Err.contains("Cancel processed payroll?"));
    EXPECT_EQ(Digest(file), computed);

    auto cancelled = cli.Run({"cancel", file, "--yes", "--json"});
    ASSERT_EQ(cancelled.Code, 0) << cancelled.Err.toStdString();
    s = Object(cancelled.Out);
    EXPECT_EQ(s["state"].toString(), "ready");
    EXPECT_EQ(s["payDate"].toString(), "  /  /    ");
    EXPECT_EQ(s["startChkNum"].toInt(), 1001);
    EXPECT_EQ(s["lastChkNum"].toInt(), 0);
    EXPECT_EQ(s["employees"].toObject()["processed"].toInt(), 0);

    auto text = cli.Run({"status", file});
    EXPECT_TRUE(text.Out.contains("State: ready")) << text.Out.toStdString();
    EXPECT_TRUE(text.Out.contains("Enabled: express pay-period"));
}

TEST_F(CliCycle, ClosingsAfterAPostingAndTheNewMonthQuestion) {
    ASSERT_EQ(cli.Run({"period", file, "--from", "03/24/2025", "--to", "03/30/2025", "--pay-date",
                       "03/31/2025"})
                  .Code,
              0);
    ASSERT_EQ(cli.Run({"run", file}).Code, 0);
    auto posted = cli.Run({"post", file, "--yes"});
    ASSERT_EQ(posted.Code, 0) << posted.Err.toStdString();
    QJsonObject s = Status();
    EXPECT_EQ(s["state"].toString(), "ready");
    EXPECT_TRUE(Enabled(s).contains("close-month"));
    EXPECT_TRUE(Enabled(s).contains("close-quarter"));

    // April starts a new month and quarter: unanswered, the question refuses.
    const QByteArray march = Digest(file);
    auto april = cli.Run(
        {"period", file, "--from", "04/07/2025", "--to", "04/13/2025", "--pay-date", "04/18/2025"});
    EXPECT_EQ(april.Code, 1);
    // The period command asks the month's question; declined, nothing more is asked.
    QString question = NewMonthQuestion;
    EXPECT_TRUE(april.Err.contains(question.replace(u'~', u'\n'))) << april.Err.toStdString();
    EXPECT_TRUE(april.Err.contains("The pay date you have entered starts a new month\nand there"))
        << april.Err.toStdString();
    EXPECT_FALSE(april.Err.contains("starts a new quarter"));
    EXPECT_EQ(Digest(file), march);

    auto month = cli.Run({"close-month", file});
    EXPECT_EQ(month.Code, 1);
    EXPECT_EQ(Digest(file), march);
    month = cli.Run({"close-month", file, "--yes", "--json"});
    ASSERT_EQ(month.Code, 0) << month.Err.toStdString();
    s = Object(month.Out);
    EXPECT_EQ(s["employees"].toObject()["monthToDate"].toInt(), 0);
    EXPECT_GT(s["employees"].toObject()["quarterToDate"].toInt(), 0);
    EXPECT_FALSE(Enabled(s).contains("close-month"));
    auto again = cli.Run({"close-month", file, "--yes"});
    EXPECT_EQ(again.Code, 1);
    EXPECT_TRUE(
        again.Err.contains("Close Month is not available: no employee has month-to-date totals."));

    auto quarter = cli.Run({"close-quarter", file, "--yes", "--json"});
    ASSERT_EQ(quarter.Code, 0) << quarter.Err.toStdString();
    s = Object(quarter.Out);
    EXPECT_EQ(s["employees"].toObject()["quarterToDate"].toInt(), 0);
    EXPECT_GT(s["employees"].toObject()["yearToDate"].toInt(), 0);
    EXPECT_EQ(s["currentQuarter"].toInt(), 0);
    const QString quarterly = cli.DataFolder() + "Quarterly_Data/";
    EXPECT_TRUE(QFile::exists(quarterly + "Acme_1Q.P25"));
    EXPECT_TRUE(QFile::exists(quarterly + "Acme_1Q.C25"));

    // The quarterly copy serves reports only: no new pay period there.
    auto copy = cli.Run({"period", quarterly + "Acme_1Q.P25", "--from", "04/07/2025", "--to",
                         "04/13/2025", "--pay-date", "04/18/2025"});
    EXPECT_EQ(copy.Code, 1);
    EXPECT_TRUE(copy.Err.contains(
        "Pay Period is not available: the file lies in the quarterly data folder."))
        << copy.Err.toStdString();
    auto copyStatus = cli.Run({"status", quarterly + "Acme_1Q.P25", "--json"});
    ASSERT_EQ(copyStatus.Code, 0);
    EXPECT_EQ(Enabled(Object(copyStatus.Out)), (QStringList{"tax-liabilities", "prior-periods"}));
    // The closed quarter's report comes from its copy, not from the emptied totals.
    const QString pdf = cli.Path("state-1q.pdf");
    auto emptied =
        cli.Run({"report", "state", file, "--state", "NJ", "--quarter", "1", "--pdf", pdf});
    EXPECT_EQ(emptied.Code, 1);
    EXPECT_TRUE(emptied.Err.contains("No pay period has been posted since the last quarter was "
                                     "closed."))
        << emptied.Err.toStdString();
    auto fromCopy = cli.Run({"report", "state", quarterly + "Acme_1Q.P25", "--state", "NJ",
                             "--quarter", "1", "--pdf", pdf});
    EXPECT_EQ(fromCopy.Code, 0) << fromCopy.Err.toStdString();

    // With both closed, April is set up without a question.
    auto next = cli.Run(
        {"period", file, "--from", "04/07/2025", "--to", "04/13/2025", "--pay-date", "04/18/2025"});
    EXPECT_EQ(next.Code, 0) << next.Err.toStdString();
    EXPECT_FALSE(next.Err.contains("starts a new"));
}

TEST_F(CliCycle, ABrowseOnlyFileIsRefusedAndUnchanged) {
    ASSERT_EQ(cli.Run({"period", file, "--from", "01/06/2025", "--to", "01/12/2025", "--pay-date",
                       "01/17/2025"})
                  .Code,
              0);
    const QByteArray before = Digest(file);
    // Another program holds the file set.
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    TDataModule holder;
    holder.SetTableFiles(cli.Program() + "/SALVORA.ST", cli.Program() + "/SALVORA.CIT");
    ASSERT_TRUE(holder.OpenClientFile(file));
    for (const QStringList& args :
         {QStringList{"period", file, "--from", "01/13/2025", "--to", "01/19/2025", "--pay-date",
                      "01/24/2025", "--yes"},
          QStringList{"run", file, "--yes"}, QStringList{"cancel", file, "--yes"},
          QStringList{"close-month", file, "--yes"}, QStringList{"close-quarter", file, "--yes"}}) {
        auto r = cli.Run(args);
        EXPECT_EQ(r.Code, 1) << args.first().toStdString();
        EXPECT_TRUE(r.Err.contains("Function is not executable in browse mode."))
            << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(file + " is already in use!\n\nThe file has been opened in "
                                          "browse only mode."))
            << r.Err.toStdString();
    }
    EXPECT_EQ(cli.Run({"status", file}).Code, 0);
    holder.CloseClientFile();
    EXPECT_EQ(Digest(file), before);
}

TEST_F(CliCycle, SimulateYearPlaysTheYearOnACopy) {
    const QByteArray before = Digest(file);
    auto year = cli.Run({"simulate-year", file, "--frequency", "biweekly", "--json"});
    ASSERT_EQ(year.Code, 0) << year.Err.toStdString();
    const QJsonObject r = Object(year.Out);
    // 26 Fridays from 01/03; only Bo is paid biweekly.
    EXPECT_EQ(r["periods"].toInt(), 26);
    EXPECT_EQ(r["paid"].toInt(), 26);
    EXPECT_EQ(r["monthsClosed"].toInt(), 12);
    EXPECT_EQ(r["quartersClosed"].toInt(), 4);
    EXPECT_GT(r["bytesWritten"].toDouble(), 0);
    EXPECT_EQ(Digest(file), before);
    EXPECT_EQ(Status()["state"].toString(), "ready");

    auto bad = cli.Run({"simulate-year", file, "--frequency", "all"});
    EXPECT_EQ(bad.Code, 2);
    EXPECT_TRUE(bad.Err.contains("--frequency is one of weekly, biweekly, semimonthly, monthly"));
}

} // namespace
