#include "CliTestSupport.h"
#include "GoldenText.h"

#include "core/forms/Cents.h"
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

// The year's returns tie to the posted year: Form 940's line 7 with the FUTA
// wages, Form 944's line 9 and months with the quarter's Form 941.
TEST_F(CliForms, AnnualReturnsTieToThePostedYear) {
    double futaWages = 0, futaTax = 0;
    {
        TDataModule dm;
        dm.SetTableFiles(cli.Program() + "/SALVORA.ST", cli.Program() + "/SALVORA.CIT");
        ASSERT_TRUE(dm.OpenClientFile(file));
        ForEachEmployee(static_cast<const TDataModule&>(dm), [&](const TEmployeeRec& e) {
            futaWages += RoundDec(e.ToDate(tdFUTAEarnings, iYtd), 2);
            futaTax += RoundDec(e.ToDate(tdFUTALib, iYtd), 2);
        });
        dm.CloseClientFile();
    }
    const QJsonObject f940 = Form({"940", file}, 1);
    const QJsonObject l940 = f940["lines"].toObject();
    EXPECT_DOUBLE_EQ(l940["7"].toDouble(), RoundDec(futaWages, 2));
    EXPECT_DOUBLE_EQ(l940["8"].toDouble(), RoundDec(futaTax, 2));
    EXPECT_DOUBLE_EQ(l940["3"].toDouble(), RoundDec(l940["6"].toDouble() + futaWages, 2));
    EXPECT_DOUBLE_EQ(l940["16a"].toDouble(), l940["8"].toDouble()) << "posted in the first quarter";
    EXPECT_EQ(f940["problems"].toArray().first().toObject()["field"].toString(), "F940StateCode");

    const QJsonObject l941 = Form({"941", file})["lines"].toObject();
    const QJsonObject f944 = Form({"944", file});
    const QJsonObject l944 = f944["lines"].toObject();
    EXPECT_TRUE(f944["problems"].toArray().isEmpty());
    EXPECT_DOUBLE_EQ(l944["9"].toDouble(), l941["12"].toDouble());
    EXPECT_DOUBLE_EQ(l944["13m"].toDouble(), l944["9"].toDouble());
    EXPECT_DOUBLE_EQ(l944["13a"].toDouble(), l941["16month1"].toDouble());
    EXPECT_DOUBLE_EQ(l944["13b"].toDouble(), l941["16month2"].toDouble());
    EXPECT_DOUBLE_EQ(l944["13c"].toDouble(), l941["16month3"].toDouble());
    EXPECT_DOUBLE_EQ(l944["1"].toDouble(), l941["2"].toDouble());

    // Not approved: shown, never written.
    const QString pdf = cli.Path("944.pdf");
    auto refused = cli.Run({"form", "944", file, "--pdf", pdf});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Err.contains("NOT APPROVED BY I.R.S.")) << refused.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// The pages as they will print once the IRS approves them (approval is data).
TEST_F(CliForms, AnnualReturnPages) {
    ASSERT_EQ(cli.Run({"company", "set", file, "F940StateCode=NJ"}).Code, 0);
    const double line12 = Form({"940", file})["lines"].toObject()["12"].toDouble();
    ASSERT_EQ(cli.Run({"company", "set", file,
                       "F940Amount11=" + QString::number(RoundDec(line12 - 10.25, 2), 'f', 2)})
                  .Code,
              0);
    QFile approval(cli.Program() + "/FormApproval.txt");
    ASSERT_TRUE(approval.open(QIODevice::WriteOnly));
    approval.write("940 approved\n944 approved\n");
    approval.close();
    const QString pdf940 = cli.Path("940.pdf"), pdf944 = cli.Path("944.pdf");
    auto r940 = cli.Run({"form", "940", file, "--date", "01/31/2026", "--pdf", pdf940});
    ASSERT_EQ(r940.Code, 0) << r940.Err.toStdString();
    auto r944 = cli.Run({"form", "944", file, "--date", "01/31/2026", "--pdf", pdf944});
    ASSERT_EQ(r944.Code, 0) << r944.Err.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing: scripts/setup installs poppler-utils";
    ExpectGolden(PdfText(pdf940), "form-940.txt");
    ExpectGolden(PdfText(pdf944), "form-944.txt");
}

// The sample client after a simulated year: Form 940's FUTA lines are the
// employees' own totals, Form 944's line 9 is the four quarters' Form 941
// line 12 as each quarter's closing copy has it.
TEST(CliAnnualForms, TheSampleClientsYearTiesToItsQuarters) {
    TCliRunner cli;
    ASSERT_EQ(cli.Run({"federal", "show"}).Code, 0); // installs the sample client
    const QString sample = cli.DataFolder() + "Tovik PAYROLL.P25";
    const QString kept = cli.Path("year");
    auto year = cli.Run({"simulate-year", sample, "--frequency", "weekly", "--keep", kept});
    ASSERT_EQ(year.Code, 0) << year.Err.toStdString();
    const QString client = kept + "/Tovik PAYROLL.P25";

    TCents futaWages = 0, futaTax = 0;
    {
        TDataModule dm;
        dm.SetTableFiles(cli.Program() + "/SALVORA.ST", cli.Program() + "/SALVORA.CIT");
        ASSERT_TRUE(dm.OpenClientFile(client));
        ForEachEmployee(static_cast<const TDataModule&>(dm), [&](const TEmployeeRec& e) {
            futaWages += ToCents(e.ToDate(tdFUTAEarnings, iYtd));
            futaTax += ToCents(e.ToDate(tdFUTALib, iYtd));
        });
        dm.CloseClientFile();
    }
    auto json = [&](const QStringList& args) {
        auto r = cli.Run(QStringList{"form"} + args + QStringList{"--json"});
        return Object(r.Out)["lines"].toObject();
    };
    const QJsonObject f940 = json({"940", client});
    EXPECT_GT(futaWages, 0);
    EXPECT_DOUBLE_EQ(f940["7"].toDouble(), ToDollars(futaWages));
    EXPECT_DOUBLE_EQ(f940["8"].toDouble(), ToDollars(futaTax));
    EXPECT_DOUBLE_EQ(f940["17"].toDouble(), f940["12"].toDouble());

    TCents quarters = 0;
    for (int q = 1; q <= 4; ++q)
        quarters += ToCents(
            json({"941", kept + QStringLiteral("/Tovik PAYROLL_%1Q.P25").arg(q)})["12"].toDouble());
    const QJsonObject f944 = json({"944", client});
    EXPECT_DOUBLE_EQ(f944["9"].toDouble(), ToDollars(quarters));
    EXPECT_DOUBLE_EQ(f944["13m"].toDouble(), f944["9"].toDouble());
}

// The transmittal equals its statements to the cent, box by box.
TEST_F(CliForms, TheW3IsTheSumOfTheW2s) {
    auto w2 = cli.Run({"w2", file, "--json"});
    ASSERT_EQ(w2.Code, 0) << w2.Err.toStdString();
    const QJsonArray forms = Object(w2.Out)["forms"].toArray();
    ASSERT_EQ(forms.size(), 3);
    auto w3 = cli.Run({"w3", file, "--json"});
    EXPECT_EQ(w3.Code, 1) << "kind of payer and employer are still to be checked";
    const QJsonObject boxes = Object(w3.Out)["boxes"].toObject();
    EXPECT_EQ(boxes["c"].toInt(), 3);
    for (const char* box : {"1", "2", "3", "4", "5", "6", "7"}) {
        TCents sum = 0;
        for (const QJsonValue& f : forms)
            sum += ToCents(f.toObject()["boxes"].toObject()[box].toDouble());
        EXPECT_EQ(ToCents(boxes[box].toDouble()), sum) << "box " << box;
    }
    const QJsonObject first = forms.first().toObject();
    EXPECT_EQ(first["ssn"].toString(), "219-09-9991");
    EXPECT_EQ(first["boxes"].toObject()["15-17"].toArray().first().toObject()["state"].toString(),
              "NJ");
    EXPECT_EQ(cli.Run({"w2", file, "--employee", "9"}).Code, 2);

    // Once its boxes are checked the W-3 prints, after the SSA's approval.
    ASSERT_EQ(cli.Run({"company", "set", file, "FW3ChkMark[1]=true", "FW3ChkMark[8]=true",
                       "FW3Contact=Pat Doe"})
                  .Code,
              0);
    const QString pdf = cli.Path("w3.pdf");
    auto refused = cli.Run({"w3", file, "--pdf", pdf});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Err.contains("NOT APPROVED BY S.S.A.")) << refused.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    QFile approval(cli.Program() + "/FormApproval.txt");
    ASSERT_TRUE(approval.open(QIODevice::WriteOnly));
    approval.write("W3 approved\n");
    approval.close();
    auto written = cli.Run({"w3", file, "--copy", "file", "--date", "01/20/2026", "--pdf", pdf});
    ASSERT_EQ(written.Code, 0) << written.Err.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing: scripts/setup installs poppler-utils";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(CentsText(ToCents(boxes["1"].toDouble())))) << text.toStdString();
    EXPECT_TRUE(text.contains("PAT DOE"));
    EXPECT_TRUE(text.contains("FILE COPY"));
}

// The W-2s are written once the SSA approves them (approval is data): the
// employee's copy masks box a unless told not to, the SSA's copy never does
// and takes the employees in name order.
TEST_F(CliForms, W2CopiesWaitForApproval) {
    const QString refusedPdf = cli.Path("refused.pdf");
    auto refused = cli.Run({"w2", file, "--pdf", refusedPdf});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Err.contains("NOT APPROVED BY S.S.A.")) << refused.Err.toStdString();
    EXPECT_FALSE(QFile::exists(refusedPdf));
    EXPECT_EQ(cli.Run({"w2", file, "--copy", "both"}).Code, 2);
    EXPECT_EQ(cli.Run({"w2", file, "--mask-ssn", "--no-mask-ssn"}).Code, 2);

    QFile approval(cli.Program() + "/FormApproval.txt");
    ASSERT_TRUE(approval.open(QIODevice::WriteOnly));
    approval.write("W2 approved\n");
    approval.close();
    const struct {
        QStringList Options;
        const char* Pdf;
    } runs[] = {{{}, "employee.pdf"},
                {{"--no-mask-ssn", "--employee", "2"}, "one.pdf"},
                {{"--copy", "ssa"}, "ssa.pdf"}};
    for (const auto& run : runs) {
        const QString pdf = cli.Path(run.Pdf);
        auto r = cli.Run(QStringList{"w2", file, "--pdf", pdf} + run.Options);
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_TRUE(QFile::exists(pdf)) << run.Pdf;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing: scripts/setup installs poppler-utils";
    const QString employee = PdfText(cli.Path("employee.pdf"));
    EXPECT_TRUE(employee.contains("***-**-9991")) << employee.toStdString();
    EXPECT_FALSE(employee.contains("219-09-9991"));
    const QString one = PdfText(cli.Path("one.pdf"));
    EXPECT_TRUE(one.contains("219-09-9992"));
    EXPECT_FALSE(one.contains("REYES")) << "only employee 2";
    const QString ssa = PdfText(cli.Path("ssa.pdf"));
    EXPECT_TRUE(ssa.contains("219-09-9991"));
    const qsizetype diaz = ssa.indexOf("DIAZ"), park = ssa.indexOf("PARK"),
                    reyes = ssa.indexOf("REYES");
    EXPECT_TRUE(diaz >= 0 && diaz < park && park < reyes) << ssa.toStdString();
}
