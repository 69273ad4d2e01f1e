#include "ReportTestSupport.h"

#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/W4Report.h"
#include "core/reports/YtdReport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList Texts(const TReportDocument& doc) {
    QStringList texts;
    for (const TReportPage& page : doc.Pages)
        for (const TReportItem& item : page.Items)
            if (item.Kind == TReportItemKind::Text) texts << item.Text;
    return texts;
}

std::unique_ptr<TEmployeeRec> Employee() {
    auto e = std::make_unique<TEmployeeRec>();
    e->FirstName = "Ada";
    e->MiddleName = "K";
    e->LastName = "Byron";
    e->WorkState = "NJ";
    e->CityName = "Newark";
    e->OtherRateDesc = "Piece work";
    e->SocSecNum = "123-45-6789";
    e->Address = "12 Main St";
    e->City = "Trenton";
    e->State = "NJ";
    e->ZipCode = "08608";
    e->Single = true;
    return e;
}

} // namespace

TEST(YtdReport, PrintsOnlyWhatIsNotZeroWithTheTotalsReAdded) {
    auto e = Employee();
    e->ToDate(tdWages, iYtd) = 1000;
    e->ToDate(tdOtherTimePay, iYtd) = 200;
    e->ToDate(tdOtherTimePaid, iYtd) = 12.5;
    e->ToDate(tdFederalTax, iYtd) = 150;
    e->ToDate(tdTPSPGross, iYtd) = 40;
    e->ToDate(tdStateEarning, iYtd) = 1200;
    e->ToDate(tdGrossWages, iYtd) = 999; // stale: re-added as posting would
    auto c = std::make_unique<TCompanyRec>();
    c->PayDateFrom = "03/03/2025";
    c->IncludeTips = true;

    TReportSystem rs;
    YtdReport::Configure(rs, *e, *c, nullptr);
    EXPECT_EQ(rs.TitlePreview, "Year-to-Date Report Preview");
    const TReportDocument doc = rs.Generate();
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_EQ(doc.Pages[0].Width, 8.5) << "portrait";
    EXPECT_EQ(e->ToDate(tdGrossWages, iYtd), 999) << "the record itself is left alone";
    const QStringList texts = Texts(doc);
    for (const char* expected :
         {"Year-to-Date Payroll Report", "Of Employee Ada Byron", "As of March 3, 2025",
          "Regular wages", "Piece work", "Total earnings", "1,200.00", "Net amount paid",
          "1,050.00", "Piece work paid", "12.500000", "NJ state taxable earnings"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
    for (const char* absent :
         {"Over time pay", "Total employer liabilities", "Medicare wages", "Other time paid"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(absent))) << absent;
    // The third-party sick pay closes the list, after the state and city lines.
    EXPECT_GT(texts.indexOf("Gross Third-Party Sick Pay"),
              texts.indexOf("NJ state taxable earnings"));
}

TEST(W4Report, FillsTheShippedPageFromTheCertificate) {
    auto e = Employee();
    e->FW4Box2c = true;
    e->FW4Box3a = 4000;
    e->FW4Box3b = 1500;
    e->FW4Box3 = 5500;
    e->FW4Box4b = 12345;
    auto c = std::make_unique<TCompanyRec>();
    c->Name = "Acme Tools";
    c->Address = "1 Mill Rd";
    c->SuiteNum = "4B";
    c->City = "Newark";
    c->State = "NJ";
    c->ZipCode = "07102";
    c->FederalID = "12-3456789";

    const QHash<QString, QString> p = W4Report::Params(*e, *c);
    EXPECT_EQ(p.value("Address"), "12 MAIN ST");
    EXPECT_EQ(p.value("CityStateZip"), "Trenton NJ 08608");
    EXPECT_EQ(p.value("Single"), "X");
    EXPECT_FALSE(p.contains("Married"));
    EXPECT_EQ(p.value("FW4Box2c"), "X");
    EXPECT_EQ(p.value("FW4Box3"), "5,500");
    EXPECT_EQ(p.value("FW4Box4a"), "0");
    EXPECT_EQ(p.value("FW4Box4b"), "12,345");
    EXPECT_FALSE(p.contains("FW4Box4c")) << "no extra withholding: nothing printed";
    EXPECT_EQ(p.value("EmployerAddress1"), "1 Mill Rd STE 4B");
    EXPECT_EQ(p.value("EmployerEIN"), "12-3456789");
    e->FedAddTax = 1234.5;
    EXPECT_EQ(W4Report::Params(*e, *c).value("FW4Box4c"), "1,234.50");

    // Every parameter has its slot on the shipped page (a misspelt one raises).
    TReportProject project(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"));
    TReportSystem rs;
    W4Report::Configure(rs, project, *e, *c, nullptr);
    const TReportDocument doc = rs.Generate();
    ASSERT_EQ(doc.Pages.size(), 1u);
    const QStringList texts = Texts(doc);
    for (const char* expected : {"Employee's Withholding Certificate", "2025", "Step 1:", "Step 5:",
                                 "Ada", "Byron", "123-45-6789", "1,234.50", "Acme Tools"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
}
