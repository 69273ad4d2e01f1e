#include "gui/data/FrmFederal.h"
#include "GuiTestSupport.h"
#include "core/data/FederalRec.h"
#include "core/data/FederalTable.h"
#include "gui/controls/DollarEdit.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct TSetup {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    QString Path = Dir.filePath("SALVORA.FTT");
    TFederalRec Rec{};

    TSetup() {
        Rec.STaxRate[2] = 10;
        Rec.SWagesOver[2] = 6400;
        Rec.FICARate = 6.2;
        Rec.MaxFICAWages = 176100;
        FederalTable::Save(Path, Rec);
    }
};

TDollarEdit* Money(const TFrmFederal& w, const QString& field) {
    return qobject_cast<TDollarEdit*>(w.Field(field));
}

} // namespace

class FrmFederalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void UsersOnlyReadTheTable();
    void MaintainerModeSavesWithDerivedValues();
};

void FrmFederalTest::UsersOnlyReadTheTable() {
    TSetup s;
    TFrmFederal w(s.Rec, {s.Path, false, 100});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.windowTitle().endsWith("Payroll Processing Information for Calendar Year 2025"));
    QVERIFY(!w.IllustrationLabel()->isVisible());
    QCOMPARE(Money(w, "STaxRate[2]")->Value(), 10.0);
    QCOMPARE(Money(w, "MaxFICAWages")->Value(), 176100.0);
    // Tab never stops in a field, and typing changes nothing.
    for (const char* field : {"SWagesOver[1]", "HOHTaxRate[7]", "ExemptionVal", "MedExclWages"}) {
        TDollarEdit* edit = Money(w, field);
        QVERIFY2(edit->isReadOnly() && !(edit->focusPolicy() & Qt::TabFocus), field);
    }
    Money(w, "FICARate")->setFocus();
    QTest::keyClicks(Money(w, "FICARate"), "9");
    QCOMPARE(Money(w, "FICARate")->Value(), 6.2);
    s.Rec.FICARate = 1; // the window must not write the table back
    w.BtnClose()->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    TFederalRec onDisk{};
    FederalTable::Load(s.Path, onDisk, false);
    QCOMPARE(onDisk.FICARate, 6.2);
}

void FrmFederalTest::MaintainerModeSavesWithDerivedValues() {
    TSetup s;
    TFrmFederal w(s.Rec, {s.Path, true, 90});
    QVERIFY(w.width() < 1250);
    Money(w, "MaxFICAWages")->SetValue(100000);
    Money(w, "FUTARate")->SetValue(0.6);
    Money(w, "MaxFUTAWages")->SetValue(7000);
    Money(w, "MTaxRate[3]")->SetValue(22);
    QVERIFY(!Money(w, "MTaxRate[3]")->isReadOnly());
    w.BtnClose()->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(s.Rec.MaxFICATax, 6200.0);
    TFederalRec onDisk{};
    FederalTable::Load(s.Path, onDisk, false);
    QCOMPARE(onDisk.MaxFICATax, 6200.0);
    QCOMPARE(onDisk.MaxFUTATax, 42.0);
    QCOMPARE(onDisk.MTaxRate[3], 22.0);
    QCOMPARE(onDisk.STaxRate[2], 10.0);

    // A table that cannot be written keeps the window open and says why.
    TSetup t;
    TFrmFederal broken(t.Rec, {t.Dir.filePath("missing/SALVORA.FTT"), true, 100});
    broken.show();
    Money(broken, "FICARate")->SetValue(7);
    broken.BtnClose()->click();
    QVERIFY(broken.isVisible());
    QCOMPARE(t.Prompt.Shown.size(), 1);
    QCOMPARE(t.Rec.FICARate, 6.2);
}

QTEST_MAIN(FrmFederalTest)
#include "FrmFederalTest.moc"
