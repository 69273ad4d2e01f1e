#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/Cycle.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/checks/FrmCheck.h"
#include "gui/checks/FrmCheckSetup.h"
#include "gui/checks/FrmPayCheckGen.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/payroll/FrmManual.h"
#include "gui/payroll/FrmPayPeriod.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TCheckWindowContext Context(TShellFixture& f) {
    return {f.Dm(), &f.Program->Settings(), f.Paths().ReportProjectFile(), {}, {}};
}

} // namespace

class CheckWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void GeneratorRefusesABadRoutingNumberAndStoresAGoodOne();
    void CheckWindowButtonsFollowStockAndLayout();
    void SetupProcessNeedsEveryRequiredPosition();
    void ExpressRunStopsWhereItMust();
};

void CheckWindowsTest::GeneratorRefusesABadRoutingNumberAndStoresAGoodOne() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    const QByteArray before = Bytes(TDataModule::CompanyFileOf(f.Dm().CurrentFileName));
    {
        TFrmPayCheckGen window(Context(f));
        window.show();
        QVERIFY2(!window.BtnProcess()->isEnabled(), "off until activated");
        window.GenerateChk()->setChecked(true);
        QVERIFY(window.BtnProcess()->isEnabled());
        const std::pair<const char*, const char*> fields[] = {{"BankName", "First Tovik Bank"},
                                                              {"BankAddress1", "100 Market Street"},
                                                              {"BankAddress2", "Newark, NJ 07102"},
                                                              {"BankFraction", "55-7012/2120"},
                                                              {"BankRtn", "021000022"},
                                                              {"AccountNum", "123-4567-8"},
                                                              {"StartChkNum", "1001"}};
        for (const auto& [name, value] : fields)
            window.Field(QString::fromLatin1(name))->setText(QString::fromLatin1(value));
        window.ChkNumPos(1)->setChecked(true);
        window.CheckPosition(2)->setChecked(true);
        SaveShot(&window, QStringLiteral("FrmPayCheckGen"));

        window.BtnProcess()->click();
        QCOMPARE(f.Prompt.Shown.size(), 1);
        QCOMPARE(f.Prompt.Shown.back().Text,
                 QStringLiteral("The Bank's Routing Transit Number is invalid"));
        QVERIFY(!window.BtnTest()->isEnabled());
        QCOMPARE(Bytes(TDataModule::CompanyFileOf(f.Dm().CurrentFileName)), before);
        QVERIFY(!f.Dm().CompanyRec.GenerateChk);

        window.Field(QStringLiteral("BankRtn"))->setText(QStringLiteral("021000021"));
        window.BtnProcess()->click();
        QCOMPARE(f.Prompt.Shown.size(), 1);
        QVERIFY(window.BtnTest()->isEnabled());
        QCOMPARE(window.BtnCancel()->text(), QStringLiteral("&Done"));
        QVERIFY(f.Dm().CompanyRec.GenerateChk);
        QCOMPARE(f.Dm().CompanyRec.BankRtn.Str(), QStringLiteral("021000021"));
        QCOMPARE(int(f.Dm().CompanyRec.CheckPosition), 2);

        // Any change asks for another Process before a test check.
        window.Field(QStringLiteral("BankName"))->setText(QStringLiteral("Second Bank"));
        QVERIFY(!window.BtnTest()->isEnabled());
        QCOMPARE(window.BtnCancel()->text(), QStringLiteral("&Cancel"));
        window.reject();
    }
    QVERIFY2(f.Dm().CompanyRec.GenerateChk, "closing with the box set keeps it");
    {
        TFrmPayCheckGen window(Context(f));
        window.GenerateChk()->setChecked(false);
        window.reject();
    }
    QVERIFY2(!f.Dm().CompanyRec.GenerateChk, "closing with the box cleared switches it off");
    f.Main->RunCommand(TCommandId::Close);
    f.Open(f.Paths().DataFolder() + QStringLiteral("Acme.P25"));
    QVERIFY(!f.Dm().CompanyRec.GenerateChk);
    QCOMPARE(f.Dm().CompanyRec.BankRtn.Str(), QStringLiteral("021000021"));
}

void CheckWindowsTest::CheckWindowButtonsFollowStockAndLayout() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    TCompanyRec& c = f.Dm().CompanyRec;
    c.StartChkNum = 0;
    {
        TFrmCheck window(Context(f));
        QVERIFY(!window.BtnPrintAll()->isEnabled());
        QVERIFY(!window.BtnPrintOne()->isEnabled());
        QVERIFY(window.BtnPrintAll()->toolTip().contains(QStringLiteral("Setup")));
        QVERIFY(window.BtnSetup()->isEnabled());
        QCOMPARE(window.LblRange()->text(), QString()); // "unnumbered checks show no range"
        QVERIFY(!window.ChkAdvice());
    }
    c.GenerateChk = true;
    c.DirDeposit = true;
    c.StartChkNum = 1001;
    TFrmCheck window(Context(f));
    window.show();
    QVERIFY(window.BtnPrintAll()->isEnabled());
    QVERIFY(window.BtnPrintOne()->isEnabled());
    QVERIFY(window.BtnPrintAll()->toolTip().isEmpty());
    QVERIFY(!window.BtnSetup()->isEnabled());
    QVERIFY(window.ChkAdvice() && window.ChkAdvice()->isChecked());
    QCOMPARE(window.LblRange()->text(), QStringLiteral("Check #: 1001 to 1000"));
    SaveShot(&window, QStringLiteral("FrmCheck"));
}

void CheckWindowsTest::SetupProcessNeedsEveryRequiredPosition() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    TFrmCheckSetup window(Context(f));
    window.show();
    QVERIFY(!window.BtnTest()->isEnabled());
    const double positions[][2] = {{1.1, 1.55}, {0, 0},      {0, 0},
                                   {6.6, 0.9},  {6.9, 1.55}, {0.5, 1.95}};
    for (int row = 0; row < 6; ++row) {
        window.Across(row)->SetValue(positions[row][0]);
        window.Down(row)->SetValue(positions[row][1]);
    }
    window.PrintStub()->setChecked(true); // its positions are still 0
    window.BtnProcess()->click();
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QCOMPARE(f.Prompt.Shown.back().Text, TildeToLineBreak(TFrmCheckSetup::IncompleteMessage));
    QCOMPARE(f.Dm().CompanyRec.vpFullName, 0.0);

    window.PrintStub()->setChecked(false);
    window.BtnProcess()->click();
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QCOMPARE(f.Dm().CompanyRec.vpFullName, 1.1);
    QCOMPARE(f.Dm().CompanyRec.hpAmountText, 1.95);
    QVERIFY(window.BtnTest()->isEnabled());
    QCOMPARE(window.BtnCancel()->text(), QStringLiteral("&Done"));
    SaveShot(&window, QStringLiteral("FrmCheckSetup"));
}

void CheckWindowsTest::ExpressRunStopsWhereItMust() {
    TShellFixture f;
    f.Open(f.CopySample(f.Data(), QStringLiteral("Acme")));
    const QString employees = f.Dm().CurrentFileName;
    QVERIFY(f.Enabled("MnuExpress"));

    // A cancelled pay period dialog ends the run: no automatic run, nothing computed.
    const QByteArray before = Bytes(employees);
    {
        TInModal<TFrmPayPeriod> period([](TFrmPayPeriod* d) { d->BtnCancel()->click(); });
        f.Main->RunCommand(TCommandId::Express);
        QVERIFY(period.Ran());
    }
    QVERIFY(f.Prompt.Shown.isEmpty());
    QCOMPARE(CountProcessedEmployees(f.Dm()), 0);
    QCOMPARE(Bytes(employees), before);

    // Nothing computed (the automatic run declined, manual entry left): the
    // run stops with its message before any report.
    f.Prompt.Answers << id::Cancel;
    TInModal<TFrmPayPeriod> period([](TFrmPayPeriod* d) {
        d->PayDateFrom()->SetText(QStringLiteral("01/06/2025"));
        d->PayDateTo()->SetText(QStringLiteral("01/19/2025"));
        d->PayDate()->SetText(QStringLiteral("01/24/2025"));
        d->Frequency(2)->setChecked(true); // the biweekly staff alone: no warning to answer
        d->BtnProcess()->click();
    });
    TInModal<TFrmManual> manual([](TFrmManual*) {});
    f.Main->RunCommand(TCommandId::Express);
    QVERIFY(period.Ran());
    QVERIFY(manual.Ran());
    QCOMPARE(CountProcessedEmployees(f.Dm()), 0);
    QCOMPARE(f.Prompt.Shown.size(), 2);
    QVERIFY(f.Prompt.Shown[0].Text.startsWith(QStringLiteral("This procedure")));
    QCOMPARE(f.Prompt.Shown[1].Text, TildeToLineBreak(TFrmMain::ExpressNothingProcessed));
    QCOMPARE(f.Prompt.Shown[1].Flags & mb::IconMask, unsigned(mb::IconError));
}

QTEST_MAIN(CheckWindowsTest)
#include "CheckWindowsTest.moc"
