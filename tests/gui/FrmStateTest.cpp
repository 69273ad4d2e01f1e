#include "gui/data/FrmState.h"
#include "GuiTestSupport.h"
#include "core/data/StateTable.h"
#include "core/storage/DataModule.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/data/FrmStateList.h"
#include "gui/data/TaxTableGrid.h"
#include "gui/widgets/RSNavigator.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using TValues = QList<QPair<QString, double>>;

struct TClient {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TDataModule Dm;

    explicit TClient(int stateNum) {
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(Dir.filePath("Acme.P25"));
        Dm.CompanyRec.CurrentStateNum = stateNum;
    }
    // The record as the file holds it.
    TStateRec Stored(int num) {
        Dm.RSState.SetCurrentRecord(num);
        Dm.RSState.GetRec();
        return Dm.StateRec;
    }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

TDollarEdit* Money(const TFrmState& w, const QString& field) {
    return qobject_cast<TDollarEdit*>(w.Field(field));
}

void Fill(const TFrmState& w, const TValues& values) {
    for (const auto& [field, value] : values)
        Money(w, field)->SetValue(value);
}

} // namespace

class FrmStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void BadTablesAreRefusedOnTheirFirstField_data();
    void BadTablesAreRefusedOnTheirFirstField();
    void NavigatorPostsBeforeMovingAndFollowsTheCompany();
    void ListChoosesAState();
    void ANewClientSeesItsOwnStateFirst();
    void CalculateTaxAmountFillsTheRowsBelow();
    void PrintsTheFieldsOnOnePage();
    void ASecondProgramBrowsesAndCloses();
};

void FrmStateTest::ANewClientSeesItsOwnStateFirst() {
    TClient c(1); // the company panel still on its first state
    c.Dm.CompanyRec.State = "NJ";
    QString caption;
    QWidget* focused = nullptr;
    QWidget* firstField = nullptr;
    TInModal<TFrmState> run([&](TFrmState* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        caption = w->windowTitle();
        focused = w->focusWidget();
        firstField = w->Field(QStringLiteral("S_Over[1]"));
        w->BtnClose()->click();
    });
    TFrmState::ExecuteOnCompanyState(c.Dm, nullptr);
    QVERIFY(run.Ran());
    QCOMPARE(caption, QStringLiteral("State Tax Rates Tables for New Jersey (NJ)"));
    QVERIFY(focused && focused == firstField);
}

void FrmStateTest::BadTablesAreRefusedOnTheirFirstField_data() {
    QTest::addColumn<TValues>("values");
    QTest::addColumn<QString>("focus");
    using V = TValues;
    QTest::newRow("first row limit without rate")
        << V{{"S_ButNotOver[1]", 10000}} << "S_TaxRate[1]";
    QTest::newRow("first row rate without limit") << V{{"M_TaxRate[1]", 2}} << "M_ButNotOver[1]";
    QTest::newRow("first row amount without start")
        << V{{"S_ButNotOver[1]", 10000}, {"S_TaxRate[1]", 2}, {"S_TaxAmount[1]", 5}} << "S_Over[1]";
    QTest::newRow("second row only started") << V{{"S_Over[2]", 10000}} << "S_ButNotOver[2]";
    QTest::newRow("married row lacks its rate")
        << V{{"M_Over[3]", 1}, {"M_ButNotOver[3]", 2}, {"M_TaxAmount[3]", 3}} << "M_TaxRate[3]";
    QTest::newRow("unemployment rate without wage limit")
        << V{{"UnempTaxRate", 0.5}} << "UnempMaxWage";
    QTest::newRow("disability rate without wage limit") << V{{"DisbTaxRate", 0.5}} << "DisbMaxWage";
}

void FrmStateTest::BadTablesAreRefusedOnTheirFirstField() {
    QFETCH(TValues, values);
    QFETCH(QString, focus);
    TClient client(2);
    {
        TFrmState w(client.Dm);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Fill(w, values);
        Money(w, "WithValue")->SetValue(100); // a valid change that must not be stored either

        w.Navigator()->Click(nbNext);
        QCOMPARE(client.Dm.RSState.CurrentRecord(), 2);
        QCOMPARE(client.Dm.CompanyRec.CurrentStateNum, 2);
        QCOMPARE(QApplication::focusWidget(), w.Field(focus));

        w.Field("WithValue")->setFocus();
        w.BtnClose()->click();
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), w.Field(focus));
        const QString message = TildeToLineBreak(StateTable::kRequirementsMessage);
        QCOMPARE(client.Boxes(), QStringList({message, message}));
        QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
    }
    const TStateRec stored = client.Stored(2);
    QCOMPARE(stored.WithValue, 0.0);
    QCOMPARE(stored.S_ButNotOver[1] + stored.M_TaxRate[1] + stored.UnempTaxRate, 0.0);
}

void FrmStateTest::NavigatorPostsBeforeMovingAndFollowsTheCompany() {
    TClient client(2);
    {
        TFrmState w(client.Dm);
        w.show();
        QCOMPARE(w.windowTitle(), QString("State Tax Rates Tables for Alabama (AL)"));
        QCOMPARE(w.CodeLabel()->text(), QString("AL"));
        QVERIFY(w.CoverageLabel()->text().startsWith(
            "Not in the shipped state file for 2025 (no figures from the state's own"));
        TRSNavigator* nav = w.Navigator();
        QVERIFY(!nav->Button(nbNew)->isVisibleTo(&w) && !nav->Button(nbDelete)->isVisibleTo(&w));
        QCOMPARE(nav->BtnListHint(), QString("List States (Alt+I)"));

        // A state without income tax: an empty first row passes.
        Fill(w, {{"S_Over[2]", 10000},
                 {"S_ButNotOver[2]", 20000},
                 {"S_TaxAmount[2]", 200},
                 {"S_TaxRate[2]", 5},
                 {"UnempTaxRate", 0.5},
                 {"UnempMaxWage", 9000}});
        QTest::keyClick(w.Field("WithValue"), Qt::Key_N, Qt::AltModifier);
        QVERIFY(client.Prompt.Shown.isEmpty());
        QCOMPARE(client.Dm.RSState.CurrentRecord(), 3);
        QCOMPARE(client.Dm.CompanyRec.CurrentStateNum, 3);
        QCOMPARE(w.windowTitle(), QString("State Tax Rates Tables for Arkansas (AR)"));
        QCOMPARE(Money(w, "S_Over[2]")->Value(), 0.0);

        nav->Click(nbPrior);
        QCOMPARE(Money(w, "S_TaxRate[2]")->Value(), 5.0);
        Money(w, "BaseWages")->SetValue(150);
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    const TStateRec stored = client.Stored(2);
    QCOMPARE(stored.S_TaxAmount[2], 200.0);
    QCOMPARE(stored.UnempMaxWage, 9000.0);
    QCOMPARE(stored.BaseWages, 150.0);
    QCOMPARE(stored.StateCode.Str(), QString("AL"));
}

void FrmStateTest::ListChoosesAState() {
    TClient client(1);
    TFrmState w(client.Dm);
    w.show();
    QCOMPARE(w.windowTitle(), QString("State Tax Rates Tables for Alaska (AK)"));
    QVERIFY(w.CoverageLabel()->text().contains("it taxes no wages"));
    TInModal<TFrmStateList> pick([](TFrmStateList* list) {
        QCOMPARE(list->windowTitle(), QString("State Code List Box"));
        QCOMPARE(list->List()->count(), 54);
        QCOMPARE(list->ItemIndex(), 0);
        list->List()->setCurrentRow(32);
        QCOMPARE(list->NamePanel()->text(), QString("New Jersey"));
        list->BtnOk()->click();
    });
    w.Navigator()->Click(nbList);
    QVERIFY(pick.Ran());
    QCOMPARE(w.windowTitle(), QString("State Tax Rates Tables for New Jersey (NJ)"));
    QCOMPARE(w.CoverageLabel()->text(),
             QString("The shipped state file carries this state's 2025 withholding figures."));
    QCOMPARE(client.Dm.CompanyRec.CurrentStateNum, 33);

    TInModal<TFrmStateList> cancel([](TFrmStateList* list) {
        list->List()->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Escape);
    });
    w.Navigator()->Click(nbList);
    QVERIFY(cancel.Ran());
    QCOMPARE(client.Dm.RSState.CurrentRecord(), 33);
}

void FrmStateTest::CalculateTaxAmountFillsTheRowsBelow() {
    TClient client(2);
    TFrmState w(client.Dm);
    w.show();
    QCOMPARE(Money(w, "S_TaxAmount[2]")->contextMenuPolicy(), Qt::CustomContextMenu);
    Fill(w, {{"S_ButNotOver[1]", 10000},
             {"S_TaxRate[1]", 2},
             {"S_Over[2]", 10000},
             {"S_ButNotOver[2]", StateTable::kOpenTop},
             {"S_TaxRate[2]", 5},
             {"S_TaxAmount[3]", 7},
             {"M_TaxAmount[1]", 3},
             {"M_ButNotOver[1]", 1000},
             {"M_TaxRate[1]", 10},
             {"M_Over[2]", 1000},
             {"M_ButNotOver[2]", 2000},
             {"M_TaxRate[2]", 4.5}});
    w.CalcTaxAmountAction()->trigger();
    QCOMPARE(Money(w, "S_TaxAmount[1]")->Value(), 0.0);
    QCOMPARE(Money(w, "S_TaxAmount[2]")->Value(), 200.0);
    QCOMPARE(Money(w, "S_TaxAmount[3]")->Value(), 7.0);
    QCOMPARE(Money(w, "M_TaxAmount[1]")->Value(), 3.0);
    QCOMPARE(Money(w, "M_TaxAmount[2]")->Value(), 103.0);
    QCOMPARE(Money(w, "M_TaxAmount[3]")->Value(), 148.0);
    QCOMPARE(Money(w, "M_TaxAmount[4]")->Value(), 148.0); // an empty row adds nothing
}

void FrmStateTest::PrintsTheFieldsOnOnePage() {
    TClient client(33);
    TFrmState w(client.Dm);
    w.show();
    const QSize size = w.size();
    const QString file = client.Dir.filePath("state.pdf");
    {
        QPdfWriter pdf(file);
        QVERIFY(w.PrintTo(&pdf));
    }
    QVERIFY(QFileInfo(file).size() > 1000);
    QCOMPARE(w.size(), size);
    QVERIFY(client.Prompt.Shown.isEmpty());
}

void FrmStateTest::ASecondProgramBrowsesAndCloses() {
    TClient first(2);
    TDataModule second;
    second.SetTableFiles(first.Dir.filePath("SALVORA.ST"), first.Dir.filePath("SALVORA.CIT"));
    QVERIFY(second.OpenClientFile(first.Dir.filePath("Acme.P25")));
    QVERIFY(second.RSState.BrowseOnly());
    const int announced = int(first.Prompt.Shown.size());
    second.CompanyRec.CurrentStateNum = 2;
    {
        TFrmState w(second);
        w.show();
        Money(w, "BaseWages")->SetValue(150);
        w.Navigator()->Click(nbNext);
        QCOMPARE(second.RSState.CurrentRecord(), 3);
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    QCOMPARE(int(first.Prompt.Shown.size()), announced); // no write error
    QCOMPARE(first.Stored(2).BaseWages, 0.0);
}

QTEST_MAIN(FrmStateTest)
#include "FrmStateTest.moc"
