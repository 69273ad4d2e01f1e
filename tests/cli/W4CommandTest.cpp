#include "CliTestSupport.h"
#include "GoldenText.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The sample client, with the report project in the program folder.
struct TW4Fixture {
    TCliRunner Cli;
    QString File;

    TW4Fixture() {
        QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"),
                    Cli.Program() + "/TAXFORMS.RAV");
        Cli.Run({"new", "Unused"}); // the first start installs the sample client
        File = Cli.DataFolder() + "Tovik PAYROLL.P25";
    }
};

} // namespace

TEST(W4Command, PrintsTheEmployeesCertificate) {
    TW4Fixture f;
    const QString pdf = f.Cli.Path("w4.pdf");
    const auto r = f.Cli.Run({"w4", f.File, "--employee", "102", "--pdf", pdf, "--json"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains("\"pages\": 1")) << r.Out.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing: scripts/setup installs poppler-utils";
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"Employee's Withholding Certificate", "James", "Chen", "401-23-1002", "12 PARK AVENUE",
          "Montclair NJ 07042-1234", "4,000", "Tovik"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST(W4Command, RefusesWhatCannotBePrinted) {
    TW4Fixture f;
    const QString pdf = f.Cli.Path("none.pdf");
    const struct {
        QStringList Args;
        int Code;
        const char* Err;
    } cases[] = {
        {{"--employee", "999", "--pdf", pdf}, 1, "There is no employee number 999."},
        {{"--employee", "x", "--pdf", pdf}, 2, "--employee needs an employee number"},
        {{"--employee", "101"}, 2, "give at least one of --pdf"},
    };
    for (const auto& c : cases) {
        QStringList args{"w4", f.File};
        args << c.Args;
        const auto r = f.Cli.Run(args);
        EXPECT_EQ(r.Code, c.Code) << args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains(c.Err)) << r.Err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
