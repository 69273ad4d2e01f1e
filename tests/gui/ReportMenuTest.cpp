#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "gui/controls/DateEdit.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/reports/FrmReports.h"

#include <QPushButton>

// The print menu's entries run through the report date dialog into the preview.
class ReportMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void PrintMenuEntriesOpenTheirReportInThePreview() {
        TShellFixture f;
        const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
        f.GiveToDateTotals(file);
        f.Open(file);
        const struct {
            const char* Item;
            const char* Caption;
            int Pages;
        } cases[] = {
            {"MnuPrintYtdDetail", "Year-to-Date Detailed Report Preview", 1},
            {"MnuPrintYtdJournal", "Year-to-Date Payroll Journal Preview", 1},
            {"MnuPrintYtdDept", "Year-to-Date Report by Department Preview", 1},
        };
        for (const auto& c : cases) {
            QVERIFY2(f.Enabled(c.Item), c.Item);
            QString caption;
            int pages = 0;
            TInModal<TFrmReports> dialog([](TFrmReports* d) {
                d->ReportDate()->setText(QStringLiteral("03/31/2025"));
                d->BtnOk()->click();
            });
            TInModal<TFrmReportPreview> preview([&](TFrmReportPreview* p) {
                caption = p->windowTitle();
                pages = p->PageCount();
                p->reject();
            });
            f.Action(c.Item)->trigger();
            QVERIFY2(dialog.Ran() && preview.Ran(), c.Item);
            QCOMPARE(caption, QString(c.Caption));
            QCOMPARE(pages, c.Pages);
        }
        QCOMPARE(TFrmReports::KeptDate, QString("03/31/2025"));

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
};

QTEST_MAIN(ReportMenuTest)
#include "ReportMenuTest.moc"
