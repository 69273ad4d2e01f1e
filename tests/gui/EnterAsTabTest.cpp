#include "gui/controls/EnterAsTab.h"
#include "GuiTestSupport.h"
#include "gui/controls/DollarEdit.h"

class EnterAsTabTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Keys_data();
    void Keys();
    void LastHandlerSetWins();
};

// A form with a full money field, a plain edit and a third edit.
struct TTabForm {
    QWidget Window;
    TDollarEdit* Money = new TDollarEdit(&Window);
    QLineEdit* Second = new QLineEdit(&Window);
    QLineEdit* Third = new QLineEdit(&Window);
    bool Active = false;

    TTabForm() {
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(Money);
        layout->addWidget(Second);
        layout->addWidget(Third);
        Window.show();
        Active = QTest::qWaitForWindowActive(&Window);
    }
};

void EnterAsTabTest::Keys_data() {
    QTest::addColumn<bool>("enterAsTab");
    QTest::addColumn<bool>("escapeAsClose");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused"); // after the key
    QTest::addColumn<bool>("open");
    QTest::newRow("Enter moves on") << true << false << int(Qt::Key_Return) << "Second" << true;
    QTest::newRow("keypad Enter moves on")
        << true << false << int(Qt::Key_Enter) << "Second" << true;
    QTest::newRow("Enter stays") << false << false << int(Qt::Key_Return) << "Money" << true;
    QTest::newRow("Escape closes") << true << true << int(Qt::Key_Escape) << "" << false;
    QTest::newRow("Escape stays") << true << false << int(Qt::Key_Escape) << "Money" << true;
}

void EnterAsTabTest::Keys() {
    QFETCH(bool, enterAsTab);
    QFETCH(bool, escapeAsClose);
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(bool, open);
    TTabForm form;
    QVERIFY(form.Active);
    form.Second->setObjectName("Second");
    form.Money->setObjectName("Money");
    TEnterAsTab handler;
    QCOMPARE(handler.EnterAsTabKey(), true);
    QCOMPARE(handler.EscapeAsClose(), false);
    handler.SetEnterAsTabKey(enterAsTab);
    handler.SetEscapeAsClose(escapeAsClose);
    handler.SetParentForm(&form.Window);
    form.Money->setFocus();
    // Nine digits: the money field itself would refuse Enter now.
    QTest::keyClicks(form.Money, "123456789");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(form.Window.isVisible(), open);
    if (open) QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void EnterAsTabTest::LastHandlerSetWins() {
    TTabForm form;
    QVERIFY(form.Active);
    TEnterAsTab first;
    first.SetParentForm(&form.Window);
    TEnterAsTab second;
    second.SetEnterAsTabKey(false);
    second.SetParentForm(&form.Window);
    form.Second->setFocus();
    QTest::keyClick(form.Second, Qt::Key_Return);
    QVERIFY(form.Second->hasFocus());
}

QTEST_MAIN(EnterAsTabTest)
#include "EnterAsTabTest.moc"
