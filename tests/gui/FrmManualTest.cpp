#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/AutoRun.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/ManualEntry.h"
#include "core/payroll/PayPeriod.h"
#include "core/reports/ReportSystem.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/payroll/FrmManual.h"
#include "gui/widgets/RSNavigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// A copy of the sample client with a biweekly period set up (records 2, 6, 9
// and 12 are paid biweekly), computed by the automatic run when asked, and
// manual entry shown on it.
struct TManualFixture {
    TShellFixture Shell;
    std::unique_ptr<TFrmManual> Window;

    explicit TManualFixture(bool run) {
        Shell.Prompt.AnswerYes = true;
        Shell.Open(Shell.CopySample(Shell.Data(), QStringLiteral("Acme")));
        ProcessPayPeriod(Dm(), {"01/06/2025", "01/19/2025", "01/24/2025", "1001", 2}, false, false,
                         {});
        if (run) RunAutomatic(Dm());
        Shell.Prompt.AnswerYes = false;
        Shell.Prompt.Shown.clear();
    }

    TDataModule& Dm() { return Shell.Dm(); }
    int Record() { return Dm().RSEmployee.CurrentRecord(); }

    void Show(TFrmManual::THooks hooks = {}) {
        Dm().RSEmployee.FirstRec();
        Window = std::make_unique<TFrmManual>(Dm(), false, std::move(hooks));
        Window->show();
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }
    TDollarEdit* Field(const char* name) { return Window->Field(QString::fromLatin1(name)); }
    double Shown(const char* name) { return Field(name)->Value(); }
};

// A text as its box shows it: "~" breaks the line.
QString Box(const QString& text) {
    return QString(text).replace(u'~', u'\r');
}

} // namespace

class FrmManualTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void WalksEligibleEmployeesOnlyAndWrapsAround();
    void CalculateKeepsATypedTaxProcessReplacesIt();
    void ChangedHoursAskToReprocessBeforeLeaving();
    void DeleteFromPayrollRenumbersAndClosingDecidesPosting();
    void HourFieldsFollowTheEmployee();
    void NoEligibleEmployeeOpensNothing();
    void YearToDateReportGoesToThePreview();
};

void FrmManualTest::WalksEligibleEmployeesOnlyAndWrapsAround() {
    TManualFixture f(false);
    f.Show();
    QCOMPARE(f.Record(), 2); // the first eligible one from the first record
    QVERIFY(f.Window->windowTitle().startsWith(QStringLiteral("Employee Manual Entry - ")));
    QList<int> visited;
    for (int i = 0; i < 4; ++i) {
        f.Window->Navigator()->Click(nbNext);
        visited << f.Record();
    }
    QCOMPARE(visited, (QList<int>{6, 9, 12, 2}));
    f.Window->Navigator()->Click(nbPrior);
    QCOMPARE(f.Record(), 12);

    // First reaches an employee of another frequency: refused, and the
    // employee shown stays.
    f.Window->Navigator()->Click(nbFirst);
    QCOMPARE(f.Record(), 12);
    QVERIFY(f.Shell.Boxes().value(0).contains(QStringLiteral("cannot be selected.")));
    SaveShot(f.Window.get(), QStringLiteral("FrmManual"));
}

void FrmManualTest::CalculateKeepsATypedTaxProcessReplacesIt() {
    TManualFixture f(true);
    f.Show();
    const double computedTax = f.Shown("FederalTax");
    const double gross = f.Shown("GrossWages");
    QVERIFY(gross > 0);
    const double otherDeductions = f.Shown("TotalDeduct") - computedTax;

    f.Field("FederalTax")->SetValue(123.45);
    f.Window->Button("BtnCalculate")->click();
    QCOMPARE(f.Shown("FederalTax"), 123.45);
    QCOMPARE(f.Shown("TotalDeduct"), otherDeductions + 123.45);
    QCOMPARE(f.Shown("NetPay"), gross - otherDeductions - 123.45);

    f.Window->Button("BtnProcess")->click();
    QCOMPARE(f.Shown("FederalTax"), computedTax);
    QCOMPARE(f.Shown("NetPay"), gross - otherDeductions - computedTax);
}

void FrmManualTest::ChangedHoursAskToReprocessBeforeLeaving() {
    TManualFixture f(true);
    f.Show();
    f.Window->Navigator()->Click(nbNext); // an hourly employee
    const int record = f.Record();
    const double gross = f.Shown("GrossWages");
    TDollarEdit* hours = f.Field("HolidayTime");
    hours->setFocus();
    QVERIFY(f.Window->FocusFrame()->isVisible());
    QVERIFY(f.Window->Label(QStringLiteral("HolidayTime"))->font().bold());
    QTest::keyClicks(hours, QStringLiteral("8"));
    QVERIFY(f.Window->Modified());
    f.Shell.Prompt.Answers << id::Yes;
    f.Window->Navigator()->Click(nbNext);
    QCOMPARE(f.Shell.Boxes().value(0), Box(ManualEntry::ReprocessQuestion));
    QVERIFY(!f.Window->Modified());

    f.Dm().RSEmployee.SetCurrentRecord(record);
    f.Dm().RSEmployee.GetRec();
    QCOMPARE(f.Dm().EmployeeRec.HolidayTime, 8.0);
    QVERIFY(f.Dm().EmployeeRec.ToDate(tdGrossWages, iCur) > gross);
}

void FrmManualTest::DeleteFromPayrollRenumbersAndClosingDecidesPosting() {
    TManualFixture f(true);
    f.Show();
    f.Window->Navigator()->Click(nbNext); // record 6
    QCOMPARE(f.Record(), 6);
    f.Shell.Prompt.Answers << id::Yes << id::Yes; // delete, then renumber
    f.Window->Navigator()->Click(nbDelete);
    QCOMPARE(f.Shell.Boxes(),
             (QStringList{Box(ManualEntry::DeleteQuestion), ManualEntry::RenumberQuestion}));
    QCOMPARE(f.Shown("GrossWages"), 0.0);
    QCOMPARE(f.Window->CheckNumber()->text(), QStringLiteral("Check #: 0"));
    f.Window->Button("BtnClose")->click();

    QList<int> numbers;
    TRecordSet& rs = f.Dm().RSEmployee;
    for (int r = 1; r <= rs.LastRecord(); ++r) {
        rs.SetCurrentRecord(r);
        rs.GetRec();
        if (f.Dm().EmployeeRec.CheckNumber) numbers << r * 10000 + f.Dm().EmployeeRec.CheckNumber;
    }
    QCOMPARE(numbers, (QList<int>{21001, 91002, 121003}));
    QVERIFY(!f.Dm().CompanyRec.PayrollPosted);

    // With everybody taken out nothing waits to be posted.
    f.Show();
    for (int i = 0; i < 4; ++i) {
        if (f.Shown("GrossWages") != 0) {
            f.Shell.Prompt.Answers << id::Yes << id::No;
            f.Window->Navigator()->Click(nbDelete);
        }
        f.Window->Navigator()->Click(nbNext);
    }
    f.Window->close();
    QCOMPARE(CountProcessedEmployees(f.Dm()), 0);
    QVERIFY(f.Dm().CompanyRec.PayrollPosted);
}

void FrmManualTest::HourFieldsFollowTheEmployee() {
    TManualFixture f(false);
    TRecordSet& rs = f.Dm().RSEmployee;
    rs.SetCurrentRecord(6);
    rs.GetRec();
    TEmployeeRec& e = f.Dm().EmployeeRec;
    e.Salaried = false;
    e.OverTimeRate = 0;
    e.OtherRate = 12;
    e.VactAccrued = 40;
    e.ToDate(tdVacationPaid, iYtd) = 32;
    e.SickAccrued = 0;
    rs.PostRec();
    f.Show();
    f.Window->Navigator()->Click(nbNext);
    QCOMPARE(f.Record(), 6);
    QVERIFY(f.Field("OverTime")->isReadOnly());
    QVERIFY(!f.Window->Clock(QStringLiteral("OverTime"))->isEnabled());
    QVERIFY(!f.Field("OtherTime")->isReadOnly());
    QVERIFY(f.Window->Clock(QStringLiteral("RegularTime"))->isEnabled());
    QVERIFY(!f.Field("VacationTime")->isReadOnly());
    QCOMPARE(f.Field("VacationTime")->MaxValue(), 8.0);
    QVERIFY(f.Field("SickTime")->isReadOnly());
    QVERIFY(f.Field("Wages")->isReadOnly());
    QVERIFY(f.Field("NetPay")->isReadOnly());
    QCOMPARE(f.Field("NetPay")->focusPolicy(), Qt::ClickFocus);
    QVERIFY(!f.Field("FederalTax")->isReadOnly());

    // The check number is edited after a double click and stored as typed.
    QTest::mouseDClick(f.Window->CheckNumber(), Qt::LeftButton);
    QCOMPARE(f.Window->CheckNumber()->text(), QStringLiteral("0"));
    QVERIFY(!f.Window->CheckNumber()->isReadOnly());
    QTest::keyClicks(f.Window->CheckNumber(), QStringLiteral("4321"));
    f.Field("RegularTime")->setFocus();
    QCOMPARE(f.Window->CheckNumber()->text(), QStringLiteral("Check #: 4321"));
    f.Window->Navigator()->Click(nbNext);
    rs.SetCurrentRecord(6);
    rs.GetRec();
    QCOMPARE(int(f.Dm().EmployeeRec.CheckNumber), 4321);
}

void FrmManualTest::NoEligibleEmployeeOpensNothing() {
    TManualFixture f(false);
    // Nobody was hired yet.
    f.Dm().CompanyRec.PayDateFrom = "01/01/1950";
    f.Dm().CompanyRec.PayDateTo = "01/02/1950";
    QVERIFY(!TFrmManual::Execute(f.Dm(), false, {}));
    QCOMPARE(f.Shell.Boxes(), QStringList{Box(ManualEntry::NoEligibleMessage)});
}

void FrmManualTest::YearToDateReportGoesToThePreview() {
    TManualFixture f(false);
    TRecordSet& rs = f.Dm().RSEmployee;
    rs.SetCurrentRecord(6);
    rs.GetRec();
    f.Dm().EmployeeRec.ToDate(tdWages, iYtd) = 2500;
    f.Dm().EmployeeRec.ToDate(tdGrossWages, iYtd) = 2500;
    rs.PostRec();
    TReportDocument shown;
    QString title;
    f.Show({{}, {}, [&](TReportSystem& rs) {
                title = rs.TitlePreview;
                shown = rs.Generate();
            }});
    QVERIFY2(!f.Window->Button("BtnYTD")->isEnabled(), "record 2 has no year to date");
    f.Window->Navigator()->Click(nbNext);
    QCOMPARE(f.Record(), 6);
    QVERIFY(f.Window->Button("BtnYTD")->isEnabled());
    f.Window->Button("BtnYTD")->click();
    QCOMPARE(title, QStringLiteral("Year-to-Date Report Preview"));
    QCOMPARE(shown.Pages.size(), std::size_t(1));
    QStringList texts;
    for (const TReportItem& item : shown.Pages[0].Items)
        texts << item.Text;
    QVERIFY(texts.contains(QStringLiteral("Year-to-Date Payroll Report")));
    QVERIFY(texts.contains(QStringLiteral("2,500.00")));
    QVERIFY(texts.contains(QStringLiteral("As of January 6, 2025")));
}

QTEST_MAIN(FrmManualTest)
#include "FrmManualTest.moc"
