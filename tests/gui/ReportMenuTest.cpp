#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/reports/ReportSnapshot.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/controls/DateEdit.h"
#include "gui/data/FrmStateList.h"
#include "gui/reports/FrmCustomPayRpt.h"
#include "gui/reports/FrmIndEmpPayRpt.h"
#include "gui/reports/FrmPriorPayDatesRpt.h"
#include "gui/reports/FrmReconcileRpt.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/reports/FrmReportType.h"
#include "gui/reports/FrmReports.h"
#include "gui/reports/FrmTaxLiability.h"
#include "gui/reports/PayDateRange.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Gives the first employee of a closed client file a computed, unposted pay
// period, so that one earnings statement is waiting to be printed.
void GiveOneProcessedEmployee(TShellFixture& f, const QString& file) {
    TDataModule& dm = f.Dm();
    dm.OpenClientFile(file);
    dm.RSEmployee.FirstRec();
    dm.EmployeeRec.ToDate(tdWages, iCur) = 800;
    dm.EmployeeRec.ToDate(tdGrossWages, iCur) = 800;
    dm.EmployeeRec.ToDate(tdFederalTax, iCur) = 60;
    dm.EmployeeRec.ToDate(tdTotalDeduct, iCur) = 60;
    dm.EmployeeRec.ToDate(tdNetPay, iCur) = 740;
    dm.RSEmployee.PostRec();
    dm.CompanyRec.PayDateFrom = "03/03/2025";
    dm.CompanyRec.PayDateTo = "03/16/2025";
    dm.CompanyRec.PayDate = "03/21/2025";
    dm.CompanyRec.PayrollPosted = false;
    dm.CompanyRec.GenerateChk = false;
    dm.RSCompany.PostRec();
    dm.CloseClientFile();
}

// Gives a closed client file two posted pay periods in which its first
// employee was paid, the second time without a check number.
void GiveHistory(TShellFixture& f, const QString& file) {
    TDataModule& dm = f.Dm();
    dm.OpenClientFile(file);
    dm.RSEmployee.FirstRec();
    const double gross[] = {1000, 500}, fica[] = {62, 31};
    for (int k = 1; k <= 2; ++k) {
        dm.EmployeeRec.History[tdGrossWages][k] = gross[k - 1];
        dm.EmployeeRec.History[tdNetPay][k] = gross[k - 1] - fica[k - 1];
        dm.EmployeeRec.History[tdFICATax][k] = fica[k - 1];
        dm.EmployeeRec.History[tdFICALib][k] = fica[k - 1];
    }
    dm.EmployeeRec.PPPCheckNumber[1] = 1001;
    dm.RSEmployee.PostRec();
    dm.CompanyRec.PayPeriodCount = 2;
    const char* dates[][3] = {{"01/06/2025", "01/12/2025", "01/17/2025"},
                              {"01/13/2025", "01/19/2025", "01/24/2025"}};
    for (int k = 1; k <= 2; ++k) {
        dm.CompanyRec.PPPDateFrom[k] = dates[k - 1][0];
        dm.CompanyRec.PPPDateTo[k] = dates[k - 1][1];
        dm.CompanyRec.PPPPayDate[k] = dates[k - 1][2];
    }
    dm.RSCompany.PostRec();
    dm.CloseClientFile();
}

double TextY(const TReportPage& page, const QString& text) {
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text && item.Text == text) return item.Y1;
    return -1;
}

} // namespace

// The print menu's entries run through the report date dialog into the preview.
class ReportMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void PrintMenuEntriesOpenTheirReportInThePreview() {
        TShellFixture f;
        const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
        f.GiveToDateTotals(file);
        GiveOneProcessedEmployee(f, file);
        f.Open(file);
        // The first employee has month, quarter and year totals and a
        // computed pay period; the sample's twelve employees all have rates.
        const struct {
            const char* Item;
            const char* Caption;
            int Pages;
            bool AsksDate; // the report date dialog comes first
        } cases[] = {
            {"MnuPrintRoster", "Employee Roster Preview", 12, true},
            {"MnuPrintLabels", "Employee Labels Preview (Avery 5160)", 1, false},
            {"MnuPrintMtdDetail", "Month-to-Date Detailed Report Preview", 1, true},
            {"MnuPrintMtdJournal", "Month-to-Date Payroll Journal Preview", 1, true},
            {"MnuPrintQtdDetail", "Quarter-to-Date Detailed Report Preview", 1, true},
            {"MnuPrintQtdJournal", "Quarter-to-Date Payroll Journal Preview", 1, true},
            {"MnuPrintYtdDetail", "Year-to-Date Detailed Report Preview", 1, true},
            {"MnuPrintYtdJournal", "Year-to-Date Payroll Journal Preview", 1, true},
            {"MnuPrintUnemployment", "State Unemployment and Disability Tax Report Preview", 1,
             true},
            {"MnuPrintMtdDept", "Month-to-Date Report by Department Preview", 1, true},
            {"MnuPrintQtdDept", "Quarter-to-Date Report by Department Preview", 1, true},
            {"MnuPrintYtdDept", "Year-to-Date Report by Department Preview", 1, true},
            {"MnuReportJournal", "Employee Payroll Journal Preview", 1, true},
            {"MnuReportDepartmental", "Current Report by Department Preview", 1, true},
        };
        for (const auto& c : cases) {
            QVERIFY2(f.Enabled(c.Item), c.Item);
            QString caption;
            int pages = 0;
            TInModal<TFrmReports> dialog([](TFrmReports* d) {
                if (d->ReportDate()->isEnabled())
                    d->ReportDate()->setText(QStringLiteral("03/31/2025"));
                d->BtnOk()->click();
            });
            TInModal<TFrmStateList> state([](TFrmStateList* d) { d->BtnOk()->click(); });
            TInModal<TFrmReportPreview> preview([&](TFrmReportPreview* p) {
                caption = p->windowTitle();
                pages = p->PageCount();
                p->reject();
            });
            f.Action(c.Item)->trigger();
            QVERIFY2(dialog.Ran() == c.AsksDate, c.Item);
            QVERIFY2(preview.Ran(),
                     qPrintable(QString::fromLatin1(c.Item) + u' ' + f.Boxes().join(u'|')));
            QCOMPARE(caption, QString(c.Caption));
            QCOMPARE(pages, c.Pages);
        }
        // The current payroll's reports, printed last, print its pay date and
        // leave no kept date behind.
        QVERIFY(TFrmReports::KeptDate.isEmpty());

        // A date that is not one keeps the dialog open with the message.
        f.Prompt.Shown.clear();
        TInModal<TFrmReports> bad([&](TFrmReports* d) {
            d->ReportDate()->setText(QStringLiteral("02/30/2025"));
            d->BtnOk()->click();
            QVERIFY(d->isVisible());
            d->reject();
        });
        f.Action("MnuPrintYtdDetail")->trigger();
        QVERIFY(bad.Ran());
        QVERIFY(f.Boxes().contains("The report date is invalid"));
    }

    void StandardReportOffersTheMiddleOfThePageForOneStatement() {
        TShellFixture f;
        const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
        GiveOneProcessedEmployee(f, file);
        f.Open(file);
        QVERIFY(f.Enabled("MnuReportStandard"));
        const QString question = QStringLiteral(
            "Would you like to start printing the report in the middle of the page?");
        // Yes starts the statement in the lower half; No (the default) at the top.
        const struct {
            int Answer;
            double TitleY;
        } cases[] = {{id::Yes, 6.0 - 0.125}, {id::No, 0.625 - 0.125}};
        for (const auto& c : cases) {
            f.Prompt.Shown.clear();
            f.Prompt.Answers << c.Answer;
            bool standardFirst = false;
            TInModal<TFrmReportType> type([&](TFrmReportType* d) {
                standardFirst = d->Standard()->isChecked();
                d->findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
            });
            TReportDocument shown;
            TInModal<TFrmReportPreview> preview([&](TFrmReportPreview* p) {
                shown = p->Document();
                p->reject();
            });
            f.Action("BtnReports")->trigger();
            QVERIFY(type.Ran() && preview.Ran());
            QVERIFY2(standardFirst, "checks are not generated: standard is preselected");
            QCOMPARE(f.Boxes(), QStringList{question});
            QCOMPARE(f.Prompt.Shown[0].Flags & mb::DefButtonMask, unsigned(mb::DefButton2));
            QVERIFY(!shown.Pages.empty());
            QCOMPARE(TextY(shown.Pages[0], QStringLiteral("Earnings Statement")), c.TitleY);
        }

        // The condensed layout asks nothing; its statements come from the report project.
        QVERIFY(QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"),
                            f.Paths().ReportProjectFile()));
        f.Prompt.Shown.clear();
        TInModal<TFrmReportType> condensed([](TFrmReportType* d) {
            d->Condensed()->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
        });
        TInModal<TFrmReportPreview> preview([](TFrmReportPreview* p) { p->reject(); });
        f.Main->RunCommand(TCommandId::ReportStandard);
        QVERIFY(condensed.Ran());
        QVERIFY2(preview.Ran(), qPrintable(f.Boxes().join(u'|')));
        QVERIFY(!f.Boxes().contains(question));
    }

    void PostedPeriodReportsRefuseAReversedRangeAndPreview() {
        TShellFixture f;
        const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
        GiveHistory(f, file);
        f.Open(file);
        const QString reversed = TildeToLineBreak(
            QStringLiteral("The pay date from cannot be~greater than the pay date to."));

        QString caption;
        TInModal<TFrmReconcileRpt> reg([&](TFrmReconcileRpt* d) {
            QCOMPARE(d->Range()->From(), 1);
            QCOMPARE(d->Range()->To(), 2);
            d->Range()->FromList()->setCurrentIndex(1);
            d->Range()->ToList()->setCurrentIndex(0);
            d->BtnOk()->click();
            QVERIFY(d->isVisible());
            QVERIFY(f.Boxes().contains(reversed));
            d->Range()->ToList()->setCurrentIndex(1);
            d->BtnOk()->click();
        });
        TInModal<TFrmReportPreview> preview([&](TFrmReportPreview* p) {
            caption = p->windowTitle();
            p->reject();
        });
        f.Action("MnuPrintRegister")->trigger();
        QVERIFY(reg.Ran() && preview.Ran());
        QCOMPARE(caption, QString("Payroll Register Report Preview"));

        TInModal<TFrmCustomPayRpt> custom([](TFrmCustomPayRpt* d) {
            d->Journal()->setChecked(true);
            d->BtnOk()->click();
        });
        TInModal<TFrmReportPreview> journal([&](TFrmReportPreview* p) {
            caption = p->windowTitle();
            p->reject();
        });
        f.Action("MnuPrintCustomPeriod")->trigger();
        QVERIFY(custom.Ran() && journal.Ran());
        QCOMPARE(caption, QString("Custom Period Payroll Report Journal Preview"));

        // Social security is the employee's and the employer's share.
        f.Prompt.Shown.clear();
        TInModal<TFrmTaxLiability> window([&](TFrmTaxLiability* w) {
            QCOMPARE(w->Amount("Social Security"), QString("186.00"));
            QCOMPARE(w->Amount("Total Form 941 Liability"), QString("$186.00"));
            QCOMPARE(w->PeriodText(), QString("For the period 01/06/2025 to 01/19/2025"));
            w->Range()->FromList()->setCurrentIndex(1);
            QCOMPARE(w->Amount("Social Security"), QString("62.00"));
            w->Range()->ToList()->setCurrentIndex(0); // before From: refused
            QVERIFY(f.Boxes().contains(reversed));
            QCOMPARE(w->Amount("Social Security"), QString("62.00"));
            QCOMPARE(w->Range()->From(), 2);
            QCOMPARE(w->Range()->To(), 2);
            w->reject();
        });
        f.Action("MnuTaxLiabilities")->trigger();
        QVERIFY(window.Ran());
    }

    void PriorStatementAndIndividualWindowsKeepTheirRangeRules() {
        TShellFixture f;
        const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
        GiveHistory(f, file);
        f.Open(file);

        QString caption;
        auto closePreview = [&](TFrmReportPreview* p) {
            caption = p->windowTitle();
            p->reject();
        };
        TInModal<TFrmPriorPayDatesRpt> prior([](TFrmPriorPayDatesRpt* d) {
            QVERIFY(d->Standard()->isChecked());
            QCOMPARE(d->PayDates()->count(), 2);
            QCOMPARE(d->PayDates()->currentText(), QString("01/24/2025 (2)"));
            d->Journal()->setChecked(true);
            d->BtnOk()->click();
        });
        TInModal<TFrmReportPreview> journal(closePreview);
        f.Action("MnuPrintPriorStatements")->trigger();
        QVERIFY(prior.Ran() && journal.Ran());
        QCOMPARE(caption, QString("Employee Payroll Journal Preview"));

        const QString reversed = TildeToLineBreak(
            QStringLiteral("The pay date from cannot be~greater than the pay date to."));
        const QString noData =
            QStringLiteral("There is no payroll data available for the period selected.");
        TInModal<TFrmIndEmpPayRpt> individual([&](TFrmIndEmpPayRpt* d) {
            // The statements run the year to date from pay period 1.
            QVERIFY(d->Statements()->isChecked());
            QCOMPARE(d->Range()->From(), 1);
            QCOMPARE(d->Range()->To(), 2);
            QVERIFY(!d->Range()->FromList()->isEnabled());
            d->Journal()->setChecked(true);
            QVERIFY(d->Range()->FromList()->isEnabled());
            d->Range()->FromList()->setCurrentIndex(1);
            d->Range()->ToList()->setCurrentIndex(0);
            d->BtnOk()->click();
            QVERIFY(d->isVisible());
            QVERIFY(f.Boxes().contains(reversed));
            d->Range()->ToList()->setCurrentIndex(1);
            // Only the first employee in the file was paid.
            d->Employees()->setCurrentIndex(d->Employees()->findData(0) == 0 ? 1 : 0);
            d->BtnOk()->click();
            QVERIFY(d->isVisible());
            QVERIFY(f.Boxes().contains(noData));
            d->Employees()->setCurrentIndex(d->Employees()->findData(0));
            d->Statements()->setChecked(true);
            QCOMPARE(d->Range()->From(), 1);
            QVERIFY(!d->Range()->FromList()->isEnabled());
            d->BtnOk()->click();
        });
        TInModal<TFrmReportPreview> statements(closePreview);
        f.Action("MnuPrintIndividual")->trigger();
        QVERIFY(individual.Ran() && statements.Ran());
        QCOMPARE(caption, QString("Employee Earnings Statement Preview"));
    }

    void SavedReportsShowsHowToLoadASnapshotAndLoadsIt() {
        TShellFixture f;
        const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
        f.Open(file);
        TReportDocument saved;
        saved.Pages.resize(2);
        const QString ndr = f.Dir.filePath(QStringLiteral("kept.ndr"));
        ReportSnapshot::Save(saved, ndr, {});
        f.Prompt.FileAnswers << ndr;
        QString caption, before, openCaption;
        int pages = 0;
        TInModal<TFrmReportPreview> preview([&](TFrmReportPreview* p) {
            caption = p->windowTitle();
            const TReportPage& page = p->Document().Pages.at(0);
            if (!page.Items.empty()) before = page.Items.front().Text;
            openCaption = p->Button(QStringLiteral("BtnOpen"))->text();
            p->Button(QStringLiteral("BtnOpen"))->click();
            pages = p->PageCount();
            p->reject();
        });
        f.Main->RunCommand(TCommandId::PrintSaved);
        QVERIFY(preview.Ran());
        QCOMPARE(caption, QString("Saved Reports Preview"));
        // The page names the button the preview has.
        QCOMPARE(before, "Click " + openCaption + " (Ctrl+O) to load a saved report.");
        QCOMPARE(pages, 2);
    }
};

QTEST_MAIN(ReportMenuTest)
#include "ReportMenuTest.moc"
