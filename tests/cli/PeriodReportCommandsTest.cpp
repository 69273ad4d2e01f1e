#include "CliTestSupport.h"
#include "GoldenText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A copy of the sample client after three posted weekly pay periods and a
// fourth computed but not posted: every report has figures of every period
// kind. Built once; the reports only read it.
class PeriodReportCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Cli = std::make_unique<TCliRunner>();
        Cli->Run({"new", "Unused"}); // the first start installs the sample client
        const QString data = Cli->DataFolder();
        File = data + "Tovik Copy.P25";
        QFile::copy(data + "Tovik PAYROLL.P25", File);
        QFile::copy(data + "Tovik PAYROLL.C25", data + "Tovik Copy.C25");
        QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"),
                    Cli->Program() + "/TAXFORMS.RAV"); // the condensed layout's template
        const char* periods[][3] = {{"01/06/2025", "01/12/2025", "01/17/2025"},
                                    {"01/13/2025", "01/19/2025", "01/24/2025"},
                                    {"01/20/2025", "01/26/2025", "01/31/2025"},
                                    {"01/27/2025", "02/02/2025", "02/07/2025"}};
        for (int i = 0; i < 4; ++i) {
            if (i == 3) Step({"close-month", File, "--yes"}); // February starts afresh
            Step({"period", File, "--from", periods[i][0], "--to", periods[i][1], "--pay-date",
                  periods[i][2], "--frequency", "all"});
            Step({"run", File, "--yes"});
            // The second week's statements as printed before posting, to
            // compare with their reprint from the history.
            if (i == 1)
                Step({"report", "earnings", File, "--pdf", Cli->Path("before-posting-2.pdf")});
            if (i < 3) Step({"post", File, "--yes"});
        }
    }
    static void TearDownTestSuite() { Cli.reset(); }

    static void Step(const QStringList& args) {
        const auto r = Cli->Run(args);
        if (r.Code != 0) Problem += args.join(' ') + ": " + r.Err + "\n";
    }

    void SetUp() override {
        ASSERT_TRUE(Problem.isEmpty()) << "the client could not be prepared:\n"
                                       << Problem.toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is missing: scripts/setup installs poppler-utils";
    }

    static std::unique_ptr<TCliRunner> Cli;
    static QString File;
    static QString Problem;
};

std::unique_ptr<TCliRunner> PeriodReportCli::Cli;
QString PeriodReportCli::File;
QString PeriodReportCli::Problem;

TEST_F(PeriodReportCli, EveryReportMatchesItsReference) {
    const struct {
        const char* Golden;
        QStringList Args;
    } reports[] = {
        {"todate-ytd.txt", {"todate", "--period", "ytd"}},
        {"todate-qtd.txt", {"todate", "--period", "qtd", "--description", "First quarter to date"}},
        {"journal-current.txt", {"journal", "--period", "current"}},
        {"journal-qtd.txt", {"journal", "--period", "qtd"}},
        {"departmental-current.txt", {"departmental", "--period", "current"}},
        {"departmental-ytd.txt", {"departmental", "--period", "ytd"}},
        {"roster.txt", {"roster"}},
        {"state-nj.txt", {"state", "--state", "NJ", "--quarter", "1"}},
        {"labels.txt", {"labels"}},
    };
    for (const auto& r : reports) {
        const QString pdf = Cli->Path(QString::fromLatin1(r.Golden) + ".pdf");
        QStringList args{"report", r.Args.front(), File};
        args << r.Args.mid(1) << "--pdf" << pdf;
        if (r.Args.front() != "state" && r.Args.front() != "labels")
            args << "--date"
                 << "02/07/2025";
        const auto result = Cli->Run(args);
        ASSERT_EQ(result.Code, 0) << r.Golden << ": " << result.Err.toStdString();
        SCOPED_TRACE(r.Golden);
        ExpectGolden(PdfText(pdf), QStringLiteral("period-") + r.Golden);
    }
}

TEST_F(PeriodReportCli, UnpostedPayrollIsWarnedAbout) {
    const auto r = Cli->Run({"report", "todate", File, "--period", "ytd", "--date", "02/07/2025",
                             "--pdf", Cli->Path("warned.pdf")});
    EXPECT_EQ(r.Code, 0);
    EXPECT_TRUE(r.Err.contains("There is currently an un-posted payroll period."))
        << r.Err.toStdString();
    const auto journal = Cli->Run(
        {"report", "journal", File, "--period", "current", "--pdf", Cli->Path("current.pdf")});
    EXPECT_FALSE(journal.Err.contains("un-posted")) << "the current payroll has no warning";
}

TEST_F(PeriodReportCli, BadInputWritesNothing) {
    const QString out = Cli->Path("bad.pdf");
    const struct {
        QStringList Args;
        int Code;
        const char* Err;
    } cases[] = {
        {{"todate", "--period", "ytd", "--date", "02/30/2025"}, 1, "The report date is invalid"},
        {{"todate", "--period", "ytd", "--date", "2/7/25"}, 1, "The report date is invalid"},
        {{"roster", "--description", QString(66, u'x')}, 1, "longer than 65 characters"},
        {{"state", "--state", "CA", "--quarter", "1"}, 1, "No employee working in California"},
        {{"state", "--state", "ZZ"}, 2, "--state needs a state code"},
        {{"state", "--state", "NJ", "--quarter", "5"}, 2, "--quarter must be"},
        {{"state", "--state", "NJ", "--quarter", "2"},
         1,
         "The quarter-to-date totals are those of quarter 1, not 2."},
        {{"todate", "--period", "current"}, 2, "--period must be mtd, qtd or ytd"},
        {{"journal"}, 2, "--period must be current"},
    };
    for (const auto& c : cases) {
        QStringList args{"report", c.Args.front(), File};
        args << c.Args.mid(1) << "--pdf" << out;
        const auto r = Cli->Run(args);
        EXPECT_EQ(r.Code, c.Code) << args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains(c.Err)) << r.Err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << args.join(' ').toStdString();
    }
}

TEST_F(PeriodReportCli, PostedPeriodsGiveTheRegisterAndTheTaxLiabilities) {
    const QString pdf = Cli->Path("register.pdf");
    const auto reg = Cli->Run({"report", "register", File, "--from", "2", "--pdf", pdf});
    ASSERT_EQ(reg.Code, 0) << reg.Err.toStdString();
    ExpectGolden(PdfText(pdf), QStringLiteral("period-register.txt"));
    const struct {
        const char* Golden;
        QStringList Args;
    } custom[] = {
        {"period-custom.txt", {"--from", "2", "--to", "3"}},
        {"period-custom-journal.txt", {"--journal", "--name", "January Weeks"}},
    };
    for (const auto& c : custom) {
        const QString out = Cli->Path(QString::fromLatin1(c.Golden) + ".pdf");
        QStringList args{"report", "custom", File};
        args << c.Args << "--pdf" << out;
        const auto r = Cli->Run(args);
        ASSERT_EQ(r.Code, 0) << c.Golden << ": " << r.Err.toStdString();
        ExpectGolden(PdfText(out), QString::fromLatin1(c.Golden));
    }

    // The three posted weeks are the whole year to date: the liabilities of
    // periods 1 to 3 are the employees' and employer's year-to-date taxes
    // that the detailed report's summary prints.
    const auto all = Cli->Run({"report", "liabilities", File});
    ASSERT_EQ(all.Code, 0) << all.Err.toStdString();
    ExpectGolden(all.Out, QStringLiteral("period-liabilities.txt"));
    // The same totals as JSON, for the range given.
    const auto json = Cli->Run({"report", "liabilities", File, "--from", "2", "--json"});
    ASSERT_EQ(json.Code, 0) << json.Err.toStdString();
    const QJsonObject totals = QJsonDocument::fromJson(json.Out.toUtf8()).object();
    EXPECT_EQ(totals["from"].toInt(), 2);
    EXPECT_EQ(totals["to"].toInt(), 3);
    const auto text = Cli->Run({"report", "liabilities", File, "--from", "2"}).Out;
    for (const char* key :
         {"socialSecurity", "medicare", "taxWithholding", "total941", "form940", "stateWithholding",
          "stateUnemployment", "stateDisability", "totalState"}) {
        ASSERT_TRUE(totals[key].isDouble()) << key;
        const QString amount = QLocale(QLocale::English).toString(totals[key].toDouble(), 'f', 2);
        EXPECT_TRUE(
            text.contains(QRegularExpression(" " + QRegularExpression::escape(amount) + "\n")))
            << key << " " << amount.toStdString() << " in\n"
            << text.toStdString();
    }

    const QString out = Cli->Path("refused.pdf");
    const struct {
        QStringList Args;
        const char* Err;
    } refused[] = {
        {{"--from", "3", "--to", "2"}, "The pay date from cannot be"},
        {{"--to", "4"}, "The pay periods posted are 1 to 3."},
    };
    for (const auto& r : refused) {
        QStringList args{"report", "register", File};
        args << r.Args << "--pdf" << out;
        const auto result = Cli->Run(args);
        EXPECT_EQ(result.Code, 1);
        EXPECT_TRUE(result.Err.contains(r.Err)) << result.Err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    for (const char* report : {"register", "liabilities", "custom"})
        for (const char* bad : {"0", "-1"}) {
            const auto result =
                Cli->Run({"report", report, File, "--from", bad, "--to", "2", "--pdf", out});
            EXPECT_EQ(result.Code, 2) << report << " --from " << bad;
            EXPECT_TRUE(result.Err.contains("--from needs a pay period number from 1"))
                << result.Err.toStdString();
            EXPECT_FALSE(QFile::exists(out));
        }
}

// The labels of a statement's status line and of the summary's count differ
// between the processed and the reprinted pay period, and so may a rate: the
// history keeps no rates, only the pay and the hours it is derived from.
QString WithoutLabelsAndRates(QString text) {
    static const QRegularExpression status(
        QStringLiteral("(Withholding Tax Status:|Marital Status:) +"));
    static const QRegularExpression count(QStringLiteral("Total employees processed +"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rate(
        QStringLiteral("[0-9,]+\\.[0-9]{6}(?= +[0-9,]+\\.[0-9]{6})"));
    return text.replace(status, QStringLiteral("STATUS "))
        .replace(count, QStringLiteral("COUNT "))
        .replace(rate, QStringLiteral("RATE"));
}

TEST_F(PeriodReportCli, PriorStatementsReprintWhatWasPrintedBeforePosting) {
    const QString before = PdfText(Cli->Path("before-posting-2.pdf"));
    ASSERT_FALSE(before.isEmpty());
    const QString pdf = Cli->Path("prior-2.pdf");
    const auto r = Cli->Run({"report", "prior", File, "--pay-date", "01/24/2025", "--pdf", pdf});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QString reprint = PdfText(pdf);
    EXPECT_TRUE(reprint.contains("Marital Status:"));
    EXPECT_TRUE(reprint.contains("Total employees processed"));
    // Printed while period 3 was not yet posted, its year to date is that of
    // pay periods 1 and 2, as the reprint's must be now that period 3 exists.
    EXPECT_EQ(WithoutLabelsAndRates(reprint).toStdString(),
              WithoutLabelsAndRates(before).toStdString());
}

TEST_F(PeriodReportCli, PriorAndIndividualReportsMatchTheirReferences) {
    const struct {
        const char* Golden;
        QStringList Args;
    } reports[] = {
        {"period-prior.txt", {"prior", "--pay-date", "01/17/2025"}},
        {"period-prior-condensed.txt", {"prior", "--pay-date", "01/31/2025", "--condensed"}},
        {"period-prior-journal.txt", {"prior", "--pay-date", "01/24/2025", "--journal"}},
        {"period-prior-journal.txt", {"prior", "--period", "2", "--journal"}},
        {"period-individual.txt", {"individual", "--employee", "101", "--to", "3"}},
        {"period-individual-journal.txt",
         {"individual", "--employee", "101", "--from", "2", "--journal"}},
    };
    for (const auto& c : reports) {
        const QString out = Cli->Path(QString::fromLatin1(c.Golden) + ".pdf");
        QStringList args{"report", c.Args.front(), File};
        args << c.Args.mid(1) << "--pdf" << out;
        const auto r = Cli->Run(args);
        ASSERT_EQ(r.Code, 0) << c.Golden << ": " << r.Err.toStdString();
        SCOPED_TRACE(c.Golden);
        ExpectGolden(PdfText(out), QString::fromLatin1(c.Golden));
    }
}

TEST_F(PeriodReportCli, PriorAndIndividualBadInputWritesNothing) {
    const QString out = Cli->Path("refused-prior.pdf");
    const struct {
        QStringList Args;
        int Code;
        const char* Err;
    } cases[] = {
        {{"prior", "--pay-date", "02/07/2025"},
         1,
         "No pay period with the pay date 02/07/2025 has been posted."},
        {{"prior"}, 2, "give --pay-date or --period"},
        {{"prior", "--pay-date", "01/24/2025", "--period", "2"}, 2, "give --pay-date or --period"},
        {{"prior", "--period", "4"}, 1, "The pay periods posted are 1 to 3."},
        {{"prior", "--pay-date", "1/24/2025"}, 2, "--pay-date needs a date MM/DD/YYYY"},
        {{"prior", "--pay-date", "01/17/2025", "--condensed", "--journal"}, 2, "not both"},
        {{"individual", "--employee", "999"}, 1, "There is no employee number 999."},
        {{"individual", "--employee", "one"}, 2, "--employee needs an employee number"},
        {{"individual", "--employee", "101", "--from", "3", "--to", "2", "--journal"},
         1,
         "The pay date from cannot be"},
        {{"individual", "--employee", "101", "--to", "4"}, 1, "The pay periods posted are 1 to 3."},
        {{"individual", "--employee", "101", "--from", "2"}, 2, "start at pay period 1"},
    };
    for (const auto& c : cases) {
        QStringList args{"report", c.Args.front(), File};
        args << c.Args.mid(1) << "--pdf" << out;
        const auto r = Cli->Run(args);
        EXPECT_EQ(r.Code, c.Code) << args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains(c.Err)) << r.Err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << args.join(' ').toStdString();
    }
}

} // namespace
