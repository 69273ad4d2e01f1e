#include "CliTestSupport.h"
#include "GoldenText.h"

#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QJsonObject Object(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// A client with three weekly employees and a first quarter of posted
// payrolls, run by the command line's own cycle: two pay dates in January,
// two on the same day in February, one in March.
class CliForms : public ::testing::Test {
protected:
    TCliRunner cli;
    QString file;

    void SetUp() override {
        for (const char* f : {"TAXFORMS.RAV", "FormApproval.txt"})
            QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/") + f,
                        cli.Program() + "/" + f);
        file = cli.Run({"new", "Acme"}).Out.trimmed();
        ASSERT_TRUE(QFile::exists(file));
        QFile csv(cli.Path("staff.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("FirstName,LastName,Address,City,State,ZipCode,EmployeeNum,WorkState,"
                  "PhoneNumber,Gender,SocSecNum,Department,Position,Frequency,Single,Married,"
                  "RegularRate,OverTimeRate,StdRegTime\n"
                  "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,Kitchen,"
                  "Cook,1,1,0,20.37,30.555,40\n"
                  "Bo,Diaz,2 Elm St,Newark,NJ,07102,2,NJ,973-555-0002,M,219-09-9992,Kitchen,"
                  "Cook,1,0,1,37.35,56.025,40\n"
                  "Cy,Park,3 Ash St,Newark,NJ,07102,3,NJ,973-555-0003,M,219-09-9993,Office,"
                  "Clerk,1,1,0,61.11,91.665,40\n");
        csv.close();
        ASSERT_EQ(cli.Run({"employees", "import", file, cli.Path("staff.csv")}).Code, 0);
        ASSERT_EQ(cli.Run({"company", "set", file, "FederalID=12-3456789", "Address=1 Main Street",
                           "City=Newark", "State=NJ", "ZipCode=07102", "SignerName=Pat Owner",
                           "SignerTitle=Owner", "PhoneNumber=973-555-0100", "FourCharID=ACME"})
                      .Code,
                  0);
        const char* periods[][3] = {{"01/04/2025", "01/10/2025", "01/10/2025"},
                                    {"01/11/2025", "01/17/2025", "01/17/2025"},
                                    {"02/08/2025", "02/14/2025", "02/14/2025"},
                                    {"02/08/2025", "02/14/2025", "02/14/2025"},
                                    {"03/08/2025", "03/14/2025", "03/14/2025"}};
        for (const auto& p : periods) {
            auto set = cli.Run({"period", file, "--from", p[0], "--to", p[1], "--pay-date", p[2],
                                "--frequency", "weekly", "--yes"});
            ASSERT_EQ(set.Code, 0) << set.Err.toStdString();
            auto run = cli.Run({"run", file, "--yes"});
            ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
            auto post = cli.Run({"post", file, "--yes"});
            ASSERT_EQ(post.Code, 0) << post.Err.toStdString();
        }
    }

    QJsonObject Form(const QStringList& extra, int code = 0) {
        QStringList args{"form"};
        args << extra << "--json";
        auto r = cli.Run(args);
        EXPECT_EQ(r.Code, code) << args.join(' ').toStdString() << "\n" << r.Err.toStdString();
        return Object(r.Out);
    }
};

// The quarter's totals summed here from the employees' records, each amount
// taken to the cent, without the forms' own sums.
struct TIndependent {
    double Wages = 0, Federal = 0, SocSec = 0, Medicare = 0;
    int Paid = 0;
};

TIndependent Summed(const QString& file, const QString& program) {
    TDataModule dm;
    dm.SetTableFiles(program + "/SALVORA.ST", program + "/SALVORA.CIT");
    TIndependent t;
    if (!dm.OpenClientFile(file)) return t;
    ForEachEmployee(static_cast<const TDataModule&>(dm), [&](const TEmployeeRec& e) {
        t.Wages += e.ToDate(tdFedEarnings, iQtd);
        t.Federal += e.ToDate(tdFederalTax, iQtd);
        t.SocSec += e.ToDate(tdFICATax, iQtd) + e.ToDate(tdFICALib, iQtd);
        t.Medicare += e.ToDate(tdMedicareTax, iQtd) + e.ToDate(tdMedicareLib, iQtd);
        t.Paid += e.ToDate(tdFedEarnings, iQtd) > 0;
    });
    dm.CloseClientFile();
    return t;
}

} // namespace

TEST_F(CliForms, TheReturnTiesToTheQuartersTotalsAndItsSchedule) {
    const TIndependent t = Summed(file, cli.Program());
    const QJsonObject r = Form({"941", file});
    const QJsonObject lines = r["lines"].toObject();
    EXPECT_TRUE(r["problems"].toArray().isEmpty());
    EXPECT_EQ(lines["1"].toInt(), t.Paid);
    EXPECT_DOUBLE_EQ(lines["2"].toDouble(), RoundDec(t.Wages, 2));
    EXPECT_DOUBLE_EQ(lines["3"].toDouble(), RoundDec(t.Federal, 2));
    EXPECT_DOUBLE_EQ(lines["5a2"].toDouble(), RoundDec(lines["5a1"].toDouble() * 0.124, 2));
    EXPECT_DOUBLE_EQ(lines["5c2"].toDouble(), RoundDec(lines["5c1"].toDouble() * 0.029, 2));
    EXPECT_DOUBLE_EQ(lines["12"].toDouble(), RoundDec(t.Federal + t.SocSec + t.Medicare, 2));
    EXPECT_DOUBLE_EQ(lines["12"].toDouble(), lines["16total"].toDouble());
    EXPECT_EQ(lines["4"].toBool(), false);
    EXPECT_EQ(lines["16box"].toInt(), lines["12"].toDouble() < 2500 ? 1 : 2);

    const QJsonObject b = Form({"schedule-b", file})["lines"].toObject();
    const QJsonObject month1 = b["month1"].toObject(), month2 = b["month2"].toObject();
    EXPECT_EQ(month1.keys(), (QStringList{"10", "17"}));
    EXPECT_EQ(month2.keys(), QStringList{"14"}) << "two payrolls on one day add up";
    EXPECT_DOUBLE_EQ(b["total"].toDouble(), lines["12"].toDouble());
    EXPECT_DOUBLE_EQ(b["month1total"].toDouble(), lines["16month1"].toDouble());
    EXPECT_DOUBLE_EQ(RoundDec(month1["10"].toDouble() + month1["17"].toDouble(), 2),
                     b["month1total"].toDouble());
}

TEST_F(CliForms, EnteredDepositsLeaveABalanceOnTheVoucher) {
    const double line12 = Form({"941", file})["lines"].toObject()["12"].toDouble();
    const QString deposits = QString::number(RoundDec(line12 - 1234.56, 2), 'f', 2);
    ASSERT_EQ(cli.Run({"company", "set", file, "F941Amount20=" + deposits}).Code, 0);
    const QString pdf = cli.Path("941.pdf");
    auto r =
        cli.Run({"form", "941", file, "--copy", "filing", "--date", "04/15/2025", "--pdf", pdf});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains("14\t1234.56")) << r.Out.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing: scripts/setup installs poppler-utils";
    ExpectGolden(PdfText(pdf), "form-941.txt");

    const QString schedule = cli.Path("scheduleb.pdf");
    ASSERT_EQ(cli.Run({"form", "schedule-b", file, "--pdf", schedule}).Code, 0);
    ExpectGolden(PdfText(schedule), "form-schedule-b.txt");
}

TEST_F(CliForms, ProblemsAreListedAndNothingIsPrinted) {
    ASSERT_EQ(cli.Run({"company", "set", file, "F941ChkMark7=true", "F941EndDate=02/30/2025",
                       "F941Amount16=1.00"})
                  .Code,
              0);
    const QString pdf = cli.Path("941.pdf");
    auto r = cli.Run({"form", "941", file, "--json", "--pdf", pdf});
    EXPECT_EQ(r.Code, 1);
    QStringList fields;
    for (const QJsonValue& p : Object(r.Out)["problems"].toArray())
        fields << p.toObject()["field"].toString();
    EXPECT_EQ(fields, (QStringList{"F941Amount19", "F941EndDate"}));
    EXPECT_TRUE(r.Err.contains("Line 12 does not equal line 16")) << r.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    const QJsonObject b = Form({"schedule-b", file}, 1);
    EXPECT_EQ(b["problems"].toArray().first().toObject()["field"].toString(), "TaxLibQtr");
}

TEST_F(CliForms, AFormOnlyPreviewedIsNeverWritten) {
    QFile approval(cli.Program() + "/FormApproval.txt");
    ASSERT_TRUE(approval.open(QIODevice::WriteOnly));
    approval.write("941 preview NOT APPROVED BY I.R.S.\n");
    approval.close();
    const QString pdf = cli.Path("941.pdf");
    auto r = cli.Run({"form", "941", file, "--pdf", pdf});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains("NOT APPROVED BY I.R.S.")) << r.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(cli.Run({"form", "941", file, "--quarter", "5"}).Code, 2);
    EXPECT_EQ(cli.Run({"form", "941", file, "--copy", "both"}).Code, 2);
}
