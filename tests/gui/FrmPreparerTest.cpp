#include "gui/data/FrmPreparer.h"
#include "GuiTestSupport.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/StateEdit.h"

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

struct TSetup {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    QSettings Settings{Dir.filePath("settings.ini"), QSettings::IniFormat};
    TPreparerRec Rec;

    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

const QStringList kEdits = {"PrepName", "FirmName", "Address", "City",
                            "ZipCode",  "Phone",    "EIN",     "PTIN"};

bool Painted(const QWidget* field) {
    return FieldColor(field) == InvalidFieldColor();
}

} // namespace

class FrmPreparerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void EmptyPreparerIsHighlighted();
    void OkChecksInOrderThenSaves();
    void CancelKeepsTheLastSavedValues();
};

void FrmPreparerTest::EmptyPreparerIsHighlighted() {
    TSetup s;
    LoadPreparer(s.Settings, s.Rec);
    TFrmPreparer w(s.Rec, s.Settings);
    w.show();
    QCOMPARE(w.windowTitle(), QString("Paid Preparer's Information"));
    for (const QString& field : kEdits) {
        QCOMPARE(w.Edit(field)->text().remove('-').trimmed(), QString());
        QCOMPARE(Painted(w.Edit(field)), field != "EIN");
    }
    QVERIFY(Painted(w.State()));
    QVERIFY(!s.Settings.childGroups().contains("Preparer"));
}

void FrmPreparerTest::OkChecksInOrderThenSaves() {
    TSetup s;
    TFrmPreparer w(s.Rec, s.Settings);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Each step fills the field the previous OK refused, in the order of the checks.
    const struct {
        const char* Field;
        const char* Entry;
        const char* Message;
    } steps[] = {
        {"PrepName", "Ann B. Lee", "Preparer's name is missing."},
        {"FirmName", "Lee & Co, LLC", "Firm's name is missing."},
        {"Address", "1 Main St.", "Address is missing."},
        {"City", "Trenton", "City name is missing."},
        {nullptr, nullptr, "State name is missing."},
        {"ZipCode", "08608", "Zip code is missing or invalid."},
        {"Phone", "6095551234", "Telephone number is invalid."},
        {"PTIN", "p12345678", "PTIN is invalid"},
    };
    for (const auto& step : steps) {
        w.BtnOk()->click();
        QVERIFY(w.isVisible());
        QCOMPARE(s.Boxes().last(), QString(step.Message));
        QWidget* field = step.Field ? static_cast<QWidget*>(w.Edit(step.Field)) : w.State();
        QCOMPARE(QApplication::focusWidget(), field);
        if (step.Field) {
            QTest::keyClick(w.Edit(step.Field), Qt::Key_Home);
            QTest::keyClicks(w.Edit(step.Field), step.Entry);
        } else {
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(w.State(), Qt::Key_N); // NC, ND, NE, NH, NJ
        }
    }
    QCOMPARE(w.Edit("PTIN")->text(), QString("P12345678"));
    QCOMPARE(s.Rec, TPreparerRec{});
    w.SignForm()->SetChecked(true);
    w.BtnOk()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(s.Boxes().size(), 8);

    QCOMPARE(s.Rec.PrepName, QString("Ann B. Lee"));
    QCOMPARE(s.Rec.State, QString("NJ"));
    QCOMPARE(s.Rec.Phone, QString("609-555-1234"));
    QCOMPARE(s.Rec.PTIN, QString("P12345678"));
    QCOMPARE(s.Rec.EIN, QString()); // an empty EIN is accepted
    QVERIFY(s.Rec.SignForm && !s.Rec.PrintDate);
    TPreparerRec reloaded;
    LoadPreparer(s.Settings, reloaded);
    QCOMPARE(reloaded, s.Rec);
}

void FrmPreparerTest::CancelKeepsTheLastSavedValues() {
    TSetup s;
    s.Rec = {"Ann Lee",      "Lee Co", "1 Main St",  "Trenton",  "NJ", "08608",
             "609-555-1234", true,     "12-3456789", "P1234567", true, false};
    const TPreparerRec saved = s.Rec;
    {
        TFrmPreparer w(s.Rec, s.Settings);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.State()->currentText(), QString("NJ"));
        QVERIFY(w.SelfEmp()->Checked() && w.PrintDate()->Checked());
        QVERIFY(Painted(w.Edit("PTIN"))); // one digit short
        QVERIFY(!Painted(w.Edit("Phone")) && !Painted(w.State()));
        w.Edit("PTIN")->setFocus();
        QTest::keyClick(w.Edit("PTIN"), Qt::Key_End);
        QTest::keyClicks(w.Edit("PTIN"), "9");
        w.Edit("City")->setFocus();
        QVERIFY(!Painted(w.Edit("PTIN")));
        QTest::keyClick(w.Edit("City"), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
    QCOMPARE(s.Rec, saved);
    TFrmPreparer again(s.Rec, s.Settings);
    QCOMPARE(again.Edit("PTIN")->text(), QString("P1234567"));
}

QTEST_MAIN(FrmPreparerTest)
#include "FrmPreparerTest.moc"
