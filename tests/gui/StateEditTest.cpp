#include "gui/controls/StateEdit.h"
#include "GuiTestSupport.h"
#include "core/util/States.h"

class StateEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void LettersCycleThroughTheCodes_data();
    void LettersCycleThroughTheCodes();
    void ACodeIsSpelledAgainAfterAPause();
    void UnknownCodesAreRefusedVisibly();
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
    QTest::newRow("NJ spelled into an empty box") << ""
                                                  << "NJ"
                                                  << "NJ";
    QTest::newRow("nj over another code") << "TX"
                                          << "nj"
                                          << "NJ";
    QTest::newRow("N twice, then J") << ""
                                     << "NNJ"
                                     << "NJ";
    QTest::newRow("no such code NQ: the old choice stays") << "TX"
                                                           << "NQ"
                                                           << "TX";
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

void StateEditTest::ACodeIsSpelledAgainAfterAPause() {
    TStateEdit edit;
    QTest::keyClicks(&edit, "NJ");
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&edit, "NJ");
    QCOMPARE(edit.currentText(), QStringLiteral("NJ"));
    QVERIFY(edit.Refusal().isEmpty());
}

void StateEditTest::UnknownCodesAreRefusedVisibly() {
    TStateEdit edit;
    edit.SetItemIndex(StateIndex("TX"));
    QTest::keyClicks(&edit, "NQ");
    QCOMPARE(edit.Refusal(), QStringLiteral("NQ is not a state code."));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&edit, "x");
    QCOMPARE(edit.Refusal(), QStringLiteral("No state code begins with X."));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(&edit, "ok");
    QCOMPARE(edit.currentText(), QStringLiteral("OK"));
    QVERIFY(edit.Refusal().isEmpty());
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
