#include "core/reports/ReportProject.h"
#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSnapshot.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kProject = "SALVORA-REPORT-PROJECT 1\n"
                            "# a comment\n"
                            "template Slip\n"
                            "  font \"Courier New\" 9 bold\n"
                            "  rect 0.5 0.5 8 2\n"
                            "  text 4.25 0.8 center \"Say \"\"hi\"\"\"\n"
                            "  repeat 3 0 0.5\n"
                            "    param Name%d 1 1 left\n"
                            "    text 0.6 1 left \"Row %d\"\n"
                            "  endrepeat\n"
                            "end\n"
                            "template Empty\n"
                            "end\n";

TEST(ReportProject, ExecuteDrawsArtworkAndSetParametersBelowTheHandlersDrawing) {
    TReportProject project;
    project.LoadFromText(kProject, "test.rav");
    EXPECT_EQ(project.TemplateNames(), (QStringList{"Slip", "Empty"}));
    TReportCanvas canvas;
    canvas.PrintXY(1, 1, QStringLiteral("drawn first"));
    project.SetEngine(&canvas);
    project.Open();
    project.SelectReport("Slip");
    project.SetParam("Name2", "Ann");
    project.Execute();
    project.ClearParams();
    project.Close();

    const auto& items = canvas.Document().Pages[0].Items;
    // rect, quoted text, three rows; one parameter set; the handler's text on top.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].Kind, TReportItemKind::Rectangle);
    EXPECT_EQ(items[1].Text, "Say \"hi\"");
    EXPECT_EQ(items[1].Font.Family, "Courier New");
    EXPECT_TRUE(items[1].Font.Bold);
    EXPECT_EQ(items[3].Text, "Row 2");
    EXPECT_DOUBLE_EQ(items[3].Y1, 1.5);
    EXPECT_EQ(items[5].Text, "Ann");
    EXPECT_DOUBLE_EQ(items[5].Y1, 1.5);
    EXPECT_EQ(items[6].Text, "drawn first");
}

class ReportProjectFit : public RenderingTest {};

// A slot with room draws a text too wide for it smaller; one that fits, and
// a slot without room, keep the template's size.
TEST_F(ReportProjectFit, ASlotWithRoomDrawsAWiderTextSmaller) {
    TReportProject project;
    project.LoadFromText("SALVORA-REPORT-PROJECT 1\n"
                         "template Box\n"
                         "  font Arial 8\n"
                         "  param Wide 3 1 right 0.6\n"
                         "  param Fits 3 2 right 0.6\n"
                         "  param Free 3 3 right\n"
                         "end\n",
                         "fit.rav");
    TReportCanvas canvas;
    project.SetEngine(&canvas);
    project.Open();
    project.SelectReport("Box");
    for (const char* name : {"Wide", "Free"})
        project.SetParam(name, "1,543,860.00");
    project.SetParam("Fits", "543,860.00");
    project.Execute();
    const auto& items = canvas.Document().Pages[0].Items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_LT(items[0].Font.Size, 8);
    EXPECT_LE(TextWidth(items[0].Font, items[0].Text), 0.6);
    EXPECT_GT(TextWidth(items[0].Font, items[0].Text), 0.55) << "no smaller than it must";
    EXPECT_EQ(items[1].Font.Size, 8);
    EXPECT_EQ(items[2].Font.Size, 8);
}

TEST(ReportProject, UnknownNamesAndMisuseFailLoudly) {
    TReportProject project;
    project.LoadFromText(kProject, "test.rav");
    TReportCanvas canvas;
    project.SetEngine(&canvas);
    EXPECT_THROW(project.SelectReport("Slip"), EPrintException) << "not open";
    project.Open();
    EXPECT_THROW(project.SetParam("Name1", "x"), EPrintException) << "nothing selected";
    EXPECT_THROW(project.SelectReport("slip"), EPrintException) << "names are exact";
    project.SelectReport("Slip");
    EXPECT_THROW(project.SetParam("Name4", "x"), EPrintException);
    EXPECT_THROW(project.SetParam("Name%d", "x"), EPrintException);
}

TEST(ReportProject, FaultsNameTheirLine) {
    const struct {
        QByteArray Text;
        const char* Message;
    } cases[] = {
        {"", "it is empty"},
        {"template X\nend\n", "does not start with"},
        {"SALVORA-REPORT-PROJECT 2\n", "newer than this program"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n", "has no \"end\""},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\nend\ntemplate X\nend\n", "line 4: template"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n line 0 0 1\nend\n", "line 3"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n text 0 0 left \"open\nend\n", "closing quote"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n text 0 nan left \"a\"\nend\n", "not a number"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n rect 0 0 1e9 1\nend\n", "not a number"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n fill 0 0 1 1 red\nend\n", "colour"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n param A 0 0 left\n param A 1 1 left\nend\n",
         "defined twice"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n param A 0 0 right -1\nend\n", "not a number"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n repeat 1000 0 1\n endrepeat\nend\n",
         "not a number"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n repeat 2 0 1\n repeat 2 0 1\nend\n", "nested"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n draw 0 0\nend\n", "not a statement"},
        {"SALVORA-REPORT-PROJECT 1\ntemplate X\n text 0 0 left \"\xff\"\nend\n", "UTF-8"},
    };
    for (const auto& c : cases) {
        TReportProject project;
        try {
            project.LoadFromText(c.Text, "bad.rav");
            ADD_FAILURE() << c.Text.toStdString() << " was accepted";
        } catch (const EReportFileError& e) {
            EXPECT_TRUE(e.Message().contains(c.Message))
                << c.Text.toStdString() << ": " << e.Message().toStdString();
        }
        EXPECT_TRUE(project.TemplateNames().isEmpty());
    }
}

// The shipped project: the statement template holds every parameter the
// condensed statements set, for all five slots.
TEST(ReportProject, ShippedEarningsTemplateHasEveryParameter) {
    TReportProject project(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"));
    project.Open();
    const TReportTemplate* t = project.FindTemplate(TCurPayrollReport::TemplateName);
    ASSERT_NE(t, nullptr);
    for (const char* page : {"CompName", "PageCount", "PayPeriod", "PayDate"})
        EXPECT_TRUE(t->ParamIndex.contains(page)) << page;
    const char* slot[] = {
        "EmpName",  "EmpNum", "DepPos",   "SSN",       "WHStat",         "ChkNum",    "NetPay",
        "GrossPay", "PayYTD", "TotalTax", "RegRate",   "OTHrs",          "OtherDesc", "FingePay",
        "TPSPYTD",  "DITax",  "UITaxAmt", "HealthIns", "PensionPlansYTD"};
    for (int n = 1; n <= 5; ++n) {
        for (const char* s : slot)
            EXPECT_TRUE(t->ParamIndex.contains(QString::fromLatin1(s) + QString::number(n))) << s;
        for (int k = 1; k <= 5; ++k)
            for (const char* s :
                 {"User%1_%2", "UserPayYTD%1_%2", "UserDed%1_%2", "UserDedAmtYTD%1_%2"})
                EXPECT_TRUE(t->ParamIndex.contains(QString::fromLatin1(s).arg(n).arg(k))) << s;
    }
    // Everything on the letter page.
    for (const TReportItem& item : t->Artwork) {
        const bool shape = item.Kind != TReportItemKind::Text;
        EXPECT_GE(shape ? std::min(item.X1, item.X2) : item.X1, 0.25) << item.Text.toStdString();
        EXPECT_LE(std::max(item.X1, item.X2), 8.25);
        EXPECT_LE(std::max(item.Y1, item.Y2), 10.75);
    }
}

} // namespace
