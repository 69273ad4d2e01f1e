#include "TaxFormFixture.h"

#include "core/forms/Form940.h"
#include "core/forms/Form944.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/forms/FormSheet.h"
#include "gui/forms/Frm940.h"
#include "gui/forms/Frm944.h"
#include "gui/forms/FrmFormCopy.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The year of every employee summed here, each amount to the cent.
double YearTotal(const TDataModule& dm, TToDateItem item) {
    TCents total = 0;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { total += ToCents(e.ToDate(item, iYtd)); });
    return ToDollars(total);
}

// The fixture's first employee with a year behind him: past the FUTA wage
// base, with a 401(k) deferral.
void GiveAYear(TTaxFormFixture& f) {
    TDataModule& dm = f.Shell.Dm();
    dm.RSEmployee.FirstRec();
    const struct {
        TToDateItem Item;
        double Amount;
    } ytd[] = {{tdFedEarnings, 30000}, {tdPensionPlans, 2000}, {tdFUTAEarnings, 7000},
               {tdFUTALib, 42},        {tdFederalTax, 3600},   {tdFICAEarnings, 32000},
               {tdFICATax, 1984},      {tdFICALib, 1984},      {tdMedEarnings, 32000},
               {tdMedicareTax, 464},   {tdMedicareLib, 464}};
    for (const auto& y : ytd)
        dm.EmployeeRec.ToDate(y.Item, iYtd) = y.Amount;
    dm.RSEmployee.PostRec();
}

} // namespace

class AnnualFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Form940ComputesTheYearAndKeepsEnteredLines();
    void Form940PrintsOnlyToAPreviewOnceItsProblemsAreMended();
    void Form944LinesBoxesAndKeys();
};

void AnnualFormsTest::Form940ComputesTheYearAndKeepsEnteredLines() {
    TTaxFormFixture f;
    GiveAYear(f);
    auto w = f.Open<TFrm940>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), TFrm940::Caption);
    const TDataModule& dm = f.Shell.Dm();
    QCOMPARE(Money(*w, "F940Amount5"), YearTotal(dm, tdFUTAEarnings)); // line 7
    QCOMPARE(Money(*w, "F940Amount6"), YearTotal(dm, tdFUTALib));      // line 8
    // A 401(k) deferral is no exempt payment.
    QVERIFY(!Box(*w, "F940Exempt3")->Checked());
    const QLabel* mark = w->findChild<QLabel*>(QStringLiteral("ApprovalLabel"));
    QVERIFY(mark);
    QCOMPARE(mark->text(), QStringLiteral("NOT APPROVED BY I.R.S."));
    // Schedule A asks for wages where 2025 has a credit reduction (California).
    QVERIFY(w->Field("F940CRWages5")->focusPolicy() != Qt::NoFocus);
    QCOMPARE(w->Field("F940CRWages31")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.Focused(), QStringLiteral("F940Type1"));

    // Deposits lower the balance; line 9 follows its switch.
    const double line12 = Money(*w, "F940Amount10");
    Enter(*w, "F940Amount11", "10.00", "F940Amount14");
    QCOMPARE(Money(*w, "F940Amount12"), RoundDec(line12 - 10, 2));
    w->NoWagesBox()->setChecked(true);
    QCOMPARE(Money(*w, "F940Amount7"), RoundDec(Money(*w, "F940Amount5") * 0.054, 2));
    Enter(*w, "F940StateCode", "nj", "F940SchAChk1");
    w->Button("BtnClose")->click();
    QCOMPARE(TrimText(f.Company().F940StateCode), QStringLiteral("NJ"));
    QCOMPARE(f.Company().F940Amount[Form940::Line13], 10.0);
    QVERIFY(f.Company().F940NoWages);
}

void AnnualFormsTest::Form940PrintsOnlyToAPreviewOnceItsProblemsAreMended() {
    TTaxFormFixture f;
    GiveAYear(f);
    auto w = f.Open<TFrm940>();
    QVERIFY(w);
    {
        TInModal<TFrmFormCopy> copy([](TFrmFormCopy* d) { d->OkClick(); });
        w->Button("BtnPrint")->click();
        QVERIFY(!copy.Ran());
    }
    QCOMPARE(f.Focused(), QStringLiteral("F940StateCode"));
    QCOMPARE(f.Shell.Boxes(), QStringList{"Box 1a or 1b must be completed."});
    Enter(*w, "F940StateCode", "NJ", "F940Amount14");
    const QString line12 = QString::number(Money(*w, "F940Amount10"), 'f', 2);
    Enter(*w, "F940Amount14", line12, "F940Amount15");
    QCOMPARE(Money(*w, "F940Amount18"), Money(*w, "F940Amount10"));
    {
        TInModal<TFrmFormCopy> copy([](TFrmFormCopy* d) { d->OkClick(); });
        w->Button("BtnPrint")->click();
        QVERIFY(copy.Ran());
    }
    QCOMPARE(f.Printed, 1);
    QVERIFY(f.PreviewOnly);
    QCOMPARE(f.PreviewTitle, QStringLiteral("Form 940 Preview"));
    QCOMPARE(f.Document.Pages.size(), std::size_t(3)); // both pages and the voucher
}

void AnnualFormsTest::Form944LinesBoxesAndKeys() {
    TTaxFormFixture f;
    GiveAYear(f);
    auto w = f.Open<TFrm944>();
    QVERIFY(w);
    const TDataModule& dm = f.Shell.Dm();
    QCOMPARE(Money(*w, "F944Amount1"), YearTotal(dm, tdFedEarnings));
    QCOMPARE(Money(*w, "F944Amount2"), YearTotal(dm, tdFederalTax));
    QCOMPARE(Money(*w, "F944Amount4"), RoundDec(Money(*w, "F944Amount3") * 0.124, 2));
    QCOMPARE(f.Focused(), QStringLiteral("F944ChkMark1")); // Ctrl+Home's field
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f.Focused(), QStringLiteral("F944ChkMark6"));
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("ApprovalLabel")));

    // Deposits past line 9: an overpayment, whose two boxes exclude each other.
    const double line9 = Money(*w, "F944Amount16");
    QCOMPARE(Box(*w, "F944ChkMark2")->focusPolicy(), Qt::NoFocus);
    Enter(*w, "F944Amount17", QString::number(line9 + 5, 'f', 2), "F944ChkMark2");
    QCOMPARE(Money(*w, "F944Amount19"), 5.0);
    QVERIFY(Box(*w, "F944ChkMark2")->focusPolicy() != Qt::NoFocus);
    Box(*w, "F944ChkMark2")->SetChecked(true);
    Box(*w, "F944ChkMark3")->SetChecked(true);
    QVERIFY(!Box(*w, "F944ChkMark2")->Checked());

    // The user's line 6 is kept beside the payroll's own adjustment.
    const double line6 = Money(*w, "F944Amount13");
    Enter(*w, "F944Amount13", QString::number(line6 + 1.25, 'f', 2), "F944Amount15");
    QCOMPARE(Money(*w, "F944Amount16"), RoundDec(line9 + 1.25, 2));
    QVERIFY(!w->Field("F944EndDate")->isEnabled());
    Box(*w, "F944ChkMark6")->SetChecked(true);
    QVERIFY(w->Field("F944EndDate")->isEnabled());
    w->Button("BtnClose")->click();
    QCOMPARE(f.Company().F944Amount13, 1.25);
    QVERIFY(f.Company().F944ChkMark3);

    auto again = f.Open<TFrm944>();
    QCOMPARE(Money(*again, "F944Amount13"), RoundDec(line6 + 1.25, 2));
    QVERIFY(!Box(*again, "F944ChkMark1")->Checked());
    // Nothing posted this year: the months are empty and the return stops.
    again->Button("BtnPrint")->click();
    QCOMPARE(f.Focused(), QStringLiteral("F944TotalLib"));
    again->Button("BtnHelp")->click();
    QCOMPARE(f.Shell.Boxes().last(), QStringLiteral("The IRS Instructions are not available"));
}

QTEST_MAIN(AnnualFormsTest)
#include "AnnualFormsTest.moc"
