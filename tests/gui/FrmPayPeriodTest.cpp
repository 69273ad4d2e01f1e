#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/Cycle.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/payroll/FrmPayPeriod.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A client file open in the shell and the dialog shown on it, its Close
// buttons bound to the main window's commands.
struct TPayPeriodFixture {
    TShellFixture Shell;
    QString File;
    std::unique_ptr<TFrmPayPeriod> Dialog;

    explicit TPayPeriodFixture(bool toDateTotals = false) {
        File = Shell.CopySample(Shell.Data(), QStringLiteral("Acme"));
        if (toDateTotals) Shell.GiveToDateTotals(File);
        Shell.Open(File);
    }

    void Show() {
        TFrmMain* main = Shell.Main.get();
        Dialog = std::make_unique<TFrmPayPeriod>(
            Shell.Dm(),
            TFrmPayPeriod::TClosings{
                [main](TCommandId c) { main->RunCommand(c); },
                [main](TCommandId c) {
                    return main->Action(QString::fromLatin1(CommandInfo(c).Name))->isEnabled();
                }});
        Dialog->show();
        Dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Dialog.get()));
    }

    void Type(const char* from, const char* to, const char* pay, const char* start) {
        Dialog->PayDateFrom()->SetText(QString::fromLatin1(from));
        Dialog->PayDateTo()->SetText(QString::fromLatin1(to));
        Dialog->PayDate()->SetText(QString::fromLatin1(pay));
        Dialog->StartChkNum()->setText(QString::fromLatin1(start));
    }

    QString CompanyFile() const { return TDataModule::CompanyFileOf(File); }
};

} // namespace

class FrmPayPeriodTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void RefusalFocusesTheFieldKeepsTheDialogAndStoresNothing();
    void ProcessStoresThePeriodAndEnablesTheRun();
    void CheckNumberKeysControlEnterAndColours();
    void CancelBlanksThePayDateEscapeChangesNothing();
    void CloseMonthButtonRunsTheCommandAndFollowsIt();
    void TabIntoTheFrequenciesLandsOnTheChosenOne();
};

void FrmPayPeriodTest::RefusalFocusesTheFieldKeepsTheDialogAndStoresNothing() {
    const struct {
        const char *from, *to, *pay, *start;
        bool generateChk;
        const char *field, *message;
    } cases[] = {
        {"  /  /    ", "01/19/2025", "01/24/2025", "1", false, "PayDateFrom",
         "The starting pay period date is invalid."},
        {"01/06/2025", "01/06/2025", "01/24/2025", "1", false, "PayDateTo",
         "The ending pay period date is invalid."},
        {"12/22/2025", "12/28/2025", "01/02/2026", "1", false, "PayDate",
         "The pay date must be within calendar year 2025"},
        {"01/06/2025", "01/19/2025", "01/24/2025", "0", true, "StartChkNum",
         "The starting check number cannot be \"0\"~when generate checks has been selected."},
    };
    for (const auto& c : cases) {
        TPayPeriodFixture f;
        f.Shell.Dm().CompanyRec.GenerateChk = c.generateChk;
        const QByteArray before = Bytes(f.CompanyFile());
        f.Show();
        f.Type(c.from, c.to, c.pay, c.start);
        f.Dialog->BtnProcess()->click();
        QVERIFY2(f.Dialog->isVisible(), c.field);
        // Boxes break lines where the texts hold "~".
        QCOMPARE(f.Shell.Boxes().value(f.Shell.Boxes().size() - 1),
                 QString::fromUtf8(c.message).replace(u'~', u'\r'));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.field));
        QCOMPARE(Bytes(f.CompanyFile()), before);
    }
}

void FrmPayPeriodTest::ProcessStoresThePeriodAndEnablesTheRun() {
    TPayPeriodFixture f;
    QVERIFY(f.Shell.Enabled("MnuPayPeriod"));
    QVERIFY(!f.Shell.Enabled("MnuAutomatic"));
    f.Shell.Prompt.AnswerYes = true; // a question about a new month or quarter goes on
    TInModal<TFrmPayPeriod> fill([](TFrmPayPeriod* d) {
        d->PayDateFrom()->SetText(QStringLiteral("01/06/2025"));
        d->PayDateTo()->SetText(QStringLiteral("01/19/2025"));
        d->PayDate()->SetText(QStringLiteral("01/24/2025"));
        d->StartChkNum()->setText(QStringLiteral("1001"));
        d->Frequency(2)->setChecked(true);
        d->BtnProcess()->click();
    });
    f.Shell.Main->RunCommand(TCommandId::PayPeriod);
    QVERIFY(fill.Ran());
    const TCompanyRec& c = f.Shell.Dm().CompanyRec;
    QCOMPARE(c.PayDateFrom.Str(), QStringLiteral("01/06/2025"));
    QCOMPARE(c.PayDateTo.Str(), QStringLiteral("01/19/2025"));
    QCOMPARE(c.PayDate.Str(), QStringLiteral("01/24/2025"));
    QCOMPARE(int(c.StartChkNum), 1001);
    QCOMPARE(int(c.PayFrequencyFilter), 2);
    QVERIFY(f.Shell.Enabled("MnuAutomatic"));
    QVERIFY(f.Shell.Enabled("BtnAutomatic"));
    QVERIFY(!f.Shell.Enabled("MnuPosting"));
}

void FrmPayPeriodTest::CheckNumberKeysControlEnterAndColours() {
    TPayPeriodFixture f;
    f.Shell.Prompt.AnswerYes = true;
    f.Show();
    SaveShot(f.Dialog.get(), QStringLiteral("FrmPayPeriod"));
    f.Type("01/06/2025", "01/19/2025", "01/24/2025", "1001");
    TFilterEdit* start = f.Dialog->StartChkNum();
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Plus, Qt::NoModifier);
    QCOMPARE(start->text(), QStringLiteral("1002"));
    QTest::keyClicks(start, QStringLiteral("--"));
    QCOMPARE(start->text(), QStringLiteral("1000"));
    start->setText(QStringLiteral("0"));
    QTest::keyClick(start, Qt::Key_Minus, Qt::NoModifier);
    QCOMPARE(start->text(), QStringLiteral("0"));

    // Leaving a date field paints what is wrong, and only that.
    TDateEdit* pay = f.Dialog->PayDate();
    pay->setFocus();
    pay->SetText(QStringLiteral("01/18/2025"));
    QTest::keyClick(pay, Qt::Key_Tab);
    QCOMPARE(FieldColor(pay), InvalidFieldColor());
    SaveShot(f.Dialog.get(), QStringLiteral("FrmPayPeriod-wrong-pay-date"));
    QVERIFY(FieldColor(f.Dialog->PayDateTo()) != InvalidFieldColor());
    pay->setFocus();
    pay->SetText(QStringLiteral("01/24/2025"));
    QTest::keyClick(pay, Qt::Key_Return); // Enter moves on, and that leaves the field
    QVERIFY(!pay->hasFocus());
    QVERIFY(FieldColor(pay) != InvalidFieldColor());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(f.Dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(f.Shell.Dm().CompanyRec.StartChkNum), 0);
    QCOMPARE(f.Shell.Dm().CompanyRec.PayDate.Str(), QStringLiteral("01/24/2025"));
}

void FrmPayPeriodTest::CancelBlanksThePayDateEscapeChangesNothing() {
    TPayPeriodFixture f;
    const QByteArray before = Bytes(f.CompanyFile());
    f.Show();
    f.Type("02/03/2025", "02/16/2025", "02/21/2025", "77");
    QTest::keyClick(f.Dialog->PayDate(), Qt::Key_Escape);
    QVERIFY(!f.Dialog->isVisible());
    QCOMPARE(Bytes(f.CompanyFile()), before);

    f.Show();
    f.Type("02/03/2025", "02/16/2025", "02/21/2025", "77");
    f.Dialog->BtnCancel()->click();
    QVERIFY(!f.Dialog->isVisible());
    f.Shell.Dm().CloseClientFile();
    f.Shell.Dm().OpenClientFile(f.File);
    const TCompanyRec& c = f.Shell.Dm().CompanyRec;
    QCOMPARE(c.PayDateFrom.Str(), QStringLiteral("02/03/2025"));
    QCOMPARE(c.PayDateTo.Str(), QStringLiteral("02/16/2025"));
    QCOMPARE(c.PayDate.Str(), QString::fromLatin1(TDateEdit::kBlankDate));
    QCOMPARE(int(c.StartChkNum), 77);
}

void FrmPayPeriodTest::CloseMonthButtonRunsTheCommandAndFollowsIt() {
    TPayPeriodFixture f(true);
    f.Show();
    QVERIFY(f.Dialog->BtnCloseMonth()->isEnabled());
    QVERIFY(f.Dialog->BtnCloseQuarter()->isEnabled());
    f.Shell.Prompt.Answers << id::OK;
    f.Dialog->BtnCloseMonth()->click();
    QCOMPARE(CountToDateNonZero(f.Shell.Dm(), iMtd), 0);
    QVERIFY(!f.Dialog->BtnCloseMonth()->isEnabled());
    QVERIFY(f.Dialog->BtnCloseQuarter()->isEnabled());
    QVERIFY(f.Dialog->isVisible());
}

void FrmPayPeriodTest::TabIntoTheFrequenciesLandsOnTheChosenOne() {
    TPayPeriodFixture f;
    f.Shell.Dm().CompanyRec.PayFrequencyFilter = 4;
    f.Show();
    QVERIFY(f.Dialog->Frequency(4)->isChecked());
    f.Dialog->StartChkNum()->setFocus();
    QTest::keyClick(f.Dialog->StartChkNum(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Dialog->Frequency(4)));
}

QTEST_MAIN(FrmPayPeriodTest)
#include "FrmPayPeriodTest.moc"
