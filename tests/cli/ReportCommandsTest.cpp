#include "CliTestSupport.h"
#include "GoldenText.h"

#include "../core/payroll/PostingFixture.h"
#include "core/reports/ReportSnapshot.h"
#include "core/storage/DataModule.h"
#include "core/util/Numbers.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A sample client with a hand-made pay period: the first `paid` employees in
// file order get fixed amounts in the current period (and ten times as much
// before it in the year), everyone else nothing. Deterministic, so that the
// rendered statements can be compared with committed references.
class TPayrollFixture {
public:
    explicit TPayrollFixture(int paid, bool includeTips = true) {
        QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"),
                    Cli.Program() + "/TAXFORMS.RAV");
        Cli.Run({"new", "Unused"}); // the first start installs the sample client
        File = Cli.DataFolder() + "Tovik PAYROLL.P25";
        Fill(paid, includeTips);
    }

    TCliRunner Cli;
    QString File;

private:
    void Fill(int paid, bool includeTips) {
        TDataModule dm;
        dm.SetTableFiles(Cli.Program() + "/SALVORA.ST", Cli.Program() + "/SALVORA.CIT");
        ASSERT_TRUE(dm.OpenClientFile(File));
        dm.CompanyRec.PayDateFrom = "03/01/2025";
        dm.CompanyRec.PayDateTo = "03/07/2025";
        dm.CompanyRec.PayDate = "03/10/2025";
        dm.CompanyRec.IncludeTips = includeTips;
        dm.CompanyRec.PayrollPosted = false;
        dm.RSCompany.PostRec();
        TRecordSet& rs = dm.RSEmployee;
        rs.RootRec();
        for (int i = 0; i < dm.EmployeeCount; ++i) {
            rs.NextRec();
            TEmployeeRec& e = dm.EmployeeRec;
            for (int item = 0; item < tdItemCount; ++item)
                e.ToDate(item, iCur) = e.ToDate(item, iYtd) = 0;
            e.RegularTime = e.OverTime = e.HolidayTime = e.VacationTime = e.SickTime = 0;
            e.OtherTime = 0;
            e.CheckNumber = 0;
            if (i < paid) Pay(e, i, dm.CompanyRec.IncludeTips);
            rs.PostRec();
        }
        rs.PopRec();
        dm.CloseClientFile();
    }

    static void Pay(TEmployeeRec& e, int i, bool includeTips) {
        auto set = [&](int item, double amount) {
            e.ToDate(item, iCur) = RoundDec(amount, 2);
            // The fifth employee was hired this period: nothing before it.
            e.ToDate(item, iYtd) = i == 4 ? 0 : RoundDec(amount * 10, 2);
        };
        if (i == 1) e.WorkState = "NY"; // the disability caption of another state
        e.RegularTime = e.StdRegTime != 0 ? e.StdRegTime : 40;
        set(tdWages, e.RegularRate * e.RegularTime);
        if (i % 3 == 0 && !e.Salaried) {
            e.OverTime = 2.5;
            set(tdOverTimePay, e.OverTimeRate * e.OverTime);
        }
        if (i == 0) set(tdTips, 85.40);
        if (i == 2) set(tdBonus, 150);
        if (i == 3) {
            e.VacationTime = 8;
            set(tdVacationPay, e.RegularRate * 8);
        }
        if (i == 5) {
            e.OtherRateDesc = "Shift Differential";
            e.OtherRate = 1.75;
            e.OtherTime = 12;
            set(tdOtherTimePay, 21);
        }
        if (i == 6) set(tdUserPay1, 75); // "Commission"
        double gross = 0;
        for (int item :
             {tdWages, tdOverTimePay, tdVacationPay, tdOtherTimePay, tdBonus, tdUserPay1})
            gross += e.ToDate(item, iCur);
        if (includeTips) gross += e.ToDate(tdTips, iCur);
        set(tdGrossWages, gross);
        const struct {
            int Item;
            double Rate;
        } taxes[] = {{tdFICATax, 0.062},  {tdMedicareTax, 0.0145}, {tdFederalTax, 0.1},
                     {tdStateTax, 0.03},  {tdUnempTax, 0.00425},   {tdDisbTax, 0.0009},
                     {tdFICALib, 0.062},  {tdMedicareLib, 0.0145}, {tdFUTALib, 0.006},
                     {tdUnempLib, 0.028}, {tdDisbLib, 0.005},      {tdFedEarnings, 1},
                     {tdFICAEarnings, 1}, {tdMedEarnings, 1},      {tdFUTAEarnings, 1},
                     {tdStateEarning, 1}, {tdUnempEarning, 1},     {tdDisbEarnings, 1}};
        for (const auto& t : taxes)
            set(t.Item, gross * t.Rate);
        if (i == 1) set(tdHealthIns, 85);
        if (i % 4 == 1) set(tdUserDeduct1, 12.5); // "Union Dues"
        double deduct = 0;
        for (int item = tdFICATax; item <= tdUserDeduct5; ++item)
            if (item != tdTPSPFICATax && item != tdTPSPMedicareTax && item != tdMedSurchargeWages)
                deduct += e.ToDate(item, iCur);
        set(tdTotalDeduct, deduct);
        set(tdNetPay, gross - deduct);
        double lib = 0;
        for (int item = tdFICALib; item <= tdUserLib5; ++item)
            lib += e.ToDate(item, iCur);
        set(tdTotalLib, lib);
        e.CheckNumber = i == 2 ? 0 : 5001 + i;
    }
};

// Baselines of a text on a page, in order.
std::vector<double> TextY(const TReportPage& page, const QString& text) {
    std::vector<double> ys;
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text && item.Text == text) ys.push_back(item.Y1);
    return ys;
}

bool HasText(const TReportPage& page, const QString& text) {
    return !TextY(page, text).empty();
}

const QString kCutLine = QString(75, u'-');

class ReportCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            FAIL() << "pdftotext is missing: scripts/setup installs poppler-utils";
    }
};

TEST_F(ReportCli, StandardStatementsMatchReference) {
    TPayrollFixture fx(3);
    const QString pdf = fx.Cli.Path("standard.pdf"), ndr = fx.Cli.Path("standard.ndr");
    auto r = fx.Cli.Run({"report", "earnings", fx.File, "--pdf", pdf, "--snapshot", ndr});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains("3 pages written."));
    ExpectGolden(PdfText(pdf), "earnings-standard.txt");

    // Two statements on page 1 with the cut line between them; the third at
    // the top of page 2 with its cut line; the summary on its own page.
    const TReportDocument doc = ReportSnapshot::Load(ndr);
    ASSERT_EQ(doc.Pages.size(), 3u);
    EXPECT_EQ(TextY(doc.Pages[0], "Earnings Statement"), (std::vector<double>{0.5, 5.875}));
    EXPECT_EQ(TextY(doc.Pages[0], kCutLine), std::vector<double>{5.578125});
    EXPECT_EQ(TextY(doc.Pages[1], "Earnings Statement"), std::vector<double>{0.5});
    EXPECT_EQ(TextY(doc.Pages[1], kCutLine), std::vector<double>{5.578125});
    EXPECT_TRUE(HasText(doc.Pages[2], "Payroll Summary"));
    EXPECT_FALSE(HasText(doc.Pages[2], "Earnings Statement"));
}

TEST_F(ReportCli, CondensedStatementsMatchReference) {
    TPayrollFixture fx(7);
    const QString pdf = fx.Cli.Path("condensed.pdf"), ndr = fx.Cli.Path("condensed.ndr");
    auto r =
        fx.Cli.Run({"report", "earnings", fx.File, "--condensed", "--pdf", pdf, "--snapshot", ndr});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    ExpectGolden(PdfText(pdf), "earnings-condensed.txt");

    const TReportDocument doc = ReportSnapshot::Load(ndr);
    ASSERT_EQ(doc.Pages.size(), 3u);
    EXPECT_TRUE(HasText(doc.Pages[0], "Page 1 of 2"));
    EXPECT_TRUE(HasText(doc.Pages[1], "Page 2 of 2"));
    EXPECT_FALSE(HasText(doc.Pages[0], "***** End of Report *****"));
    EXPECT_EQ(TextY(doc.Pages[1], "***** End of Report *****"), std::vector<double>{6.0});
    int greys = 0;
    for (const TReportItem& item : doc.Pages[1].Items)
        if (item.Kind == TReportItemKind::FillRect && item.FillColor == 0xFFD9D9D9) {
            ++greys;
            EXPECT_EQ(item.Y1, 5.16);
            EXPECT_EQ(item.Y2, 10.5);
            EXPECT_EQ(item.X1, 0.5);
            EXPECT_EQ(item.X2, 8.0);
        }
    EXPECT_EQ(greys, 1);
    // The grey covers the unused slots: it lies above the template's artwork.
    const auto& items = doc.Pages[1].Items;
    const auto grey = std::find_if(items.begin(), items.end(), [](const TReportItem& i) {
        return i.Kind == TReportItemKind::FillRect && i.FillColor == 0xFFD9D9D9;
    });
    const auto slot5 = std::find_if(items.begin(), items.end(), [](const TReportItem& i) {
        return i.Kind == TReportItemKind::Text && i.Text == "Regular Pay" && i.Y1 > 9;
    });
    ASSERT_NE(slot5, items.end());
    EXPECT_LT(slot5 - items.begin(), grey - items.begin());
    EXPECT_TRUE(HasText(doc.Pages[2], "Payroll Summary"));
}

TEST_F(ReportCli, SingleStatementStartsInTheMiddleOnlyWhenAsked) {
    TPayrollFixture fx(1);
    const struct {
        bool Middle;
        double TitleY;
        bool CutLine;
    } cases[] = {{false, 0.5, true}, {true, 5.875, false}};
    for (const auto& c : cases) {
        const QString ndr = fx.Cli.Path("one.ndr");
        QStringList args{"report", "earnings", fx.File, "--snapshot", ndr};
        if (c.Middle) args << "--middle";
        auto r = fx.Cli.Run(args);
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        const TReportDocument doc = ReportSnapshot::Load(ndr);
        ASSERT_EQ(doc.Pages.size(), 2u) << "middle " << c.Middle;
        EXPECT_EQ(TextY(doc.Pages[0], "Earnings Statement"), std::vector<double>{c.TitleY});
        EXPECT_EQ(HasText(doc.Pages[0], kCutLine), c.CutLine) << "middle " << c.Middle;
    }
}

TEST_F(ReportCli, GrossYearToDateAddsTipsLeftOutOfGrossPay) {
    // Employee 1 (hourly 15.50 x 40 + 2.5 h overtime at 23.25 = 678.13, tips
    // 85.40): with tips outside gross pay the year-to-date gross is 11 times
    // both, i.e. 7,459.43 + 939.40.
    TPayrollFixture fx(1, false);
    const QString pdf = fx.Cli.Path("tips.pdf");
    ASSERT_EQ(fx.Cli.Run({"report", "earnings", fx.File, "--pdf", pdf}).Code, 0);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("8,398.83")) << text.toStdString();
    EXPECT_TRUE(text.contains("678.13"));
}

TEST_F(ReportCli, SnapshotConvertsToTheSamePagesAndDamageIsReported) {
    TPayrollFixture fx(2);
    const QString ndr = fx.Cli.Path("s.ndr"), first = fx.Cli.Path("first.pdf"),
                  second = fx.Cli.Path("second.pdf"), html = fx.Cli.Path("s.html");
    ASSERT_EQ(fx.Cli.Run({"report", "earnings", fx.File, "--pdf", first, "--snapshot", ndr}).Code,
              0);
    auto converted = fx.Cli.Run({"snapshot", ndr, "--pdf", second, "--html", html});
    ASSERT_EQ(converted.Code, 0) << converted.Err.toStdString();
    EXPECT_EQ(PdfText(first), PdfText(second));
    for (const QString& out : {first, second, html, ndr}) // they show pay and bank numbers
        EXPECT_EQ(QFile::permissions(out) &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  0)
            << out.toStdString();
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray markup = page.readAll();
    EXPECT_EQ(markup.count("<svg class=\"page\""), 2);
    EXPECT_TRUE(markup.contains("Tovik Bistro &amp; Market"));

    QFile file(ndr);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    } damaged[] = {
        {"cut.ndr", bytes.left(bytes.size() / 2), "is damaged"},
        {"flipped.ndr", QByteArray(bytes).replace(bytes.size() - 40, 1, "\x7f"), "is damaged"},
        {"foreign.ndr", QByteArray("%PDF-1.4 not a snapshot"), "is not a report snapshot"},
    };
    for (const auto& d : damaged) {
        QFile out(fx.Cli.Path(d.Name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(d.Bytes);
        out.close();
        auto r = fx.Cli.Run({"snapshot", fx.Cli.Path(d.Name), "--pdf", fx.Cli.Path("x.pdf")});
        EXPECT_EQ(r.Code, 1) << d.Name;
        EXPECT_TRUE(r.Err.contains(d.Message)) << d.Name << ": " << r.Err.toStdString();
        EXPECT_FALSE(QFile::exists(fx.Cli.Path("x.pdf"))) << d.Name;
    }
}

// A report aimed at a file the program reads (under any name) is refused
// before anything is written, and the file keeps its bytes.
TEST_F(ReportCli, OutputsNeverReplaceTheirInputs) {
    TPayrollFixture fx(1);
    const QString company = TDataModule::CompanyFileOf(fx.File);
    const QString link = fx.Cli.Path("link.pdf");
    ASSERT_TRUE(QFile::link(fx.File, link));
    const QString ndr = fx.Cli.Path("s.ndr");
    ASSERT_EQ(fx.Cli.Run({"report", "earnings", fx.File, "--snapshot", ndr}).Code, 0);
    const QStringList inputs{fx.File, company, fx.Cli.Program() + "/SALVORA.FTT", ndr};
    QList<QByteArray> before;
    for (const QString& f : inputs)
        before << PostingFixture::Bytes(f);
    const QStringList cases[] = {
        {"report", "earnings", fx.File, "--pdf", fx.File},
        {"report", "earnings", fx.File, "--html", fx.Cli.Path("ok.html"), "--snapshot", company},
        {"report", "earnings", fx.File, "--pdf", link},
        {"report", "earnings", fx.File, "--html", fx.Cli.Program() + "/SALVORA.FTT"},
        {"snapshot", ndr, "--pdf", ndr},
        // No client is open to convert a snapshot: a name of a client's set is one.
        {"snapshot", ndr, "--pdf", fx.File},
        {"snapshot", ndr, "--html", company},
        {"snapshot", ndr, "--html", fx.Cli.DataFolder() + "Tovik PAYROLL.J25"},
    };
    for (const QStringList& args : cases) {
        auto r = fx.Cli.Run(args);
        EXPECT_EQ(r.Code, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains("which the program reads")) << r.Err.toStdString();
    }
    for (qsizetype i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(PostingFixture::Bytes(inputs[i]), before[i]) << inputs[i].toStdString();
    EXPECT_FALSE(QFile::exists(fx.Cli.Path("ok.html"))) << "nothing is written when one is refused";
    EXPECT_FALSE(QFile::exists(fx.Cli.DataFolder() + "Tovik PAYROLL.J25"));
}

TEST_F(ReportCli, UsageAndMissingProject) {
    TPayrollFixture fx(2);
    const struct {
        QStringList Args;
        int Code;
        const char* Err;
    } cases[] = {
        {{"report", "earnings", fx.File}, 2, "at least one of --pdf"},
        {{"report", "earnings", fx.File, "--condensed", "--middle", "--pdf", "x.pdf"},
         2,
         "standard layout only"},
        {{"snapshot", fx.Cli.Path("none.ndr"), "--pdf", fx.Cli.Path("x.pdf")}, 1, "Unable to open"},
        {{"report", "earnings", fx.File, "--middle", "--pdf", fx.Cli.Path("m.pdf")},
         0,
         "--middle ignored"},
    };
    for (const auto& c : cases) {
        auto r = fx.Cli.Run(c.Args);
        EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains(c.Err)) << r.Err.toStdString();
    }
    // Nothing processed: refused with the report menu's reason, nothing written.
    TPayrollFixture none(0);
    const QString empty = none.Cli.Path("empty.pdf");
    const auto refused = none.Cli.Run({"report", "earnings", none.File, "--pdf", empty});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_EQ(refused.Err, "Standard is not available: no payroll has been processed for the "
                           "current pay period.\n");
    EXPECT_FALSE(QFile::exists(empty));

    QFile::remove(fx.Cli.Program() + "/TAXFORMS.RAV");
    auto r =
        fx.Cli.Run({"report", "earnings", fx.File, "--condensed", "--pdf", fx.Cli.Path("c.pdf")});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains("Unable to open the report project")) << r.Err.toStdString();
}

} // namespace
