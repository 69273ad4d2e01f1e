#include "CliTestSupport.h"

#include "core/forms/ReturnSums.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonArray Items(const TCliRunner::TResult& r) {
    return QJsonDocument::fromJson(r.Out.toUtf8()).object()["items"].toArray();
}

// "due what state" of the deposits and Forms 941 in a listing.
QStringList Federal(const QJsonArray& items) {
    QStringList lines;
    for (const QJsonValue& v : items) {
        const QJsonObject i = v.toObject();
        const QString what = i["what"].toString();
        if (i["kind"] != "deposit" && !what.startsWith("Form 941")) continue;
        lines << i["due"].toString() + ' ' + what + (i["overdue"].toBool() ? " overdue" : "");
    }
    return lines;
}

struct TAsOfCase {
    const char* AsOf;
    QStringList Federal;
};

} // namespace

// The sample client's weekly employees paid every Friday of 2025, each month
// and quarter closed as it ends: a monthly depositor's deposits fall on the
// 15th of the next month (moved past weekends and holidays), a closed
// quarter's Form 941 looks done and settles its past deposits, and what is
// past due without a record says so.
TEST(CliDue, ASimulatedYearDayByDay) {
    TCliRunner cli;
    ASSERT_EQ(cli.Run({"federal", "show"}).Code, 0); // installs the sample client
    const QString kept = cli.Path("year");
    auto year = cli.Run({"simulate-year", cli.DataFolder() + "Tovik PAYROLL.P25", "--frequency",
                         "weekly", "--keep", kept});
    ASSERT_EQ(year.Code, 0) << year.Err.toStdString();
    const QString client = kept + "/Tovik PAYROLL.P25";

    const QString dep = "Federal tax deposit, ";
    const std::vector<TAsOfCase> cases = {
        {"01/02/2025", {}},
        {"01/03/2025",
         {"02/18/2025 " + dep + "pay date 01/03/2025", "04/30/2025 Form 941, 1st quarter"}},
        {"02/18/2025",
         {"02/18/2025 " + dep + "pay dates 01/03/2025-01/31/2025",
          "03/17/2025 " + dep + "pay dates 02/07/2025-02/14/2025",
          "04/30/2025 Form 941, 1st quarter"}},
        {"02/19/2025",
         {"02/18/2025 " + dep + "pay dates 01/03/2025-01/31/2025 overdue",
          "03/17/2025 " + dep + "pay dates 02/07/2025-02/14/2025",
          "04/30/2025 Form 941, 1st quarter"}},
        {"04/10/2025",
         {"04/15/2025 " + dep + "pay dates 03/07/2025-03/28/2025",
          "05/15/2025 " + dep + "pay date 04/04/2025", "07/31/2025 Form 941, 2nd quarter"}},
        {"05/16/2025",
         {"05/15/2025 " + dep + "pay dates 04/04/2025-04/25/2025 overdue",
          "06/16/2025 " + dep + "pay dates 05/02/2025-05/16/2025",
          "07/31/2025 Form 941, 2nd quarter"}},
        {"07/05/2025",
         {"07/15/2025 " + dep + "pay dates 06/06/2025-06/27/2025",
          "08/15/2025 " + dep + "pay date 07/04/2025", "10/31/2025 Form 941, 3rd quarter"}},
        {"10/16/2025",
         {"11/17/2025 " + dep + "pay dates 10/03/2025-10/10/2025",
          "02/02/2026 Form 941, 4th quarter"}},
        {"12/15/2025",
         {"11/17/2025 " + dep + "pay dates 10/03/2025-10/31/2025 overdue",
          "12/15/2025 " + dep + "pay dates 11/07/2025-11/28/2025",
          "01/15/2026 " + dep + "pay dates 12/05/2025-12/12/2025",
          "02/02/2026 Form 941, 4th quarter"}},
        {"01/16/2026", {}},
    };
    for (const TAsOfCase& c : cases) {
        SCOPED_TRACE(c.AsOf);
        auto r = cli.Run({"due", client, "--as-of", c.AsOf, "--json"});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_EQ(Federal(Items(r)).join('\n').toStdString(), c.Federal.join('\n').toStdString());
    }

    // Early in 2026 the annual returns, moved off January 31 (a Saturday) and
    // February 15 (a Sunday before Washington's Birthday), are past due or
    // next; nothing records their filing.
    auto r = cli.Run({"due", client, "--as-of", "02/03/2026"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(
        r.Out.startsWith("02/02/2026\tTovik PAYROLL\tForm 940\t\tpast due, not known whether "
                         "done\t\n"))
        << r.Out.toStdString();
    EXPECT_TRUE(r.Out.contains("02/17/2026\tTovik PAYROLL\tNJ-W-3 with the W-2s\t\tdue\t\n"));
    EXPECT_FALSE(r.Out.contains("Form 941"));

    // A deposit is the month's posted liabilities.
    TCents january = 0;
    {
        TDataModule dm;
        dm.SetTableFiles(cli.Program() + "/SALVORA.ST", cli.Program() + "/SALVORA.CIT");
        ASSERT_TRUE(dm.OpenClientFile(client));
        ForEachEmployee(static_cast<const TDataModule&>(dm), [&](const TEmployeeRec& e) {
            for (int p = 1; p <= 5; ++p)
                january += PeriodLiability(e, p);
        });
        dm.CloseClientFile();
    }
    const QJsonObject first =
        Items(cli.Run({"due", client, "--as-of", "02/01/2025", "--json"}))[0].toObject();
    EXPECT_EQ(first["what"], dep + "pay dates 01/03/2025-01/31/2025");
    EXPECT_GT(january, 0);
    EXPECT_DOUBLE_EQ(first["amount"].toDouble(), ToDollars(january));
}

// --all lists every client of the data folder, one listing sorted by date;
// a command line without a client is refused.
TEST(CliDue, EveryClientOfTheDataFolder) {
    TCliRunner cli;
    ASSERT_EQ(cli.Run({"federal", "show"}).Code, 0);
    const QString kept = cli.Path("year");
    ASSERT_EQ(cli.Run({"simulate-year", cli.DataFolder() + "Tovik PAYROLL.P25", "--frequency",
                       "monthly", "--keep", kept})
                  .Code,
              0);
    for (const char* ext : {".P25", ".C25"})
        ASSERT_TRUE(QFile::copy(kept + "/Tovik PAYROLL" + ext, cli.DataFolder() + "Acme" + ext));

    auto r = cli.Run({"due", "--all", "--as-of", "03/01/2025", "--json"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QJsonArray items = Items(r);
    QStringList files, dues;
    for (const QJsonValue& v : items) {
        files << QFileInfo(v["file"].toString()).fileName();
        dues << v["due"].toString();
    }
    EXPECT_TRUE(files.contains("Acme.P25"));
    QStringList sorted = dues;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QDate::fromString(a, "MM/dd/yyyy") < QDate::fromString(b, "MM/dd/yyyy");
    });
    EXPECT_EQ(dues, sorted);

    EXPECT_EQ(cli.Run({"due"}).Code, 2);
    EXPECT_EQ(cli.Run({"due", "--all", "--as-of", "13/01/2025"}).Code, 2);
}
