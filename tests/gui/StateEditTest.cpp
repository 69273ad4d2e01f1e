#include "gui/controls/StateEdit.h"
#include "GuiTestSupport.h"
#include "core/util/States.h"

class StateEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void LettersCycleThroughTheCodes_data();
    void LettersCycleThroughTheCodes();
    void BackspaceAndDeleteClear_data();
    void BackspaceAndDeleteClear();
};

void StateEditTest::LettersCycleThroughTheCodes_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("NY, N") << "NY"
                           << "N"
                           << "NC";
    QTest::newRow("NC, n") << "NC"
                           << "n"
                           << "ND";
    QTest::newRow("none, a a a a a") << ""
                                     << "aaaaa"
                                     << "AK";
    QTest::newRow("AR, a") << "AR"
                           << "a"
                           << "AZ";
    QTest::newRow("WY, w") << "WY"
                           << "w"
                           << "WA";
    QTest::newRow("CA, m") << "CA"
                           << "m"
                           << "MA";
    QTest::newRow("MT, M") << "MT"
                           << "M"
                           << "MA";
    QTest::newRow("W four times") << "TX"
                                  << "wwww"
                                  << "WY";
    QTest::newRow("no code begins with X") << "NY"
                                           << "x"
                                           << "NY";
    QTest::newRow("digits are swallowed") << "NY"
                                          << "1"
                                          << "NY";
}

void StateEditTest::LettersCycleThroughTheCodes() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TStateEdit edit;
    QCOMPARE(edit.count(), kStateCount);
    edit.SetItemIndex(start.isEmpty() ? -1 : StateIndex(start));
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.currentText(), expected);
    QCOMPARE(edit.ItemIndex(), StateIndex(expected));
}

void StateEditTest::BackspaceAndDeleteClear_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("okToDel");
    QTest::addColumn<int>("expected");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true << -1;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << true << -1;
    QTest::newRow("Backspace, not OkToDel") << int(Qt::Key_Backspace) << false << 32;
    QTest::newRow("Delete, not OkToDel") << int(Qt::Key_Delete) << false << 32;
}

void StateEditTest::BackspaceAndDeleteClear() {
    QFETCH(int, key);
    QFETCH(bool, okToDel);
    QFETCH(int, expected);
    TStateEdit edit;
    edit.SetOkToDel(okToDel);
    edit.SetItemIndex(StateIndex("NJ"));
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.ItemIndex(), expected);
}

QTEST_MAIN(StateEditTest)
#include "StateEditTest.moc"
