#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/PayPeriod.h"
#include "core/util/Prompt.h"
#include "gui/payroll/FrmManual.h"
#include "gui/payroll/FrmPriorPayPeriods.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/reports/WindowPage.h"
#include "gui/widgets/RSNavigator.h"
#include "gui/yearend/FrmPPPOther.h"
#include "gui/yearend/FrmPPPSummary.h"
#include "gui/yearend/HistoryGroups.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Three posted periods: the first employee paid in each, the second one
// with no check in period 2. Pay dates 01/17, 01/24 and 01/31/2025.
const char* const kDates[][3] = {{"01/06/2025", "01/12/2025", "01/17/2025"},
                                 {"01/13/2025", "01/19/2025", "01/24/2025"},
                                 {"01/20/2025", "01/26/2025", "01/31/2025"}};
const double kWages[2][3] = {{1000, 1100, 1200}, {500, 0, 700}};
const double kFica[2][3] = {{62, 68.2, 74.4}, {31, 0, 43.4}};
const int kChecks[2][3] = {{1001, 1003, 1005}, {1002, 0, 1006}};

void GiveHistory(TDataModule& dm, int periods) {
    for (int n = 1; n <= 2; ++n) {
        dm.RSEmployee.SetCurrentRecord(n);
        dm.RSEmployee.GetRec();
        TEmployeeRec& e = dm.EmployeeRec;
        for (int k = 1; k <= periods; ++k) {
            const double wages = kWages[n - 1][k - 1], fica = kFica[n - 1][k - 1];
            for (TToDateItem item : {tdWages, tdGrossWages, tdFedEarnings})
                e.History[item][k] = wages;
            e.History[tdFICATax][k] = e.History[tdFICALib][k] = e.History[tdTotalDeduct][k] = fica;
            e.History[tdTotalLib][k] = fica;
            e.History[tdNetPay][k] = wages - fica;
            e.PPPCheckNumber[k] = kChecks[n - 1][k - 1];
        }
        e.ToDate(tdGrossWages, iYtd) = 5000;
        dm.RSEmployee.PostRec();
    }
    dm.CompanyRec.PayPeriodCount = periods;
    for (int k = 1; k <= periods; ++k) {
        dm.CompanyRec.PPPDateFrom[k] = kDates[k - 1][0];
        dm.CompanyRec.PPPDateTo[k] = kDates[k - 1][1];
        dm.CompanyRec.PPPPayDate[k] = kDates[k - 1][2];
    }
    dm.RSCompany.PostRec();
    dm.RSEmployee.FirstRec();
}

struct THistoryFixture {
    TShellFixture Shell;

    explicit THistoryFixture(int periods = 3) {
        Shell.Open(Shell.CopySample(Shell.Data(), QStringLiteral("Acme")));
        GiveHistory(Dm(), periods);
    }
    TDataModule& Dm() { return Shell.Dm(); }
};

QString Shown(const THistoryGroups* groups, const char* name) {
    const QLabel* amount = groups->Amount(QString::fromLatin1(name));
    return amount ? amount->text() : QStringLiteral("<none>");
}

// First, Prior, Next and Last as enabled, in that order.
QList<bool> PeriodButtons(const TFrmPriorPayPeriods& w) {
    QList<bool> enabled;
    for (const char* name : {"BtnFirst", "BtnPrior", "BtnNext", "BtnLast"})
        enabled << w.PeriodButton(name)->isEnabled();
    return enabled;
}

} // namespace

class PriorPeriodsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void MenuCommandOpensTheLastPeriod();
    void StepsThroughPeriodsAndEmployees();
    void OnePeriodDisablesStepping();
    void SummaryAddsUpEveryEmployee();
    void RangeRefusalPutsTheListsBack();
    void ManualEntryOpensTheLastPeriodRange();
};

void PriorPeriodsTest::MenuCommandOpensTheLastPeriod() {
    THistoryFixture f;
    f.Shell.Main->RefreshWindow();
    QVERIFY(f.Shell.Enabled("MnuPriorPeriods"));
    QString caption;
    int period = 0;
    TInModal<TFrmPriorPayPeriods> window([&](TFrmPriorPayPeriods* w) {
        caption = w->windowTitle();
        period = w->Period();
        SaveShot(w, QStringLiteral("PriorPayPeriods"));
    });
    f.Shell.Action("MnuPriorPeriods")->trigger();
    QVERIFY(window.Ran());
    QCOMPARE(caption, QStringLiteral("Prior Payroll Periods"));
    QCOMPARE(period, 3);
}

void PriorPeriodsTest::StepsThroughPeriodsAndEmployees() {
    THistoryFixture f;
    TFrmPriorPayPeriods w(f.Dm());
    QCOMPARE(w.PeriodList()->count(), 3);
    QCOMPARE(w.PeriodList()->itemText(1), QStringLiteral("01/24/2025 (2)"));
    QCOMPARE(PeriodButtons(w), (QList<bool>{true, true, false, false}));
    QVERIFY(w.Button("BtnOther")->isEnabled());
    QCOMPARE(Shown(w.Groups(), "Wages"), QStringLiteral("1,200.00"));

    w.PeriodButton("BtnFirst")->click();
    QCOMPARE(w.Period(), 1);
    QCOMPARE(w.PeriodList()->currentIndex(), 0);
    QCOMPARE(PeriodButtons(w), (QList<bool>{false, false, true, true}));
    QCOMPARE(w.Value("PayPeriod")->text(), QStringLiteral("01/06/2025 to 01/12/2025"));
    QCOMPARE(w.Value("PayDate")->text(), QStringLiteral("01/17/2025"));
    QCOMPARE(w.Value("CheckNumber")->text(), QStringLiteral("1001"));
    QCOMPARE(Shown(w.Groups(), "NetPay"), QStringLiteral("938.00"));

    w.PeriodButton("BtnNext")->click();
    QCOMPARE(w.Period(), 2);
    QCOMPARE(PeriodButtons(w), (QList<bool>{true, true, true, true}));
    w.PeriodList()->setCurrentIndex(2);
    QCOMPARE(w.Period(), 3);
    w.PeriodButton("BtnPrior")->click();
    QCOMPARE(w.Period(), 2);
    QCOMPARE(w.PeriodList()->currentIndex(), 1);

    // The second employee had no check in period 2: no check number and
    // nothing paid.
    w.show();
    w.Navigator()->Click(nbNext);
    QCOMPARE(f.Dm().RSEmployee.CurrentRecord(), 2);
    QCOMPARE(w.Value("Name")->text(), TrimText(f.Dm().EmployeeRec.FullName));
    QVERIFY(!w.Value("CheckNumber")->isVisible());
    QVERIFY(!w.findChild<QLabel*>(QStringLiteral("LblCheckCaption"))->isVisible());
    for (const char* name : {"Wages", "GrossWages", "FICATax", "NetPay", "TotalLib"})
        QCOMPARE(Shown(w.Groups(), name), QStringLiteral("0.00"));
    w.PeriodButton("BtnLast")->click();
    QVERIFY(w.Value("CheckNumber")->isVisible());
    QCOMPARE(w.Value("CheckNumber")->text(), QStringLiteral("1006"));
    QCOMPARE(Shown(w.Groups(), "GrossWages"), QStringLiteral("700.00"));

    // Print goes through the report preview, with the statement as the
    // window shows it; the preview saves it as PDF.
    TInModal<TFrmReportPreview> preview([](TFrmReportPreview* p) {
        QCOMPARE(p->windowTitle(), QStringLiteral("Prior Payroll Periods"));
        QVERIFY(p->Button(QStringLiteral("BtnPdf"))->isEnabled());
        p->reject();
    });
    w.PrintClick();
    QVERIFY(preview.Ran());
    const TReportDocument doc = WindowPageDocument(w.Page(), w.windowTitle());
    QCOMPARE(doc.Pages.size(), std::size_t(1));
    QStringList texts;
    for (const TReportItem& item : doc.Pages[0].Items) {
        texts << item.Text;
        QVERIFY(item.X1 >= 0 && item.X1 <= doc.Pages[0].Width);
        QVERIFY(item.Y1 >= 0 && item.Y1 <= doc.Pages[0].Height);
    }
    for (const char* shown : {"Earnings Statement", "1006", "700.00", "Earnings"})
        QVERIFY2(texts.contains(QLatin1String(shown)), shown);
    QVERIFY(!texts.contains(QStringLiteral("Check #:")) || w.Value("CheckNumber")->isVisible());
}

void PriorPeriodsTest::OnePeriodDisablesStepping() {
    THistoryFixture f(1);
    TFrmPriorPayPeriods w(f.Dm());
    QCOMPARE(w.Period(), 1);
    QCOMPARE(PeriodButtons(w), (QList<bool>{false, false, false, false}));
    QVERIFY(!w.Button("BtnOther")->isEnabled());
    TFrmPPPOther other(f.Dm(), false);
    QCOMPARE(other.Label(QStringLiteral("LblReportName"))->text(),
             QStringLiteral("Initial Earnings Report"));
    QCOMPARE(Shown(other.Groups(), "GrossPay"), QStringLiteral("1,000.00"));
}

void PriorPeriodsTest::SummaryAddsUpEveryEmployee() {
    THistoryFixture f;
    const int before = f.Dm().RSEmployee.CurrentRecord();
    TFrmPPPSummary w(f.Dm(), 3);
    SaveShot(&w, QStringLiteral("PPPSummary"));
    QCOMPARE(f.Dm().RSEmployee.CurrentRecord(), before);
    QCOMPARE(w.Label(QStringLiteral("LblPeriod"))->text(),
             QStringLiteral("For the Payroll Period 01/20/2025 to 01/26/2025"));
    QCOMPARE(w.Label(QStringLiteral("LblPayDate"))->text(), QStringLiteral("Pay Date 01/31/2025"));
    // Period 3: wages 1,200 + 700, social security tax 74.40 + 43.40.
    QCOMPARE(Shown(w.Groups(), "Wages"), QStringLiteral("1,900.00"));
    QCOMPARE(Shown(w.Groups(), "GrossPay"), QStringLiteral("1,900.00"));
    QCOMPARE(Shown(w.Groups(), "TotalDeductions"), QStringLiteral("117.80"));
    QCOMPARE(Shown(w.Groups(), "NetPay"), QStringLiteral("1,782.20"));
    QCOMPARE(Shown(w.Groups(), "TotalLiabilities"), QStringLiteral("117.80"));
    QCOMPARE(Shown(w.Groups(), "FedEarnings"), QStringLiteral("1,900.00"));
}

void PriorPeriodsTest::RangeRefusalPutsTheListsBack() {
    THistoryFixture f;
    TFrmPPPOther w(f.Dm(), false);
    QCOMPARE(w.FromList()->objectName(), QStringLiteral("CbxPayDateFrom"));
    QCOMPARE(w.Label(QStringLiteral("LblReportName"))->text(),
             QStringLiteral("Year-to-Date Earnings Report"));
    QCOMPARE(Shown(w.Groups(), "Wages"), QStringLiteral("3,300.00"));

    w.FromList()->setCurrentIndex(1);
    w.ToList()->setCurrentIndex(1);
    QCOMPARE(w.From(), 2);
    QCOMPARE(w.To(), 2);
    QCOMPARE(w.Label(QStringLiteral("LblReportName"))->text(),
             QStringLiteral("Periodic Earnings Report"));
    QCOMPARE(w.Label(QStringLiteral("LblPeriod"))->text(),
             QStringLiteral("For the Period 01/13/2025 to 01/19/2025"));

    // A From after the To is refused: From back on period 2, To on the last.
    w.FromList()->setCurrentIndex(2);
    QCOMPARE(f.Shell.Boxes().size(), 1);
    QVERIFY(f.Shell.Boxes()[0].startsWith(QStringLiteral("The pay date from cannot be")));
    QCOMPARE(w.FromList()->currentIndex(), 1);
    QCOMPARE(w.ToList()->currentIndex(), 2);
    QCOMPARE(w.From(), 2);
    QCOMPARE(w.To(), 3);
    QCOMPARE(Shown(w.Groups(), "Wages"), QStringLiteral("2,300.00"));
}

void PriorPeriodsTest::ManualEntryOpensTheLastPeriodRange() {
    TShellFixture shell;
    shell.Prompt.AnswerYes = true;
    shell.Open(shell.CopySample(shell.Data(), QStringLiteral("Acme")));
    TDataModule& dm = shell.Dm();
    ProcessPayPeriod(dm, {"02/03/2025", "02/16/2025", "02/21/2025", "1011", 2}, false, false, {});
    GiveHistory(dm, 3);
    shell.Prompt.AnswerYes = false;
    // Record 2 is paid biweekly, so manual entry opens on it.
    TFrmManual manual(dm, false, {});
    QCOMPARE(dm.RSEmployee.CurrentRecord(), 2);
    QVERIFY(manual.Button("BtnPriorPeriods")->isEnabled());
    QString name;
    int from = 0, to = 0;
    TInModal<TFrmPPPOther> window([&](TFrmPPPOther* w) {
        name = w->Label(QStringLiteral("LblReportName"))->text();
        from = w->From();
        to = w->To();
        SaveShot(w, QStringLiteral("PPPOther"));
    });
    manual.Button("BtnPriorPeriods")->click();
    QVERIFY(window.Ran());
    QCOMPARE(name, QStringLiteral("Last Earnings Report"));
    QCOMPARE(from, 3);
    QCOMPARE(to, 3);
}

QTEST_MAIN(PriorPeriodsTest)
#include "PriorPeriodsTest.moc"
