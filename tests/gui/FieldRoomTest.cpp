#include "EmployeeWindowFixture.h"
#include "GuiTestSupport.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FieldWidth.h"
#include "gui/data/FrmEmployee.h"
#include "gui/data/FrmPreparer.h"
#include "gui/shell/Styles.h"
#include "gui/widgets/FrmRecList.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>

// Boxes wide enough for what they hold, and fields that look as they behave.
class FieldRoomTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void FullEntriesShowWhole();
    void EmployeeListShowsItsHeadersAndTheCurrentEmployee();
    void ReadOnlyAndDisabledFieldsLookIt();
    void RatesShowTheDecimalsTheyHave_data();
    void RatesShowTheDecimalsTheyHave();
    void CalculateSaysWhatItDid();
};

void FieldRoomTest::FullEntriesShowWhole() {
    TEmployeeClient client(1);
    TFrmEmployee employee(client.Dm);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("s.ini"), QSettings::IniFormat);
    TPreparerRec preparer{};
    TFrmPreparer prep(preparer, settings);
    const struct {
        QLineEdit* Edit;
        const char* Full;
    } cases[] = {
        {qobject_cast<QLineEdit*>(employee.Field("BankRouting")), "021000021"},
        {qobject_cast<QLineEdit*>(employee.Field("SocSecNum")), "000-00-0000"},
        {prep.findChild<QLineEdit*>("PTIN"), "P12345678"},
        {prep.findChild<QLineEdit*>("EIN"), "12-3456789"},
    };
    for (const auto& c : cases) {
        QVERIFY(c.Edit);
        QVERIFY2(c.Edit->width() >= FieldWidthFor(c.Edit, QLatin1String(c.Full)),
                 qPrintable(c.Edit->objectName()));
    }
    // The largest bracket limit a tax table takes, right-aligned, keeps its first digit.
    TDollarEdit wide;
    wide.SetDollarDigits(12);
    wide.SetCentDigits(0);
    QVERIFY(wide.FullWidth() >= FieldWidthFor(&wide, QStringLiteral("999,999,999,999")));
}

void FieldRoomTest::EmployeeListShowsItsHeadersAndTheCurrentEmployee() {
    TEmployeeClient client(3);
    client.Dm.RSEmployee.SetCurrentRecord(2);
    client.Dm.RSEmployee.GetRec();
    QString selected;
    bool headersWhole = false;
    TInModal<TFrmRecList> list([&](TFrmRecList* l) {
        QTreeWidget* tree = l->EmployeeListBox();
        const QFontMetrics metrics(tree->header()->font());
        headersWhole = true;
        for (int c = 0; c < 2; ++c)
            headersWhole =
                headersWhole && tree->header()->sectionSize(c) >
                                    metrics.horizontalAdvance(tree->headerItem()->text(c));
        selected = tree->currentItem() ? tree->currentItem()->text(1).trimmed() : QString();
        l->BtnCancel()->click();
    });
    ShowEmployeeList(client.Dm);
    QVERIFY(list.Ran());
    QVERIFY(headersWhole);
    QCOMPARE(selected, QStringLiteral("WorkerB"));
}

void FieldRoomTest::ReadOnlyAndDisabledFieldsLookIt() {
    Styles::Apply(QStringLiteral("Cyan Dusk"));
    const QPalette app = QApplication::palette();
    QCOMPARE(app.color(QPalette::Disabled, QPalette::Base), app.color(QPalette::Window));

    QLineEdit edit;
    SetReadOnlyLook(&edit, true);
    QVERIFY(edit.isReadOnly());
    QCOMPARE(FieldColor(&edit), app.color(QPalette::Window));
    SetReadOnlyLook(&edit, false);
    QVERIFY(!edit.isReadOnly());
    QCOMPARE(FieldColor(&edit), app.color(QPalette::Base));
}

void FieldRoomTest::RatesShowTheDecimalsTheyHave_data() {
    QTest::addColumn<int>("cents");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rate 2.8") << 6 << 2.8 << "2.80";
    QTest::newRow("rate 0.3825") << 6 << 0.3825 << "0.3825";
    QTest::newRow("rate 3.123456") << 6 << 3.123456 << "3.123456";
    QTest::newRow("hours 40") << 6 << 40.0 << "40.00";
    QTest::newRow("money keeps its cents") << 2 << 1234.5 << "1,234.50";
    QTest::newRow("whole dollars") << 0 << 1500.0 << "1,500";
}

void FieldRoomTest::RatesShowTheDecimalsTheyHave() {
    QFETCH(int, cents);
    QFETCH(double, value);
    QFETCH(QString, shown);
    TDollarEdit edit;
    edit.SetDollarDigits(9);
    edit.SetCentDigits(cents);
    edit.SetValue(value);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.Value(), value);
}

void FieldRoomTest::CalculateSaysWhatItDid() {
    TEmployeeClient client(1);
    TFrmEmployee w(client.Dm);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.CalculateNote()->text().isEmpty());
    w.BtnCalculate()->click();
    QCOMPARE(w.CalculateNote()->text(),
             QStringLiteral("Gross wages, deductions, net pay and liabilities to date "
                            "recalculated: all were right."));
    qobject_cast<TDollarEdit*>(w.Field("Wages_iMtd"))->SetValue(500);
    w.BtnCalculate()->click();
    QVERIFY(w.CalculateNote()->text().endsWith(QStringLiteral("totals changed.")));
}

QTEST_MAIN(FieldRoomTest)
#include "FieldRoomTest.moc"
