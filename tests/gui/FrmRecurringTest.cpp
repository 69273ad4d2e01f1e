#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/RecurringItemsRules.h"
#include "core/payroll/UserItemsSetup.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/payroll/FrmRecurring.h"
#include "gui/payroll/FrmUserSetup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace UserItemsSetup;

namespace {

// A copy of the sample client (user items: earnings 1, deductions 6 and 7,
// employer item 11) on its first employee.
struct TRecurringFixture {
    TShellFixture Shell;

    TRecurringFixture() {
        Shell.Open(Shell.CopySample(Shell.Data(), QStringLiteral("Acme")));
        Dm().RSEmployee.FirstRec();
        Shell.Prompt.Shown.clear();
    }
    TDataModule& Dm() { return Shell.Dm(); }
    const TEmployeeRec& Stored(int record) {
        Dm().RSEmployee.SetCurrentRecord(record);
        Dm().RSEmployee.GetRec();
        return Dm().EmployeeRec;
    }
};

QString Box(const QString& text) {
    return QString(text).replace(u'~', u'\r');
}

} // namespace

class FrmRecurringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void LifeInsuranceIsRefusedInOrderAndCaptionsAreTheCompanys();
    void SetupFollowsTheFocusedAmount();
    void UserSetupValidatesInOrderAndCancelClears();
    void ApplyToAllEmployeesWritesEveryRecord();
};

void FrmRecurringTest::LifeInsuranceIsRefusedInOrderAndCaptionsAreTheCompanys() {
    TRecurringFixture f;
    TFrmRecurring w(f.Dm(), {});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("Recurring Payroll Entries - ")));
    QVERIFY(!w.Field("GTLIFaceAmt")->isEnabled());
    QVERIFY(w.Amount(2)->isReadOnly()); // earnings 2 has no caption
    QVERIFY(!w.Amount(1)->isReadOnly());
    SaveShot(&w, QStringLiteral("FrmRecurring"));

    w.AutoCalc()->setChecked(true);
    QVERIFY(w.Field("GTLIFaceAmt")->isEnabled());
    static_cast<TDateEdit*>(w.Field("DateOfBirth"))->setText(QString());
    static_cast<TDollarEdit*>(w.Field("GTLIFaceAmt"))->SetValue(50000);
    // A new caption makes an item for the whole company once it is left.
    w.Caption(2)->setFocus();
    w.Caption(2)->setText(QStringLiteral("Referral Bonus"));
    w.Amount(1)->setFocus();
    QVERIFY(!w.Amount(2)->isReadOnly());
    w.Amount(2)->SetValue(25);

    w.reject();
    QVERIFY(w.isVisible());
    QCOMPARE(f.Shell.Boxes(), QStringList{RecurringItems::DateOfBirthInvalid});
    QCOMPARE(QApplication::focusWidget(), w.Field("DateOfBirth"));
    static_cast<TDateEdit*>(w.Field("DateOfBirth"))->setText(QStringLiteral("04/12/1970"));
    w.reject();
    QCOMPARE(f.Shell.Boxes().last(), RecurringItems::FaceAmountTooLow);
    QVERIFY(w.isVisible());
    static_cast<TDollarEdit*>(w.Field("GTLIFaceAmt"))->SetValue(80000);
    w.reject();
    QVERIFY(!w.isVisible());

    const TEmployeeRec& e = f.Stored(1);
    QVERIFY(e.GTLIAutoCalc);
    QCOMPARE(e.GTLIFaceAmt, 80000.0);
    QCOMPARE(e.RUserPay[2], 25.0);
    QCOMPARE(RecurringItems::UserCaption(f.Dm().CompanyRec, 2), QStringLiteral("Referral Bonus"));
}

void FrmRecurringTest::SetupFollowsTheFocusedAmount() {
    TRecurringFixture f;
    TFrmRecurring w(f.Dm(), {});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.BtnSetup()->isEnabled());
    w.Amount(6)->setFocus();
    QVERIFY(w.BtnSetup()->isEnabled());
    w.Caption(6)->setFocus();
    QVERIFY(!w.BtnSetup()->isEnabled());
    w.Amount(3)->setFocus(); // no caption: nothing to set up
    QVERIFY(!w.BtnSetup()->isEnabled());

    // Clearing a caption takes the amount away when the caption is left.
    w.Caption(7)->setFocus();
    w.Caption(7)->clear();
    w.Amount(1)->setFocus();
    QVERIFY(w.Amount(7)->isReadOnly());

    // A computed item is painted yellow.
    w.Amount(6)->setFocus();
    bool ran = false;
    TInModal<TFrmUserSetup> setup([&](TFrmUserSetup* d) {
        ran = true;
        d->Multiplier()->SetValue(1.5);
        d->Method(2)->click();
        d->Limit()->SetValue(400);
        d->OkClick();
    });
    w.SetupClick();
    QVERIFY(ran);
    QCOMPARE(f.Dm().EmployeeRec.UserItemMethod[6], 2);
    QCOMPARE(w.Amount(6)->palette().color(QPalette::Base), QColor(Qt::yellow));
}

void FrmRecurringTest::UserSetupValidatesInOrderAndCancelClears() {
    TRecurringFixture f;
    TFrmUserSetup d(f.Dm(), 11);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY2(!d.Flag(ufTaxExempt)->isEnabled(), "employer items are never exempt");
    QVERIFY(!d.Flag(ufCafeteria)->isEnabled());
    d.Limit()->SetValue(750);
    d.Method(1)->click();
    QCOMPARE(d.Limit()->Value(), 0.0); // a new method asks for a new maximum

    d.OkClick();
    QCOMPARE(QApplication::focusWidget(), d.Multiplier());
    d.Multiplier()->SetValue(3);
    d.OkClick();
    QCOMPARE(QApplication::focusWidget(), d.Limit());
    d.Method(0)->click();
    d.OkClick();
    QCOMPARE(f.Shell.Boxes(),
             (QStringList{Box(MultiplierMissing), LimitMissing, Box(MethodMissing)}));
    QVERIFY(d.isVisible());

    f.Shell.Prompt.Answers << id::Cancel << id::OK;
    d.reject();
    QVERIFY(d.isVisible());
    d.CancelClick();
    QVERIFY(!d.isVisible());
    QCOMPARE(f.Shell.Boxes().last(), CancelQuestion);
    const TEmployeeRec& e = f.Dm().EmployeeRec;
    QCOMPARE(e.UserItemMethod[11], 0);
    QCOMPARE(e.UserItemRate[11], 0.0);
    QCOMPARE(e.UserItemLimit[11], NoLimit);

    // Deductions take all three treatments, one at a time.
    TFrmUserSetup deduction(f.Dm(), 7);
    deduction.Flag(ufTaxExempt)->click();
    deduction.Flag(ufDeferred)->click();
    QVERIFY(!deduction.Flag(ufTaxExempt)->isChecked());
    QVERIFY(deduction.Flag(ufDeferred)->isChecked());
}

void FrmRecurringTest::ApplyToAllEmployeesWritesEveryRecord() {
    TRecurringFixture f;
    f.Stored(3);
    TFrmUserSetup d(f.Dm(), 6);
    d.Multiplier()->SetValue(2);
    d.Method(2)->click();
    d.Limit()->SetValue(500);
    d.Button("BtnApplyAll")->click();
    QVERIFY2(f.Shell.Boxes().isEmpty(), "applied without a question");
    QCOMPARE(f.Dm().RSEmployee.CurrentRecord(), 3);
    TRecordSet& rs = f.Dm().RSEmployee;
    for (int r = 1; r <= rs.LastRecord(); ++r) {
        const TEmployeeRec& e = f.Stored(r);
        QCOMPARE(e.UserItemMethod[6], 2);
        QCOMPARE(e.UserItemRate[6], 2.0);
        QCOMPARE(e.UserItemLimit[6], 500.0);
    }
}

QTEST_MAIN(FrmRecurringTest)
#include "FrmRecurringTest.moc"
