#include "CliTestSupport.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QJsonObject Amounts(const TCliRunner::TResult& r) {
    EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
    return QJsonDocument::fromJson(r.Out.toUtf8()).object()["amounts"].toObject();
}

TEST(CliWithholding, AWeeklyNewJerseyPaycheckFromOptions) {
    TCliRunner cli;
    const QJsonObject a = Amounts(
        cli.Run({"withholding", "--frequency", "weekly", "--status", "single", "--wages", "1000",
                 "--w4-2020", "--state", "NJ", "--state-allowances", "1", "--json"}));
    // 52,000 - 8,600 = 43,400: 1,192.50 + 12 % of 25,075 = 4,201.50 / 52 = 80.80
    EXPECT_EQ(a["FederalTax"].toDouble(), 81);
    EXPECT_DOUBLE_EQ(a["FICATax"].toDouble(), 62.00);
    EXPECT_DOUBLE_EQ(a["MedicareTax"].toDouble(), 14.50);
    // 51,000: 795 + 6.1 % of 11,000 = 1,466 / 52 = 28.19
    EXPECT_DOUBLE_EQ(a["StateTax"].toDouble(), 28.2);
    EXPECT_DOUBLE_EQ(a["UnempTax"].toDouble(), 4.25);
    EXPECT_DOUBLE_EQ(a["DisbTax"].toDouble(), 5.60);
    EXPECT_DOUBLE_EQ(a["FUTALib"].toDouble(), 6.00);
    EXPECT_DOUBLE_EQ(a["NetPay"].toDouble(), 804.45);
    EXPECT_FALSE(a.contains("HoursPaid"));
}

TEST(CliWithholding, MultipleJobsTakeTheCheckboxSchedule) {
    TCliRunner cli;
    // 151,253.70 a year on Publication 15-T (2025)'s Step 2 checkbox schedule,
    // single: 28,615.50 + 35 % of (151,253.70 - 132,763) = 35,087.25 / 26
    const auto r = cli.Run({"withholding", "--frequency", "biweekly", "--status", "single",
                            "--wages", "5817.45", "--w4-2020", "--step2c"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains(QRegularExpression("FederalTax +1350.00\n"))) << r.Out.toStdString();
}

TEST(CliWithholding, QtsOwnNoticesStayOffStandardError) {
    TCliRunner cli;
    QTemporaryDir dir;
    QFile notAFolder(dir.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // A service user has no runtime folder, or one Qt will not use.
    for (const QString& runtime :
         {QString(), notAFolder.fileName(), dir.filePath("missing"), QStringLiteral("/")}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty()) env.insert("XDG_RUNTIME_DIR", runtime);
        const auto ok = cli.Run({"withholding", "--wages", "1000", "--json"}, {}, env);
        EXPECT_EQ(ok.Code, 0) << runtime.toStdString();
        EXPECT_EQ(ok.Err, QString()) << runtime.toStdString();
        EXPECT_FALSE(Amounts(ok).isEmpty()) << runtime.toStdString();
        // The program's own messages still go to standard error.
        const auto bad = cli.Run({"withholding", "--state", "ZZ"}, {}, env);
        EXPECT_EQ(bad.Code, 1);
        EXPECT_EQ(bad.Err, QStringLiteral("\"ZZ\" is not a state code.\n"))
            << runtime.toStdString();
    }
}

TEST(CliWithholding, EachShippedStateGivesItsPublishedWithholding) {
    struct {
        const char* state;
        const char* frequency;
        const char* status;
        const char* allowances;
        const char* wages;
        const char* item;
        double expected;
    } cases[] = {
        {"PA", "weekly", "single", "0", "1000", "StateTax", 30.7},
        {"IL", "weekly", "single", "1", "1000", "StateTax", 46.8},
        {"MI", "monthly", "single", "1", "3912", "StateTax", 145.7},
        {"IN", "weekly", "single", "1", "800", "StateTax", 23.4},
        {"KY", "monthly", "single", "0", "4000", "StateTax", 149.1},
        {"NC", "biweekly", "married", "2", "3000", "StateTax", 98},
        {"VA", "weekly", "single", "1", "1000", "StateTax", 41.8},
        {"TX", "weekly", "single", "0", "1000", "StateTax", 0},
        {"AK", "weekly", "single", "0", "1000", "UnempTax", 5.00},
        {"WA", "weekly", "single", "0", "1000", "DisbTax", 6.58},
    };
    TCliRunner cli;
    for (const auto& c : cases) {
        const QJsonObject a = Amounts(
            cli.Run({"withholding", "--frequency", c.frequency, "--status", c.status, "--wages",
                     c.wages, "--state", c.state, "--state-allowances", c.allowances, "--json"}));
        EXPECT_DOUBLE_EQ(a[c.item].toDouble(), c.expected) << c.state;
    }
}

TEST(CliWithholding, YearToDateInputsAndTextOutput) {
    TCliRunner cli;
    // 600 left below 176,100: 37.20; Medicare: 500 above 200,000 at 0.9 % = 4.50 more.
    const auto r = cli.Run({"withholding", "--frequency", "biweekly", "--status", "married",
                            "--rate", "25", "--hours", "40", "--ytd-fica-wages", "175500",
                            "--ytd-fica-tax", "10881", "--ytd-MedEarnings", "199500"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains(QRegularExpression("FICAEarnings +600.00\n")));
    EXPECT_TRUE(r.Out.contains(QRegularExpression("FICATax +37.20\n")));
    EXPECT_TRUE(r.Out.contains(QRegularExpression("MedSurchargeTax +4.50\n")));
    EXPECT_TRUE(r.Out.contains(QRegularExpression("MedicareTax +19.00\n")));
}

// The rate ranges guard stored rates: the wages of the period are none, nor
// is an overtime rate derived when no overtime is worked.
TEST(CliWithholding, WagesOfAnyAmount) {
    const struct {
        const char* wages;
        double federal, fica, medicare;
    } cases[] = {
        // 108,000 - 8,600 = 99,400: 5,578.50 + 22 % of 44,525 = 15,374 / 12 = 1,281.17
        {"9000", 1281, 558.00, 130.50},
        // 144,000 - 8,600 = 135,400: 17,651 + 24 % of 25,650 = 23,807 / 12 = 1,983.92
        {"12000", 1984, 744.00, 174.00},
    };
    TCliRunner cli;
    for (const auto& c : cases) {
        const QJsonObject a = Amounts(cli.Run(
            {"withholding", "--frequency", "monthly", "--wages", c.wages, "--w4-2020", "--json"}));
        EXPECT_EQ(a["GrossWages"].toDouble(), QString(c.wages).toDouble()) << c.wages;
        EXPECT_EQ(a["FederalTax"].toDouble(), c.federal) << c.wages;
        EXPECT_DOUBLE_EQ(a["FICATax"].toDouble(), c.fica) << c.wages;
        EXPECT_DOUBLE_EQ(a["MedicareTax"].toDouble(), c.medicare) << c.wages;
    }
    // An hourly rate whose overtime rate would be out of range, without overtime.
    EXPECT_DOUBLE_EQ(
        Amounts(cli.Run({"withholding", "--rate", "8000", "--hours", "1", "--json"}))["GrossWages"]
            .toDouble(),
        8000);
    // Rates given are still checked, a derived one too once overtime is worked.
    const QStringList refused[] = {
        {"--rate", "10000", "--hours", "1"},
        {"--wages", "500", "--overtime-rate", "10000"},
        {"--rate", "8000", "--hours", "1", "--overtime-hours", "1"},
    };
    for (const QStringList& options : refused) {
        const auto r = cli.Run(QStringList{"withholding"} + options);
        EXPECT_EQ(r.Code, 1) << options.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains("must be from 0 to 9999.999999")) << r.Err.toStdString();
    }
}

TEST(CliWithholding, WrongOptionsAreUsageErrors) {
    TCliRunner cli;
    EXPECT_EQ(cli.Run({"withholding", "--frequency", "daily"}).Code, 2);
    for (const char* wages : {"lots", "-100", "nan", "inf", "-inf", "1e308", "1000000000"})
        EXPECT_EQ(cli.Run({"withholding", "--wages", wages}).Code, 2) << wages;
    EXPECT_TRUE(cli.Run({"withholding", "--wages", "1e308"}).Err.contains("--wages needs"));
    EXPECT_EQ(cli.Run({"withholding", "--wages", "999999999.99", "--frequency", "monthly"}).Code,
              0);
    EXPECT_EQ(cli.Run({"withholding", "--hours", "1e400"}).Code, 2);
    for (const char* date : {"02/30/1990", "13/01/1990", "1990-01-01", "someday"}) {
        auto birth = cli.Run({"withholding", "--wages", "500", "--birth-date", date});
        EXPECT_EQ(birth.Code, 2) << date;
        EXPECT_TRUE(birth.Err.contains("--birth-date needs a date")) << birth.Err.toStdString();
    }
    EXPECT_EQ(cli.Run({"withholding", "--allowances", "-1"}).Code, 2);
    auto percent = cli.Run({"withholding", "--wages", "500", "--401k", "150"});
    EXPECT_EQ(percent.Code, 1);
    EXPECT_TRUE(percent.Err.contains("401(k) deferral percent must be from 0 to 100"))
        << percent.Err.toStdString();
    EXPECT_EQ(cli.Run({"withholding", "--employee", "1"}).Code, 2);
    EXPECT_EQ(cli.Run({"withholding", "--state", "ZZ"}).Code, 1);
}

// Nothing is computed from a missing or blank table; only the maintainer
// mode makes one.
TEST(CliWithholding, MissingOrBlankTablesAreErrors) {
    const struct {
        const char* File;
        QByteArray Bytes; // empty: removed
        const char* Message;
    } cases[] = {
        {"SALVORA.FTT", {}, "The federal tax table"},
        {"SALVORA.FTT", QByteArray(760, '\0'), "field ExemptionVal"},
        {"SALVORA.FTT", QByteArray(760, '\xff'), "field SWagesOver[1]"},
        {"SALVORA.ST", {}, "the file is missing"},
        {"SALVORA.ST", QByteArray(920 * 53, '\0'), "is damaged"},
        {"SALVORA.CIT", {}, "the file is missing"},
    };
    for (const auto& c : cases) {
        TCliRunner cli;
        const QString path = cli.Program() + "/" + c.File;
        QFile::remove(path);
        if (!c.Bytes.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Bytes);
        }
        auto r = cli.Run({"withholding", "--wages", "500"});
        EXPECT_EQ(r.Code, 1) << c.File;
        EXPECT_TRUE(r.Err.contains(c.Message)) << c.File << ": " << r.Err.toStdString();
        EXPECT_TRUE(r.Out.isEmpty()) << c.File;
        EXPECT_EQ(QFile::exists(path), !c.Bytes.isEmpty()) << c.File << ": no table is created";
    }
}

TEST(CliWithholding, AnEmployeeOfAClientIsComputedAndNothingStored) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme Tools"}).Out.trimmed();
    QFile csv(cli.Path("staff.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("FirstName,LastName,Address,City,State,ZipCode,EmployeeNum,WorkState,PhoneNumber,"
              "Gender,SocSecNum,Department,Position,Frequency,Single,Married,RegularRate,"
              "OverTimeRate,StdRegTime\n"
              "Ana,Reyes,1 Oak St,Austin,TX,78701,1,TX,512-555-0001,F,219-09-9991,Kitchen,"
              "Cook,1,1,0,16,24,40\n");
    csv.close();
    ASSERT_EQ(cli.Run({"employees", "import", file, cli.Path("staff.csv")}).Code, 0);
    auto digest = [&] {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    const QJsonObject a =
        Amounts(cli.Run({"withholding", "--file", file, "--employee", "1", "--json"}));
    // 40 standard hours at 16.00; 2019-style certificate without allowances:
    // 33,280: 1,192.50 + 12 % of 14,955 = 2,987.10 / 52 = 57.44
    EXPECT_DOUBLE_EQ(a["GrossWages"].toDouble(), 640);
    EXPECT_EQ(a["FederalTax"].toDouble(), 57);
    EXPECT_DOUBLE_EQ(a["FICATax"].toDouble(), 39.68);
    EXPECT_EQ(a["StateTax"].toDouble(), 0);
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(cli.Run({"withholding", "--file", file, "--employee", "9"}).Code, 1);
}

} // namespace
