#include "gui/data/FrmCity.h"
#include "GuiTestSupport.h"
#include "core/data/CityTable.h"
#include "core/storage/DataModule.h"
#include "core/util/MsgBox.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FilterEdit.h"
#include "gui/shell/FrmHelp.h"
#include "gui/widgets/RSNavigator.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

struct TClient {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TDataModule Dm;

    TClient() {
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(Dir.filePath("Acme.P25"));
    }
    TCityRec Stored(int num) {
        Dm.RSCity.SetCurrentRecord(num);
        Dm.RSCity.GetRec();
        return Dm.CityRec;
    }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

TDollarEdit* Money(const TFrmCity& w, const char* field) {
    return qobject_cast<TDollarEdit*>(w.Field(QLatin1String(field)));
}

// Types a value into a money field and leaves it for the city name.
void Enter(TFrmCity& w, const char* field, const char* value) {
    TDollarEdit* edit = Money(w, field);
    edit->setFocus();
    QTest::keyClicks(edit, QLatin1String(value));
    w.CityName()->setFocus();
}

} // namespace

class FrmCityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void FirstRecordIsLockedAndANewCityNeedsAName();
    void FlatAndPerAllowanceCreditsExcludeEachOther();
    void CalculateTaxAmountFillsRowsTwoToTen();
    void HelpComesInFrontByF1AndByItsButton();
    void NoThirtyThirdCity();
};

void FrmCityTest::HelpComesInFrontByF1AndByItsButton() {
    TClient c;
    QWidget home;
    home.show();
    auto* help = new TFrmHelp(c.Dir.path() + QStringLiteral("/"), &home);
    QPointer<TFrmHelp> alive(help);
    QList<int> topics;
    QList<QWidget*> hosts;
    TInModal<TFrmCity> run([&](TFrmCity* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F1);
        w->BtnHelp()->click();
        // Usable while the City window runs: the help belongs to it.
        hosts << help->parentWidget() << (help->isVisible() ? w : nullptr);
        w->BtnClose()->click();
    });
    TFrmCity::Execute(c.Dm, &home, [&](int topic) {
        topics << topic;
        help->Present();
    });
    QVERIFY(run.Ran());
    QCOMPARE(topics, (QList<int>{TFrmCity::HelpContext, TFrmCity::HelpContext}));
    QCOMPARE(hosts.size(), 2);
    QVERIFY(hosts[0] && hosts[0] == hosts[1]);
    // The City window is gone; the help window is not.
    QVERIFY(alive);
    QCOMPARE(help->parentWidget(), &home);
}

void FrmCityTest::FirstRecordIsLockedAndANewCityNeedsAName() {
    TClient client;
    {
        TFrmCity w(client.Dm);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.CityName()->text(), QString("NONE"));
        for (const char* field :
             {"CityName", "S_Over[1]", "WithValue", "StdDeductPct2", "AllowCafPlan"})
            QVERIFY2(!w.Field(QLatin1String(field))->isEnabled(), field);
        TRSNavigator* nav = w.Navigator();
        QVERIFY(!nav->Button(nbList)->isVisibleTo(&w) && !nav->Button(nbDelete)->isVisibleTo(&w));
        QCOMPARE(nav->BtnNewHint(), QString("New City (Alt+E)"));

        nav->Click(nbNew);
        QCOMPARE(client.Dm.RSCity.CurrentRecord(), 2);
        QVERIFY(w.Field("S_Over[1]")->isEnabled() && w.Field("AllowCafPlan")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w.CityName());

        const QString message = TildeToLineBreak(CityTable::kRequirementsMessage);
        Money(w, "WithValue")->setFocus();
        nav->Click(nbFirst);
        QCOMPARE(client.Dm.RSCity.CurrentRecord(), 2);
        QCOMPARE(QApplication::focusWidget(), w.CityName());
        w.BtnClose()->click();
        QVERIFY(w.isVisible());
        QCOMPARE(client.Boxes(), QStringList({message, message}));

        QTest::keyClicks(w.CityName(), "Ab1-c de");
        QCOMPARE(w.CityName()->text(), QString("Abc de"));
        w.Field("StdDeductPct1")->setFocus(); // selects the "0" to type over
        QTest::keyClicks(w.Field("StdDeductPct1"), "2x57");
        qobject_cast<TCheckBoxEdit*>(w.Field("Allow401k"))->SetChecked(true);
        QVERIFY(Money(w, "S_Over[2]")->MinusKey() && !Money(w, "WithValue")->MinusKey());
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    const TCityRec stored = client.Stored(2);
    QCOMPARE(stored.CityName.Str(), QString("Abc de"));
    QCOMPARE(stored.StdDeductPct1, 25);
    QVERIFY(bool(stored.Allow401k));
    QCOMPARE(client.Stored(1).CityName.Str(), QString("NONE"));
}

void FrmCityTest::FlatAndPerAllowanceCreditsExcludeEachOther() {
    TClient client;
    client.Dm.RSCity.NewRec();
    client.Dm.CityRec.CityName = QStringLiteral("DAYTON");
    client.Dm.CityRec.TaxCredit1 = 10;
    client.Dm.RSCity.PostRec();

    TFrmCity w(client.Dm);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(client.Dm.RSCity.CurrentRecord(), 2);
    QVERIFY(Money(w, "TaxCreditPer1")->isReadOnly()); // locked on show
    QVERIFY(!Money(w, "TaxCredit1")->isReadOnly());

    Enter(w, "TaxCreditPer2", "5");
    QVERIFY(Money(w, "TaxCredit2")->isReadOnly());
    QVERIFY(!Money(w, "TaxCreditPer2")->isReadOnly());
    QTest::keyClicks(Money(w, "TaxCredit2"), "7");
    QCOMPARE(Money(w, "TaxCredit2")->Value(), 0.0);

    Enter(w, "TaxCreditPer2", "0");
    Enter(w, "TaxCredit2", "7");
    QVERIFY(Money(w, "TaxCreditPer2")->isReadOnly());
    QVERIFY(!Money(w, "TaxCredit2")->isReadOnly());
}

void FrmCityTest::CalculateTaxAmountFillsRowsTwoToTen() {
    TClient client;
    client.Dm.RSCity.NewRec();
    client.Dm.CityRec.CityName = QStringLiteral("AKRON");
    client.Dm.CityRec.S_Over[9] = 100;
    client.Dm.CityRec.S_ButNotOver[9] = 200;
    client.Dm.CityRec.S_TaxAmount[9] = 1;
    client.Dm.CityRec.S_TaxRate[9] = 10;
    client.Dm.CityRec.M_ButNotOver[1] = 1000;
    client.Dm.CityRec.M_TaxRate[1] = 1.5;
    client.Dm.RSCity.PostRec();

    TFrmCity w(client.Dm);
    w.show();
    QCOMPARE(Money(w, "M_TaxAmount[2]")->contextMenuPolicy(), Qt::CustomContextMenu);
    w.CalcTaxAmountAction()->trigger();
    // Row 9's own amount comes from the empty row above it first.
    QCOMPARE(Money(w, "S_TaxAmount[9]")->Value(), 0.0);
    QCOMPARE(Money(w, "S_TaxAmount[10]")->Value(), 10.0);
    QCOMPARE(Money(w, "M_TaxAmount[1]")->Value(), 0.0);
    QCOMPARE(Money(w, "M_TaxAmount[2]")->Value(), 15.0);
    QCOMPARE(Money(w, "M_TaxAmount[10]")->Value(), 15.0);
}

void FrmCityTest::NoThirtyThirdCity() {
    TClient client;
    TRecordSet& rs = client.Dm.RSCity;
    while (rs.RecordCount() < CityTable::kMaxCities) {
        rs.NewRec();
        client.Dm.CityRec.CityName = QStringLiteral("C%1").arg(rs.RecordCount());
        rs.PostRec();
    }
    TFrmCity w(client.Dm);
    w.show();
    QVERIFY(!w.Navigator()->Button(nbNew)->isEnabled());
    w.Navigator()->Click(nbNew);
    QVERIFY(!w.Navigator()->KeyDownHandler(Qt::Key_E, Qt::AltModifier));
    QCOMPARE(rs.RecordCount(), CityTable::kMaxCities);
    QCOMPARE(w.CityName()->text(), QStringLiteral("C32"));
}

QTEST_MAIN(FrmCityTest)
#include "FrmCityTest.moc"
