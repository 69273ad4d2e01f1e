#include "TaxFormFixture.h"

#include "core/forms/Form941.h"
#include "core/reports/ReportProject.h"
#include "core/util/Dates.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/forms/FormSheet.h"
#include "gui/forms/Frm941.h"
#include "gui/forms/FrmFormCopy.h"
#include "gui/forms/FrmScheduleB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>
#include <functional>

namespace {

bool AnyText(const TReportDocument& doc, const QString& text) {
    for (const TReportPage& page : doc.Pages)
        for (const TReportItem& item : page.Items)
            if (item.Text == text) return true;
    return false;
}

} // namespace

class TaxFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Form941ShowsTheQuarterAndKeepsEnteredLines();
    void Form941BoxesFollowTheReturn();
    void PrintWithAProblemFocusesItsFieldAndPrintsNothing();
    void PrintAsksForTheCopyAndPreviewsThePages();
    void LeavingAScheduleBDayUpdatesTheTotals();
    void ControlsSitOverTheirSlots();
    void KeysScrollAndFocusTheEnds();
    void PriorQuarterMarkDecidesLineSixteenAtTheThreshold();
    void CopyDialogKeepsTheChoiceAndDate();
};

void TaxFormsTest::Form941ShowsTheQuarterAndKeepsEnteredLines() {
    TTaxFormFixture f;
    {
        auto w = f.Open<TFrm941>();
        QVERIFY(w);
        SaveShot(w.get(), QStringLiteral("Frm941"));
        const struct {
            const char* Field;
            double Amount;
        } computed[] = {{"F941Amount1", 10000}, {"F941Amount2", 1200},  {"F941Amount4", 1240},
                        {"F941Amount8", 290},   {"F941Amount11", 1530}, {"F941Amount13", 2730},
                        {"F941Amount19", 2730}, {"F941Amount21", 2730}, {"TaxLibQtr", 2730}};
        for (const auto& c : computed) {
            QCOMPARE(Money(*w, QLatin1String(c.Field)), c.Amount);
            QVERIFY2(qobject_cast<QLineEdit*>(w->Field(QLatin1String(c.Field)))->isReadOnly(),
                     c.Field);
        }
        QCOMPARE(qobject_cast<QLineEdit*>(w->Field(QStringLiteral("F941NumEmps")))->text(),
                 QStringLiteral("1"));
        QVERIFY(Box(*w, QStringLiteral("F941CurQtr1"))->Checked());
        QVERIFY(!Box(*w, QStringLiteral("F941CurQtr2"))->Checked());
        QVERIFY(!w->QuarterSelect()->isEnabled());
        QCOMPARE(w->StatusBar()->currentMessage(), TFrm941::ProcessedStatus);
        QVERIFY(w->Button("BtnPrint")->isEnabled());

        // Line 13 (deposits) is entered: lines 14 and 15 follow on leaving it.
        Enter(*w, QStringLiteral("F941Amount20"), QStringLiteral("2000"),
              QStringLiteral("F941Amount18"));
        QCOMPARE(Money(*w, QStringLiteral("F941Amount21")), 730.0);
        QCOMPARE(Money(*w, QStringLiteral("F941Amount22")), 0.0);
        w->Button("BtnClose")->click();
        QVERIFY(!w->isVisible());
    }
    TDataModule& dm = f.Shell.Dm();
    dm.CloseClientFile();
    dm.OpenClientFile(f.File);
    auto w = f.Open<TFrm941>();
    QCOMPARE(Money(*w, QStringLiteral("F941Amount20")), 2000.0);
    QCOMPARE(Money(*w, QStringLiteral("F941Amount21")), 730.0);
    QCOMPARE(Money(*w, QStringLiteral("F941Amount1")), 10000.0);
    QVERIFY(f.Shell.Boxes().isEmpty());
}

void TaxFormsTest::Form941BoxesFollowTheReturn() {
    TTaxFormFixture f;
    f.Company().F941EndDate = QStringLiteral("03/14/2025");
    f.Company().F941ChkMark[Form941::BoxClosed] = true;
    auto w = f.Open<TFrm941>();
    QVERIFY(w);
    const QString apply = QStringLiteral("F941ChkMark2"), refund = QStringLiteral("F941ChkMark3");
    QVERIFY2(Box(*w, apply)->isReadOnly(), "no overpayment: nothing to apply");
    QVERIFY2(Box(*w, QStringLiteral("F941ChkMark4"))->isReadOnly(), "a semiweekly depositor");

    Enter(*w, QStringLiteral("F941Amount20"), QStringLiteral("3000"),
          QStringLiteral("F941Amount18"));
    QCOMPARE(Money(*w, QStringLiteral("F941Amount22")), 270.0);
    QVERIFY(!Box(*w, apply)->isReadOnly());
    Box(*w, apply)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box(*w, apply), Qt::Key_Space);
    Box(*w, refund)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box(*w, refund), Qt::Key_Space);
    QVERIFY(Box(*w, refund)->Checked());
    QVERIFY2(!Box(*w, apply)->Checked(), "one use of the overpayment only");

    // No overpayment any more clears and closes both boxes.
    Enter(*w, QStringLiteral("F941Amount20"), QStringLiteral("100"),
          QStringLiteral("F941Amount18"));
    QVERIFY(!Box(*w, refund)->Checked());
    QVERIFY(Box(*w, refund)->isReadOnly());

    auto* date = qobject_cast<TDateEdit*>(w->Field(QStringLiteral("F941EndDate")));
    QCOMPARE(date->Text(), QStringLiteral("03/14/2025"));
    QVERIFY(date->isEnabled());
    auto* closed = Box(*w, QStringLiteral("F941ChkMark7"));
    closed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(closed, Qt::Key_Space);
    QVERIFY(!date->isEnabled());
    QVERIFY(date->IsBlankDate());
    w->CalculateClick();
    QCOMPARE(f.Company().F941EndDate.Str(), QString());
    QVERIFY(!f.Company().F941ChkMark[Form941::BoxClosed]);
}

void TaxFormsTest::PrintWithAProblemFocusesItsFieldAndPrintsNothing() {
    const struct {
        const char* Name;
        std::function<void(TCompanyRec&)> Break;
        bool ScheduleB;
        const char* Field;
        const char* Message;
    } cases[] = {
        {"line 17 without its date",
         [](TCompanyRec& c) { c.F941ChkMark[Form941::BoxClosed] = true; }, false, "F941EndDate",
         "Unable to print Form 941.~The final date wages paid is invalid."},
        {"line 12 off the schedule", [](TCompanyRec& c) { c.TaxLibDay(2, 3) = 10; }, false,
         "F941Amount19",
         "Unable to print Form 941.~Line 12 does not equal line 16 (Total liability for "
         "quarter)."},
        {"schedule off line 12", [](TCompanyRec& c) { c.TaxLibDay(2, 3) = 10; }, true, "TaxLibQtr",
         "Unable to print Schedule B.~Total liability for the quarter does~not equal line 12 on "
         "Form 941."},
        {"no quarter", [](TCompanyRec& c) { c.CurrentQuarter = 0; }, true, "F941CurQtr1",
         "Unable to print Schedule B.~None of the \"Report for this Quarter\" boxes have been "
         "checked."},
    };
    for (const auto& c : cases) {
        TTaxFormFixture f;
        c.Break(f.Company());
        std::unique_ptr<TFrmTaxForm> w;
        if (c.ScheduleB)
            w = f.Open<TFrmScheduleB>();
        else
            w = f.Open<TFrm941>();
        QVERIFY2(w, c.Name);
        TInModal<TFrmFormCopy> copy([](TFrmFormCopy* d) { d->OkClick(); });
        w->Button("BtnPrint")->click();
        QVERIFY2(w->Button("BtnPrint")->isEnabled(), c.Name);
        QCOMPARE(f.Focused(), QLatin1String(c.Field));
        QCOMPARE(w->Sheet()->Framed(), w->Field(QLatin1String(c.Field)));
        QCOMPARE(f.Shell.Boxes(), QStringList{QString::fromLatin1(c.Message).replace(u'~', u'\r')});
        QCOMPARE(f.Printed, 0);
        QVERIFY2(!copy.Ran(), c.Name);
    }
}

void TaxFormsTest::PrintAsksForTheCopyAndPreviewsThePages() {
    TTaxFormFixture f;
    auto w = f.Open<TFrm941>();
    QVERIFY(w);
    QString caption;
    bool dateShown = false;
    {
        TInModal<TFrmFormCopy> copy([&](TFrmFormCopy* d) {
            caption = d->windowTitle();
            dateShown = d->PrintDate()->isVisible();
            d->FileCopy()->setChecked(true);
            d->OkClick();
        });
        w->Button("BtnPrint")->click();
        QVERIFY(copy.Ran());
    }
    QCOMPARE(caption, TFrm941::FormTitle);
    QVERIFY(dateShown);
    QCOMPARE(f.Printed, 1);
    QCOMPARE(f.PreviewTitle, QStringLiteral("Form 941 Preview"));
    QCOMPARE(f.Document.Pages.size(), std::size_t(3)); // a balance due adds the voucher
    QVERIFY(AnyText(f.Document, TFormCopyChoice::FileCopyText));
    QVERIFY(!f.Shell.Program->FormCopy.FilingCopy);

    // Cancelling the copy dialog prints nothing.
    {
        TInModal<TFrmFormCopy> copy([](TFrmFormCopy* d) { d->reject(); });
        w->Button("BtnPrint")->click();
        QVERIFY(copy.Ran());
    }
    QCOMPARE(f.Printed, 1);

    auto b = f.Open<TFrmScheduleB>();
    {
        TInModal<TFrmFormCopy> copy([&](TFrmFormCopy* d) {
            caption = d->windowTitle();
            dateShown = d->PrintDate()->isVisible() || d->PrintDateLabel()->isVisible();
            d->OkClick();
        });
        b->Button("BtnPrint")->click();
        QVERIFY(copy.Ran());
    }
    QCOMPARE(caption, TFrmScheduleB::FormTitle);
    QVERIFY(!dateShown);
    QCOMPARE(f.Printed, 2);
    QCOMPARE(f.Document.Pages.size(), std::size_t(1));
    QVERIFY(AnyText(f.Document, QStringLiteral("2730.00")));
}

void TaxFormsTest::LeavingAScheduleBDayUpdatesTheTotals() {
    TTaxFormFixture f;
    auto w = f.Open<TFrmScheduleB>();
    QVERIFY(w);
    SaveShot(w.get(), QStringLiteral("FrmScheduleB"));
    QCOMPARE(Money(*w, QStringLiteral("TaxLibMonth1_15")), TTaxFormFixture::Liability);
    QCOMPARE(Money(*w, QStringLiteral("TaxLibMonth1_32")), TTaxFormFixture::Liability);
    QVERIFY(qobject_cast<QLineEdit*>(w->Field(QStringLiteral("TaxLibMonth1_32")))->isReadOnly());
    QVERIFY(Box(*w, QStringLiteral("F941CurQtr1"))->Checked());

    const QString day = QStringLiteral("TaxLibMonth2_15"), next = QStringLiteral("TaxLibMonth2_16");
    Enter(*w, day, QStringLiteral("500.25"), next);
    QCOMPARE(Money(*w, QStringLiteral("TaxLibMonth2_32")), 500.25);
    QCOMPARE(Money(*w, QStringLiteral("TaxLibMonth3_32")), 0.0);
    QCOMPARE(Money(*w, QStringLiteral("TaxLibQtr")), 3230.25);
    // The field entered is framed and coloured; the one left is itself again.
    const QColor cyan(187, 255, 255);
    QCOMPARE(FieldColor(w->Field(next)), cyan);
    QCOMPARE(w->Sheet()->Framed(), w->Field(next));
    QVERIFY(FieldColor(w->Field(day)) != cyan);

    w->Button("BtnClose")->click();
    QVERIFY(!w->isVisible());
    TDataModule& dm = f.Shell.Dm();
    dm.CloseClientFile();
    dm.OpenClientFile(f.File);
    QCOMPARE(dm.CompanyRec.TaxLibDay(2, 15), 500.25);
    QCOMPARE(dm.CompanyRec.TaxLibMonth(2), 500.25);
    QCOMPARE(dm.CompanyRec.TaxLibQtr(), 3230.25);
}

void TaxFormsTest::ControlsSitOverTheirSlots() {
    for (int scaling : {100, 90}) {
        TTaxFormFixture f;
        f.Shell.Program->Session().ScalingPct = scaling;
        std::unique_ptr<TFrmTaxForm> windows[] = {f.Open<TFrm941>(), f.Open<TFrmScheduleB>()};
        const std::vector<TFormField>* tables[] = {&FormFields::Form941(),
                                                   &FormFields::ScheduleB()};
        for (int n = 0; n < 2; ++n) {
            const TFrmTaxForm& w = *windows[n];
            const TFormSheet& sheet = *w.Sheet();
            QCOMPARE(sheet.Dpi(), 96.0 * scaling / 100);
            const QImage picture = w.Sheet()->grab().toImage();
            for (const TFormField& field : *tables[n]) {
                const TReportTemplate* t = f.Project.FindTemplate(field.Template);
                const TTemplateParam& slot = t->Params[t->ParamIndex.value(field.Param)];
                const QRect r = w.Field(field.Name)->geometry();
                const int page = sheet.PageOf(field.Template);
                const double x = TFormSheet::PageGap + slot.X * sheet.Dpi();
                const double y = sheet.PageTop(page) + slot.Y * sheet.Dpi();
                const double anchor = slot.Align == TTextAlign::Right    ? r.right() + 1
                                      : slot.Align == TTextAlign::Center ? r.center().x()
                                                                         : r.left();
                const QByteArray what =
                    (field.Name + QStringLiteral(" at %1%").arg(scaling)).toLatin1();
                QVERIFY2(qAbs(anchor - x) <= 2, what);
                QVERIFY2(r.top() < y && r.bottom() > y - 4, what);
            }
            // The page's own artwork: its frame line runs down the left.
            const QPoint frame(qRound(TFormSheet::PageGap + 0.5 * sheet.Dpi()),
                               qRound(sheet.PageTop(0) + 5 * sheet.Dpi()));
            QVERIFY(qGray(picture.pixel(frame * picture.devicePixelRatio())) < 128);
            QVERIFY(qGray(picture.pixel((frame + QPoint(8, 0)) * picture.devicePixelRatio())) >
                    200);
        }
    }
}

void TaxFormsTest::KeysScrollAndFocusTheEnds() {
    TTaxFormFixture f;
    auto w941 = f.Open<TFrm941>();
    QVERIFY(w941);
    w941->resize(w941->width(), 400);
    QScrollBar* bar = w941->ScrollBox()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QWidget* field = w941->Field(QStringLiteral("F941Amount20"));
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_PageDown);
    QCOMPARE(bar->value(), TFrmTaxForm::PageScroll);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(bar->value(), TFrmTaxForm::PageScroll + bar->singleStep());
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_PageUp);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(f.Focused(), QStringLiteral("F941ChkMark8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(f.Focused(), QStringLiteral("F941ChkMark1"));
    w941.reset();

    auto b = f.Open<TFrmScheduleB>();
    b->resize(b->width(), 400);
    bar = b->ScrollBox()->verticalScrollBar();
    QVERIFY(bar->maximum() > TFrmTaxForm::PageScroll);
    field = b->Field(QStringLiteral("TaxLibMonth2_1"));
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(field, Qt::Key_PageUp);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f.Focused(), QStringLiteral("TaxLibMonth3_31"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f.Focused(), QStringLiteral("TaxLibMonth1_1"));
}

void TaxFormsTest::CopyDialogKeepsTheChoiceAndDate() {
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    TFormCopyChoice choice{false, QStringLiteral("02/30/2025")};
    {
        TFrmFormCopy d(choice);
        d.show();
        QVERIFY(d.FileCopy()->isChecked());
        QCOMPARE(d.PrintDate()->Text(), FormatMDY(QDate::currentDate()));
        d.FilingCopy()->setChecked(true);
        d.PrintDate()->SetText(QStringLiteral("04/30/2025"));
        d.OkClick();
    }
    QVERIFY(choice.FilingCopy);
    QCOMPARE(choice.PrintDate, QStringLiteral("04/30/2025"));
    {
        TFrmFormCopy d(choice);
        d.show();
        QVERIFY(d.FilingCopy()->isChecked());
        QCOMPARE(d.PrintDate()->Text(), QStringLiteral("04/30/2025"));
        d.FileCopy()->setChecked(true);
        d.reject();
    }
    QVERIFY(choice.FilingCopy);
    {
        // Without the date the dialog keeps the stored one.
        TFrmFormCopy d(choice);
        d.HideDate();
        d.show();
        QVERIFY(!d.PrintDateLabel()->isVisible());
        d.PrintDate()->SetText(QStringLiteral("01/01/2025"));
        d.FileCopy()->setChecked(true);
        d.OkClick();
    }
    QVERIFY(!choice.FilingCopy);
    QCOMPARE(choice.PrintDate, QStringLiteral("04/30/2025"));
}

// A monthly depositor's line 12 of exactly 2,500.00: the monthly schedule,
// unless the user vouches that the prior quarter stayed under 2,500.00.
void TaxFormsTest::PriorQuarterMarkDecidesLineSixteenAtTheThreshold() {
    TTaxFormFixture f;
    f.Company().DepositStat = false;
    Form941::SetAmount(f.Company(), Form941::Line11, 23000); // 2,730.00 - 230.00
    auto w = f.Open<TFrm941>();
    QVERIFY(w);
    QCOMPARE(Money(*w, QStringLiteral("F941Amount19")), 2500.0);
    QVERIFY(Box(*w, QStringLiteral("F941ChkMark5"))->Checked());
    QVERIFY(!Box(*w, QStringLiteral("F941ChkMark4"))->Checked());
    auto* mark = w->findChild<QCheckBox*>(QStringLiteral("F941PriorUnder2500"));
    QVERIFY(mark);
    QVERIFY2(mark->isEnabled(), "no posted pay period holds the prior quarter");
    mark->setChecked(true);
    QVERIFY(Box(*w, QStringLiteral("F941ChkMark4"))->Checked());
    QVERIFY(!Box(*w, QStringLiteral("F941ChkMark5"))->Checked());
    QVERIFY(f.Company().F941PriorUnder2500);
}

QTEST_MAIN(TaxFormsTest)
#include "TaxFormsTest.moc"
