#include "gui/controls/CheckBoxEdit.h"
#include "GuiTestSupport.h"

#include <QSignalSpy>

class CheckBoxEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Keys_data();
    void Keys();
    void ClickTogglesThenFires_data();
    void ClickTogglesThenFires();
};

void CheckBoxEditTest::Keys_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("space checks") << false << " "
                                  << "X";
    QTest::newRow("space twice") << false << "  "
                                 << "";
    QTest::newRow("other keys swallowed") << false << "xX1"
                                          << "";
    QTest::newRow("read-only") << true << " "
                               << "";
}

void CheckBoxEditTest::Keys() {
    QFETCH(bool, readOnly);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TCheckBoxEdit box;
    box.setReadOnly(readOnly);
    QTest::keyClicks(&box, keys);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), expected);
    QCOMPARE(box.Checked(), expected == "X");
}

void CheckBoxEditTest::ClickTogglesThenFires_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("checked");
    QTest::newRow("click") << false << true;
    QTest::newRow("read-only click") << true << false;
}

void CheckBoxEditTest::ClickTogglesThenFires() {
    QFETCH(bool, readOnly);
    QFETCH(bool, checked);
    TCheckBoxEdit box;
    box.setReadOnly(readOnly);
    bool checkedWhenFired = !checked;
    connect(&box, &TCheckBoxEdit::Clicked, this, [&] { checkedWhenFired = box.Checked(); });
    QSignalSpy clicked(&box, &TCheckBoxEdit::Clicked);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(checkedWhenFired, checked);
}

QTEST_MAIN(CheckBoxEditTest)
#include "CheckBoxEditTest.moc"
