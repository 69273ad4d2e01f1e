#include "TaxFormFixture.h"

#include "core/forms/FormW2.h"
#include "core/forms/YearEndReview.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Text.h"
#include "gui/forms/FrmFormCopy.h"
#include "gui/forms/FrmFormType.h"
#include "gui/forms/FrmIRSBox12Codes.h"
#include "gui/forms/FrmW2.h"
#include "gui/forms/FrmW3.h"
#include "gui/widgets/RSNavigator.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Every employee of the sample with a year of wages, the payroll posted.
void GiveEveryoneAYear(TDataModule& dm) {
    ForEachEmployee(dm, [&dm](TEmployeeRec& e) {
        const struct {
            TToDateItem Item;
            double Amount;
        } ytd[] = {{tdGrossWages, 20000},   {tdFedEarnings, 20000}, {tdFederalTax, 2000},
                   {tdFICAEarnings, 20000}, {tdFICATax, 1240},      {tdMedEarnings, 20000},
                   {tdMedicareTax, 290}};
        for (const auto& y : ytd)
            e.ToDate(y.Item, iYtd) = y.Amount;
        dm.RSEmployee.PostRec();
    });
    dm.CompanyRec.PayrollPosted = true;
    dm.RSCompany.PostRec();
}

// The W-2 and W-3 windows over the shipped form artwork.
struct TWageFormFixture : TTaxFormFixture {
    TReportProject Shipped{QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV")};

    TWageFormFixture() {
        GiveEveryoneAYear(Shell.Dm());
        Shell.Dm().RSEmployee.FirstRec();
    }
};

QString Text(const TFrmTaxForm& w, const QString& name) {
    return qobject_cast<QLineEdit*>(w.Field(name))->text();
}

} // namespace

class WageFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void W2EntriesAreCheckedBeforeTheEmployeeChanges();
    void PrintAllWaitsUntilEveryFormWasSeenThenPrintsTheChosenCopy();
    void TheReviewIsCompleteAfterTheW2sAndTheW3();
    void W3BoxGroupsContactAndTotals();
};

void WageFormsTest::W2EntriesAreCheckedBeforeTheEmployeeChanges() {
    TWageFormFixture f;
    auto w = f.Open<TFrmW2>(f.Shipped);
    QVERIFY(w);
    TDataModule& dm = f.Shell.Dm();
    const int first = dm.RSEmployee.CurrentRecord();
    QCOMPARE(f.Focused(), QStringLiteral("FW2CtrlNum"));
    // The boxes from the totals are shown, not edited.
    QVERIFY(w->Field(QStringLiteral("Box1")));
    QCOMPARE(qobject_cast<QLabel*>(w->Field(QStringLiteral("Box1")))->text(),
             QStringLiteral("20,000.00"));

    const struct {
        const char* Code;
        const char* Amount;
        const char* Message;
        const char* Focus;
    } refused[] = {
        {"AB", "100", "Box 12a code is invalid.", "FW2Box12Code1"},
        {"", "100", "Box 12a code is missing.", "FW2Box12Code1"},
        {"D", "0", "Box 12a amount is missing.", "FW2Box12Amt1"},
    };
    for (const auto& c : refused) {
        qobject_cast<QLineEdit*>(w->Field(QStringLiteral("FW2Box12Code1")))->clear();
        Enter(*w, "FW2Box12Code1", c.Code, "FW2Box12Amt1");
        Enter(*w, "FW2Box12Amt1", c.Amount, "FW2Box12Code2");
        f.Shell.Prompt.Shown.clear();
        w->Navigator()->Click(nbNext);
        QCOMPARE(dm.RSEmployee.CurrentRecord(), first);
        QCOMPARE(f.Shell.Boxes(), QStringList{c.Message});
        QCOMPARE(f.Focused(), QString::fromLatin1(c.Focus));
    }
    // Keys outside the IRS's letters never reach the code; "ii" comes in upper case.
    Enter(*w, "FW2Box12Code1", "ii", "FW2Box12Amt1");
    QCOMPARE(Text(*w, "FW2Box12Code1"), QStringLiteral("II"));
    Enter(*w, "FW2Box12Code2", "u1x", "FW2Box12Amt2");
    QCOMPARE(Text(*w, "FW2Box12Code2"), QString());
    Enter(*w, "FW2Box12Amt1", "250", "FW2StateID2");
    Enter(*w, "FW2StateID2", "1234567890123456", "FW2Box20Text");
    w->Navigator()->Click(nbNext);
    QVERIFY(dm.RSEmployee.CurrentRecord() != first);
    auto stored = std::make_unique<TEmployeeRec>();
    dm.RSEmployee.ReadRecordAt(first, stored.get(), sizeof *stored);
    QCOMPARE(stored->FW2Box12Code[1].Str(), QStringLiteral("II"));
    QCOMPARE(stored->FW2Box12Amt[1], 250.0);
    QCOMPARE(stored->FW2StateID2.Str(), QStringLiteral("12345678901"));
}

void WageFormsTest::PrintAllWaitsUntilEveryFormWasSeenThenPrintsTheChosenCopy() {
    TWageFormFixture f;
    TDataModule& dm = f.Shell.Dm();
    const int employees = dm.RSEmployee.RecordCount();
    QVERIFY(employees >= 2);
    auto w = f.Open<TFrmW2>(f.Shipped);
    QVERIFY(w);
    auto* printAll = w->findChild<QPushButton*>(QStringLiteral("BtnPrintAll"));
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("BtnPrintOne"))->isEnabled());
    for (int n = 1; n < employees; ++n) {
        QVERIFY2(!printAll->isEnabled(), "not every form was seen yet");
        w->Navigator()->Click(nbNext);
    }
    QVERIFY(printAll->isEnabled());

    // The employer's copy, four a page, box a masked.
    {
        TInModal<TFrmFormType> type([](TFrmFormType* d) {
            d->CopyButton(FormW2Print::TCopy::Employer)->setChecked(true);
            d->OkClick();
        });
        printAll->click();
        QVERIFY(type.Ran());
    }
    QCOMPARE(f.Printed, 1);
    QVERIFY(f.PreviewOnly);
    QCOMPARE(f.PreviewTitle, QStringLiteral("Employer Form W-2 Preview"));
    QCOMPARE(int(f.Document.Pages.size()), (employees + 3) / 4);
    QCOMPARE(f.Shell.Program->W2Copy, FormW2Print::TCopy::Employer);

    // The list of codes fills the code double-clicked.
    {
        TInModal<TFrmIRSBox12Codes> codes([](TFrmIRSBox12Codes* d) {
            d->List()->setCurrentItem(d->List()->topLevelItem(8));
            d->OkClick();
        });
        QTest::mouseDClick(w->Field(QStringLiteral("FW2Box12Code3")), Qt::LeftButton);
        QVERIFY(codes.Ran());
    }
    QCOMPARE(Text(*w, "FW2Box12Code3"), QStringLiteral("J"));
}

void WageFormsTest::TheReviewIsCompleteAfterTheW2sAndTheW3() {
    TWageFormFixture f;
    TDataModule& dm = f.Shell.Dm();
    dm.CompanyRec.FW3ChkMark[FormW3::Payer941] = true;
    dm.CompanyRec.FW3ChkMark[FormW3::EmployerNone] = true;
    dm.CompanyRec.FW3Contact = "Pat Doe";
    dm.RSCompany.PostRec();
    {
        // Closed before every W-2 was seen: no review.
        auto w = f.Open<TFrmW2>(f.Shipped);
        QVERIFY(w);
        w->Button("BtnClose")->click();
    }
    QCOMPARE(dm.YearEndReview, 0);
    {
        auto w = f.Open<TFrmW2>(f.Shipped);
        QVERIFY(w);
        for (int n = 1; n < dm.RSEmployee.RecordCount(); ++n)
            w->Navigator()->Click(nbNext);
        w->Button("BtnClose")->click();
    }
    QCOMPARE(dm.YearEndReview, 1);
    {
        auto w = f.Open<TFrmW3>(f.Shipped);
        QVERIFY(w);
        w->Button("BtnClose")->click();
    }
    QCOMPARE(dm.YearEndReview, YearEndReview::Complete);
    // Opening the client again starts the review over.
    f.Shell.Open(f.File);
    QCOMPARE(f.Shell.Dm().YearEndReview, 0);
}

void WageFormsTest::W3BoxGroupsContactAndTotals() {
    TWageFormFixture f;
    TDataModule& dm = f.Shell.Dm();
    dm.CompanyRec.FW3Contact = "";
    dm.CompanyRec.SignerName = "Dana Roe";
    dm.CompanyRec.FW3Box18 = 5; // recomputed from the employees on opening
    dm.RSCompany.PostRec();
    auto w = f.Open<TFrmW3>(f.Shipped);
    QVERIFY(w);
    QCOMPARE(Text(*w, "FW3Contact"), QStringLiteral("Dana Roe"));
    const int forms = int(FormW2::Forms(dm).size());
    QCOMPARE(Text(*w, "TotalFormsW2"), QString::number(forms));
    QCOMPARE(Money(*w, "FW3Amount1"), 20000.0 * forms);
    QCOMPARE(Money(*w, "FW3Box18"), 0.0);

    Box(*w, "FW3ChkMark1")->SetChecked(true);
    Box(*w, "FW3ChkMark4")->SetChecked(true);
    QVERIFY(!Box(*w, "FW3ChkMark1")->Checked()); // 944 unchecks 941
    // Closing without a kind of employer is refused and stays open.
    f.Shell.Prompt.Shown.clear();
    w->Button("BtnClose")->click();
    QCOMPARE(f.Shell.Boxes(), QStringList{"The Kind of Employer box has not been checked."});
    QVERIFY(w->isVisible());
    Box(*w, "FW3ChkMark9")->SetChecked(true);
    Box(*w, "FW3ChkMark10")->SetChecked(true);
    QVERIFY(!Box(*w, "FW3ChkMark9")->Checked());
    QLineEdit* box13 = qobject_cast<QLineEdit*>(w->Field(QStringLiteral("FW3Box13")));
    box13->setFocus();
    QTest::keyClick(box13, Qt::Key_T);
    QCOMPARE(box13->text(), QStringLiteral("Third-Party Sick Pay Recap"));
    {
        TInModal<TFrmFormCopy> copy([](TFrmFormCopy* d) { d->OkClick(); });
        w->Button("BtnPrint")->click();
        QVERIFY(copy.Ran());
    }
    QCOMPARE(f.Printed, 1);
    QVERIFY(f.PreviewOnly);
    w->Button("BtnClose")->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(dm.CompanyRec.FW3Contact.Str(), QStringLiteral("Dana Roe"));
    QVERIFY(dm.CompanyRec.FW3ChkMark[FormW3::Payer944]);
    QVERIFY(dm.CompanyRec.FW3ChkMark[FormW3::EmployerStateLocal]);
}

QTEST_MAIN(WageFormsTest)
#include "WageFormsTest.moc"
