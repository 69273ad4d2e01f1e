#include "CliTestSupport.h"

#include "core/storage/DataModule.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

const QByteArray kHeader =
    "FirstName,LastName,Address,City,State,ZipCode,EmployeeNum,WorkState,PhoneNumber,Gender,"
    "SocSecNum,Department,Position,Frequency,Single,Married,RegularRate,OverTimeRate,"
    "StdRegTime\n";

TEST(CliClient, CreateImportAndListEmployees) {
    TCliRunner cli;
    auto made = cli.Run({"new", "Acme Tools"});
    ASSERT_EQ(made.Code, 0) << made.Err.toStdString();
    const QString file = made.Out.trimmed();
    EXPECT_EQ(file, cli.DataFolder() + "Acme Tools.P25");
    EXPECT_TRUE(QFile::exists(cli.DataFolder() + "Tovik PAYROLL.P25")) << "sample installed";

    // One bad row refuses the whole file, naming its line and field.
    WriteFile(cli.Path("staff.csv"),
              kHeader +
                  "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,Kitchen,"
                  "Cook,1,1,0,16,24,40\n"
                  "\"Bo, Jr\",\"O'Neil\",2 Elm St,Newark,NJ,07102,2,NJ,973-555-0002,M,"
                  "219-09-9992,Kitchen,Cook,2,0,1,18.5,27.75,80\n"
                  "Cy,Diaz,3 Pine St,Newark,NJ,07102,3,NJ,973-555-0003,M,219-09-9991,Kitchen,"
                  "Cook,1,1,0,16,24,40\n");
    auto refused = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Err.contains("staff.csv, line 4, SocSecNum: There already exists an "
                                     "employee with the same social security number"))
        << refused.Err.toStdString();

    // A value the field cannot hold names the field once.
    WriteFile(cli.Path("bad.csv"),
              kHeader + "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,"
                        "Kitchen,Cook,1,1,0,sixteen,24,40\n");
    auto bad = cli.Run({"employees", "import", file, cli.Path("bad.csv")});
    EXPECT_EQ(bad.Code, 1);
    EXPECT_TRUE(bad.Err.contains("bad.csv, line 2, RegularRate: ")) << bad.Err.toStdString();
    EXPECT_FALSE(bad.Err.contains("RegularRate: RegularRate")) << bad.Err.toStdString();

    auto empty = cli.Run({"employees", "list", file, "--json"});
    ASSERT_EQ(empty.Code, 0);
    EXPECT_EQ(QJsonDocument::fromJson(empty.Out.toUtf8()).array().size(), 1)
        << "only the unused first record";

    // Without the duplicate the two good rows go in, the first into the unused record.
    QFile staff(cli.Path("staff.csv"));
    ASSERT_TRUE(staff.open(QIODevice::ReadOnly));
    QByteArray good = staff.readAll();
    staff.close();
    good.truncate(good.lastIndexOf("Cy,Diaz"));
    WriteFile(cli.Path("staff.csv"), good);
    auto imported = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
    ASSERT_EQ(imported.Code, 0) << imported.Err.toStdString();
    EXPECT_TRUE(imported.Out.contains("2 employees added; the file holds 2."));

    auto listed = cli.Run({"employees", "list", file, "--json"});
    ASSERT_EQ(listed.Code, 0);
    const QJsonArray rows = QJsonDocument::fromJson(listed.Out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()["fullName"].toString(), "Ana Reyes");
    EXPECT_EQ(rows[0].toObject()["socSecNum"].toString(), "***-**-9991");
    EXPECT_EQ(rows[1].toObject()["fullName"].toString(), "Bo, Jr O'Neil");
    EXPECT_EQ(rows[1].toObject()["frequency"].toString(), "biweekly");
    EXPECT_EQ(rows[1].toObject()["status"].toString(), "married");

    // Export gives what import reads: whole numbers, derived fields filled.
    auto exported = cli.Run({"employees", "export", file});
    ASSERT_EQ(exported.Code, 0);
    EXPECT_TRUE(exported.Out.contains("219-09-9992"));
    EXPECT_TRUE(exported.Out.contains("Newark NJ 07102"));
    EXPECT_EQ(exported.Out.count('\n'), 3);
}

TEST(CliClient, CompanySetIsCheckedAndPasswordsComeFromStandardInput) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();

    auto refused = cli.Run({"company", "set", file, "City=Newark"});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Err.contains("Address is missing")) << refused.Err.toStdString();
    EXPECT_TRUE(cli.Run({"company", "show", file}).Out.contains("City = \n"))
        << "a refused change writes nothing";

    auto saved = cli.Run({"company", "set", file, "Name=Acme Tools", "Address=1 Main St",
                          "City=Newark", "State=NJ", "ZipCode=07102", "PhoneNumber=973-555-0100",
                          "FederalID=12-3456789", "FourCharID=ACME"});
    ASSERT_EQ(saved.Code, 0) << saved.Err.toStdString();
    auto shown = cli.Run({"company", "show", file, "--json"});
    const QJsonObject company = QJsonDocument::fromJson(shown.Out.toUtf8()).object();
    EXPECT_EQ(company["CityStateZip"].toString(), "Newark NJ 07102");
    EXPECT_EQ(company["PayrollPosted"].toBool(), true);
    auto noId = cli.Run({"company", "set", file, "FourCharID="});
    EXPECT_EQ(noId.Code, 1);
    EXPECT_TRUE(noId.Err.contains("Four character I.D. is missing")) << noId.Err.toStdString();
    EXPECT_FALSE(noId.Err.contains("F1")) << "the command line has no help key";

    EXPECT_EQ(cli.Run({"password", "set", file}, "abc\n").Code, 1);
    auto empty = cli.Run({"password", "set", file}, "\n");
    EXPECT_EQ(empty.Code, 1);
    EXPECT_TRUE(empty.Err.contains("password clear")) << empty.Err.toStdString();
    EXPECT_FALSE(empty.Err.contains("was set"));
    ASSERT_EQ(cli.Run({"password", "set", file}, "Secret12\n").Code, 0);
    auto locked = cli.Run({"company", "show", file});
    EXPECT_EQ(locked.Code, 1);
    EXPECT_TRUE(locked.Err.contains("--password-stdin"));
    auto wrong = cli.Run({"company", "show", file, "--password-stdin"}, "secret12\n");
    EXPECT_EQ(wrong.Code, 1);
    EXPECT_TRUE(wrong.Err.contains("Incorrect Password"));
    auto right = cli.Run({"company", "show", file, "--password-stdin"}, "Secret12\n");
    EXPECT_EQ(right.Code, 0);
    EXPECT_FALSE(right.Out.contains("Secret12"));
    EXPECT_TRUE(right.Out.contains("\nFilePassword = set\n")) << "neither salt nor digest is shown";
    ASSERT_EQ(cli.Run({"password", "clear", file, "--password-stdin"}, "Secret12\n").Code, 0);
    EXPECT_EQ(cli.Run({"company", "show", file}).Code, 0);
}

// Each command keeps its own fields: a value set beside it would lock the
// client for good (a password of no digest) or have the next posting write
// over period 1. The rest is checked as the windows' edits check it.
TEST(CliClient, CompanySetTakesOnlyWhatTheWindowsEdit) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    ASSERT_EQ(cli.Run({"company", "set", file, "Name=Acme Tools", "Address=1 Main St",
                       "City=Newark", "State=NJ", "ZipCode=07102", "PhoneNumber=973-555-0100",
                       "FederalID=12-3456789", "FourCharID=ACME"})
                  .Code,
              0);
    const QString before = cli.Run({"company", "show", file}).Out;
    const struct {
        QString Assignment;
        const char* Message;
    } refused[] = {
        {"FilePassword=abc", "set by the password set and password clear commands"},
        {"PayPeriodCount=-1", "set by the post command"},
        {"CurrentQuarter=3", "set by the post and close-quarter commands"},
        {"PayDate=01/10/2025", "set by the period command"},
        {"PayrollPosted=false", "set by the run, cancel and post commands"},
        {"UnempTaxRate[31]=150", "UnempTaxRate[31] must be from 0 to 99.999999, not 150"},
        {"DisbMaxWage[31]=-1", "DisbMaxWage[31] must be from 0 to 999999999.99"},
        {"CurrentStateNum=99", "CurrentStateNum must be from 1 to 54"},
        {"TradeName=Acme\nTools", "TradeName holds a control character"},
        {"Name=" + QString(46, u'x'), "Name takes at most 45 characters"},
        {"Address=" + QString(23, u'x'), "Address takes at most 22 characters"},
        {"City=Newark 2", "City may hold only letters and spaces"},
        {"ZipCode=07102+1", "ZipCode may hold only digits and hyphens"},
        {"PhoneNumber=973.555.0100", "PhoneNumber must be written 999-999-9999"},
        {"FederalID=1234567890", "FederalID must be written 99-9999999"},
        {"DesigneePIN=12a45", "DesigneePIN may hold only digits"},
        {"FourCharID=AC1", "FourCharID may hold only letters and \"&\""},
    };
    for (const auto& c : refused) {
        auto r = cli.Run({"company", "set", file, c.Assignment});
        EXPECT_EQ(r.Code, 1) << c.Assignment.toStdString();
        EXPECT_TRUE(r.Err.contains(c.Message)) << r.Err.toStdString();
    }
    EXPECT_EQ(cli.Run({"company", "show", file}).Out, before) << "nothing refused was written";
    EXPECT_EQ(cli.Run({"company", "show", file}).Code, 0) << "no password came in";
    auto rate = cli.Run({"company", "set", file, "UnempTaxRate[31]=3.5", "StateID[31]=123"});
    EXPECT_EQ(rate.Code, 0) << rate.Err.toStdString();
    // As in the window, the 4 character ID is upper-cased as it is typed.
    ASSERT_EQ(cli.Run({"company", "set", file, "FourCharID=a&b"}).Code, 0);
    EXPECT_TRUE(cli.Run({"company", "show", file}).Out.contains(QStringLiteral("A&B")));
}

// The employee window's rules hold for every imported field: one table of
// rows, each bad in one field, each refusing the whole file.
TEST(CliClient, ImportAppliesTheWindowsRulesToEveryField) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    const QByteArray header = kHeader.chopped(1) + ",Comment1,RHealthIns,RUserPay1,BankAcctNum,"
                                                   "BankRouting\n";
    const QByteArray good = "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,"
                            "Kitchen,Cook,1,1,0,16,24,40";
    const struct {
        QByteArray Tail; // Comment1 .. BankRouting
        const char* Message;
    } rows[] = {
        {",-5,0,,", "RHealthIns: Employee's recurring health insurance must be from 0"},
        {",0,1000000000,,", "RUserPay[1]: Employee's recurring user-defined pay"},
        {"\"Apt\n2\",0,0,,", "Comment1: The employee's Comment1 holds a control character"},
        {"\"Apt\r2\",0,0,,", "Comment1: The employee's Comment1 holds a control character"},
        {QByteArray("Apt", 3) + '\0' + "2,0,0,,", "Comment1: The employee's Comment1 holds"},
        {",0,0,12-345,", "BankAcctNum: Bank account number is invalid"},
        {",0,0,123456789012345678,", "BankAcctNum: \"123456789012345678\" is longer than 17"},
        {",0,0,,021000022", "BankRouting: Bank Routing Transit Number is invalid"},
    };
    for (const auto& row : rows) {
        WriteFile(cli.Path("staff.csv"), header + good + ',' + row.Tail + '\n');
        auto r = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
        EXPECT_EQ(r.Code, 1) << row.Tail.toStdString();
        EXPECT_TRUE(r.Err.contains(QStringLiteral("staff.csv, line 2, ") + row.Message))
            << r.Err.toStdString();
    }
    auto listed = cli.Run({"employees", "list", file, "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(listed.Out.toUtf8()).array().size(), 1) << "none went in";
    WriteFile(cli.Path("staff.csv"), header + good + ",Apt 2,85,25,000123456789,021000021\n");
    auto imported = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
    EXPECT_EQ(imported.Code, 0) << imported.Err.toStdString();
}

// The W-2 entries are held to the W-2 window's edits and checks.
TEST(CliClient, ImportAppliesTheW2WindowsRules) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    const QByteArray header = kHeader.chopped(1) +
                              ",FW2CtrlNum,FW2Box12Code1,FW2Box12Amt1,FW2Box12Code4,FW2Box12Amt4,"
                              "FW2Box14Desc2,FW2Box14Amt2,FW2Box15Text,FW2StateID2,FW2Box16Amt\n";
    const QByteArray good = "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,"
                            "Kitchen,Cook,1,1,0,16,24,40";
    const struct {
        QByteArray Tail; // FW2CtrlNum .. FW2Box16Amt
        const char* Message;
    } rows[] = {
        {",A_1,,0,,0,,0,,,0", "FW2CtrlNum: Employee's Form W-2 control number (box d) may hold "
                              "only letters, digits and hyphens"},
        {",ABCDE-12345,,0,,0,,0,,,0", "FW2CtrlNum: Employee's Form W-2 control number (box d) "
                                      "takes at most 10 characters"},
        {",,AB,5,,0,,0,,,0", "FW2Box12Code1: Box 12a code is invalid."},
        {",,O,5,,0,,0,,,0", "FW2Box12Code1: Box 12a code is invalid."},
        {",,,0,,10,,0,,,0", "FW2Box12Code4: Box 12d code is missing."},
        {",,D,0,,0,,0,,,0", "FW2Box12Amt1: Box 12a amount is missing."},
        {",,D,-5,,0,,0,,,0",
         "FW2Box12Amt1: Employee's Form W-2 box 12 amount must be from 0 to 999999.99, not -5"},
        {",,D,1000000,,0,,0,,,0", "FW2Box12Amt1: Employee's Form W-2 box 12 amount must be from 0 "
                                  "to 999999.99, not 1000000"},
        {",,,0,,0,,3,,,0", "FW2Box14Desc2: Box 14 description 2 is missing."},
        {",,,0,,0,UNION,0,,,0", "FW2Box14Amt2: Box 14 amount 2 is missing."},
        {",,,0,,0,,0,ZZ,,0",
         "FW2Box15Text: Employee's Form W-2 second state (box 15) is not in the "
         "state list"},
        {",,,0,,0,,0,PA,12A,0", "FW2StateID2: Employee's Form W-2 second state ID number (box 15) "
                                "may hold only digits and hyphens"},
        {",,,0,,0,,0,PA,12345678901234567,0", "FW2StateID2: Employee's Form W-2 second state ID "
                                              "number (box 15) takes at most 16 characters"},
        {",,,0,,0,,0,PA,,-1", "FW2Box16Amt: Employee's Form W-2 second state wages (box 16) must "
                              "be from 0"},
    };
    for (const auto& row : rows) {
        WriteFile(cli.Path("staff.csv"), header + good + row.Tail + '\n');
        auto r = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
        EXPECT_EQ(r.Code, 1) << row.Tail.toStdString();
        EXPECT_TRUE(r.Err.contains(QStringLiteral("staff.csv, line 2, ") + row.Message))
            << r.Err.toStdString();
    }
    auto listed = cli.Run({"employees", "list", file, "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(listed.Out.toUtf8()).array().size(), 1) << "none went in";

    // As typed in the window: upper-cased, the second state ID cut to the 11 characters kept.
    WriteFile(cli.Path("staff.csv"),
              header + good + ",ctl-7,ii,12.5,dd,4000,UNION,30,pa,1234567890123456,2500\n");
    auto imported = cli.Run({"employees", "import", file, cli.Path("staff.csv")});
    ASSERT_EQ(imported.Code, 0) << imported.Err.toStdString();
    auto w2 = cli.Run({"w2", file, "--json"});
    ASSERT_EQ(w2.Code, 0) << w2.Err.toStdString();
    const QJsonObject form =
        QJsonDocument::fromJson(w2.Out.toUtf8()).object()["forms"].toArray()[0].toObject();
    EXPECT_EQ(form["control"].toString(), "CTL-7");
    const QJsonObject boxes = form["boxes"].toObject();
    EXPECT_EQ(boxes["12"].toArray()[1].toObject()["code"].toString(), "DD");
    const QJsonObject second = boxes["15-17"].toArray()[1].toObject();
    EXPECT_EQ(second["state"].toString(), "PA");
    EXPECT_EQ(second["stateId"].toString(), "12345678901");
}

// Export writes the W-2 entries an element a column, and a file exported and
// imported into another client exports the same again; older files without
// those columns still import (the first test's rows have none).
TEST(CliClient, TheW2EntriesRoundTrip) {
    TCliRunner cli;
    const QString from = cli.Run({"new", "Acme"}).Out.trimmed();
    WriteFile(cli.Path("staff.csv"),
              kHeader.chopped(1) +
                  ",FW2CtrlNum,FW2Box12Code[2],FW2Box12Amt2,FW2Box13Chk2,FW2Box13Chk3,"
                  "FW2Box14Desc3,FW2Box14Amt3,FW2Box15Text,FW2StateID2,FW2Box16Amt,FW2Box17Amt,"
                  "FW2Box18Amt,FW2Box19Amt,FW2Box20Text\n"
                  "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,Kitchen,"
                  "Cook,1,1,0,16,24,40,A-1,C,123.45,1,true,SDI,76.5,NY,12-345,2000.1,80.25,"
                  "1500,22.75,YONKER\n");
    auto imported = cli.Run({"employees", "import", from, cli.Path("staff.csv")});
    ASSERT_EQ(imported.Code, 0) << imported.Err.toStdString();
    auto first = cli.Run({"employees", "export", from});
    ASSERT_EQ(first.Code, 0);
    const QStringList lines = first.Out.split('\n');
    const QStringList columns = lines[0].split(',');
    const QStringList values = lines[1].split(',');
    ASSERT_EQ(columns.size(), values.size());
    const struct {
        const char* Column;
        const char* Value;
    } expected[] = {
        {"FW2CtrlNum", "A-1"},      {"FW2Box12Code1", ""},    {"FW2Box12Code2", "C"},
        {"FW2Box12Amt2", "123.45"}, {"FW2Box13Chk1", "0"},    {"FW2Box13Chk3", "1"},
        {"FW2Box14Desc3", "SDI"},   {"FW2Box14Amt3", "76.5"}, {"FW2StateID2", "12-345"},
        {"FW2Box17Amt", "80.25"},   {"FW2Box19Amt", "22.75"}, {"FW2Box20Text", "YONKER"}};
    for (const auto& e : expected) {
        const qsizetype at = columns.indexOf(e.Column);
        ASSERT_GE(at, 0) << e.Column;
        EXPECT_EQ(values[at], e.Value) << e.Column;
    }
    EXPECT_EQ(columns.indexOf("FW2Box12Code4") + 1, columns.indexOf("FW2Box12Amt1"))
        << "in the record's order";

    const QString to = cli.Run({"new", "Copy"}).Out.trimmed();
    WriteFile(cli.Path("exported.csv"), first.Out.toUtf8());
    auto again = cli.Run({"employees", "import", to, cli.Path("exported.csv")});
    ASSERT_EQ(again.Code, 0) << again.Err.toStdString();
    EXPECT_EQ(cli.Run({"employees", "export", to}).Out, first.Out);
}

// A file far beyond the room left is refused before any row is made into a
// record: in seconds and little memory, whatever its size.
TEST(CliClient, AnImportTooLargeIsRefusedAtOnce) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    QFile csv(cli.Path("many.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(kHeader);
    const QByteArray row = "Ana,Reyes,1 Oak St,Newark,NJ,07102,1,NJ,973-555-0001,F,219-09-9991,"
                           "Kitchen,Cook,1,1,0,16,24,40\n";
    for (int i = 0; i < 100000; ++i)
        csv.write(row);
    csv.close();
    QElapsedTimer timer;
    timer.start();
    auto r = cli.Run({"employees", "import", file, cli.Path("many.csv")});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains("The file has room for 250 more employees; the import holds "
                               "100000. Nothing was added."))
        << r.Err.toStdString();
    EXPECT_LT(timer.elapsed(), 20000);
}

// A missing tax table is named, not reported as a file that cannot be opened.
TEST(CliClient, AMissingTaxTableIsNamed) {
    for (const char* table : {"SALVORA.ST", "SALVORA.CIT"}) {
        TCliRunner cli;
        const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
        // The user's copy made at the first start goes too, so nothing is left to read.
        ASSERT_TRUE(QFile::remove(cli.Program() + "/" + table));
        ASSERT_TRUE(QFile::remove(cli.Documents() + "/Salvora/2025/User/" + table));
        auto r = cli.Run({"company", "show", file});
        EXPECT_EQ(r.Code, 1);
        EXPECT_TRUE(r.Err.contains(cli.Program() + "/" + table + " is missing"))
            << r.Err.toStdString();
    }
}

// Random bytes in a company file are a damaged file, not a password to ask for.
TEST(CliClient, ADamagedCompanyFileIsReportedAsDamaged) {
    TCliRunner cli;
    const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
    QFile company(TDataModule::CompanyFileOf(file));
    ASSERT_TRUE(company.open(QIODevice::WriteOnly));
    company.write(QByteArray(int(sizeof(TCompanyRec)), '\x5a'));
    company.close();
    auto r = cli.Run({"company", "show", file});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains("is damaged or is not a company file")) << r.Err.toStdString();
    EXPECT_FALSE(r.Err.contains("password"));
}

TEST(CliClient, TablesAndUsage) {
    TCliRunner cli;
    auto nj = cli.Run({"state", "show", "nj", "--json"});
    ASSERT_EQ(nj.Code, 0);
    const QJsonObject state = QJsonDocument::fromJson(nj.Out.toUtf8()).object();
    EXPECT_EQ(state["StateCode"].toString(), "NJ");
    EXPECT_DOUBLE_EQ(state["UnempMaxWage"].toDouble(), 43300);
    auto federal = cli.Run({"federal", "show"});
    EXPECT_TRUE(federal.Out.contains("MaxFICATax = 10918.2")) << federal.Out.toStdString();
    EXPECT_EQ(cli.Run({"state", "show", "ZZ"}).Code, 1);
    EXPECT_EQ(cli.Run({"employees", "import"}).Code, 2);
    EXPECT_EQ(cli.Run({"frobnicate"}).Code, 2);
    auto blank = cli.Run({"new", ""});
    EXPECT_EQ(blank.Code, 2);
    EXPECT_TRUE(blank.Err.contains("NAME must not be blank"));
    QProcess folder; // without the runner, whose own --settings would come last
    folder.start(QStringLiteral(SALVORA_CLI), {"state", "show", "nj", "--program-folder",
                                               cli.Program(), "--settings", cli.Program()});
    ASSERT_TRUE(folder.waitForFinished(60000));
    EXPECT_EQ(folder.exitCode(), 2);
    EXPECT_TRUE(folder.readAllStandardError().contains("is a folder"));
    QProcess byEnvironment; // the variable that stands in for --settings
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SALVORA_SETTINGS", cli.Program());
    byEnvironment.setProcessEnvironment(env);
    byEnvironment.start(QStringLiteral(SALVORA_CLI),
                        {"state", "show", "nj", "--program-folder", cli.Program()});
    ASSERT_TRUE(byEnvironment.waitForFinished(60000));
    EXPECT_EQ(byEnvironment.exitCode(), 2);
    EXPECT_TRUE(byEnvironment.readAllStandardError().contains("SALVORA_SETTINGS needs a file"));
    EXPECT_EQ(cli.Run({"employees", "list", cli.Path("nothing.P25")}).Code, 1);
}

} // namespace

// A company file left behind without its employee file is not adopted by a
// new client of the same name.
TEST(CliClient, NewNeverAdoptsALeftoverFile) {
    TCliRunner cli;
    cli.Run({"new", "First"});
    QDir().mkpath(cli.DataFolder());
    const QString leftover = cli.DataFolder() + "Left.C25";
    QFile f(leftover);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(64, 'x'));
    f.close();
    auto r = cli.Run({"new", "Left"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains("File already exists!")) << r.Err.toStdString();
    EXPECT_FALSE(QFile::exists(cli.DataFolder() + "Left.P25"));
    QFile back(leftover);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray(64, 'x'));
}
