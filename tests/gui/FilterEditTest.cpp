#include "gui/controls/FilterEdit.h"
#include "GuiTestSupport.h"

#include <QClipboard>

class FilterEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void TypingKeepsOnlyTheSet_data();
    void TypingKeepsOnlyTheSet();
    void MalformedSetIsReportedAndKept();
    void CaseCommands_data();
    void CaseCommands();
    void PasteGoesThroughTheSet();
    void RequiredFieldKeepsTheFocus();
    void TwoRequiredFieldsDoNotRefuseEachOther();
    void RequiredFieldThatCannotTakeTheFocusBack();
};

void FilterEditTest::TypingKeepsOnlyTheSet_data() {
    QTest::addColumn<QString>("validChars");
    QTest::addColumn<int>("charCase");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    const int normal = TFilterEdit::ecNormal;
    QTest::newRow("digits, hyphen, slash") << "[0..9,-,/]" << normal << "12-345/6"
                                           << "12-345/6";
    QTest::newRow("no letters") << "[0..9,-,/]" << normal << "1a2B-x/"
                                << "12-/";
    QTest::newRow("letters, period, space") << "[A..Z,a..z,., ]" << normal << "J. Smith, Jr-x"
                                            << "J. Smith Jrx";
    QTest::newRow("empty set filters nothing") << "[]" << normal << "a,b-1/%"
                                               << "a,b-1/%";
    QTest::newRow("upper case before the set")
        << "[A..Z,&]" << int(TFilterEdit::ecUpperCase) << "ab&c1 "
        << "AB&C";
    QTest::newRow("lower case before the set")
        << "[a..z]" << int(TFilterEdit::ecLowerCase) << "AbC9"
        << "abc";
    QTest::newRow("quoted comma") << "[',',0..9]" << normal << "1,2;3"
                                  << "1,23";
    QTest::newRow("quoted bracket and dots") << "[']','.',x]" << normal << "]x.y["
                                             << "]x.";
}

void FilterEditTest::TypingKeepsOnlyTheSet() {
    QFETCH(QString, validChars);
    QFETCH(int, charCase);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TFieldForm<TFilterEdit> form;
    form.Field->SetValidChars(validChars);
    QCOMPARE(form.Field->ValidChars(), validChars);
    form.Field->SetCharCase(TFilterEdit::TEditCharCase(charCase));
    form.Enter();
    QTest::keyClicks(form.Field, typed);
    QCOMPARE(form.Field->text(), expected);
    QTest::keyClick(form.Field, Qt::Key_Backspace);
    QCOMPARE(form.Field->text(), expected.chopped(1));
}

void FilterEditTest::MalformedSetIsReportedAndKept() {
    TFieldForm<TFilterEdit> form;
    form.Field->SetValidChars("[0..9]");
    for (const QString bad : {"0..9", "[A..Z", "[AB]", "[A..]"}) {
        form.Field->SetValidChars(bad);
        QCOMPARE(form.Field->ValidChars(), "Invalid format " + bad);
    }
    form.Enter();
    QTest::keyClicks(form.Field, "a1b2");
    QCOMPARE(form.Field->text(), QString("12"));
}

void FilterEditTest::CaseCommands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+L") << "  mARY ann  o'NEIL " << int(Qt::Key_L) << "Mary Ann  O'neil";
    QTest::newRow("Ctrl+L leaves non-letters")
        << "1st ave. éclair" << int(Qt::Key_L) << "1st Ave. éclair";
    QTest::newRow("Ctrl+U") << "Mary ann o'Neil" << int(Qt::Key_U) << "MARY ANN O'NEIL";
}

void FilterEditTest::CaseCommands() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, expected);
    TFieldForm<TFilterEdit> form;
    form.Field->setText(text);
    form.Enter();
    QTest::keyClick(form.Field, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(form.Field->text(), expected);
}

void FilterEditTest::PasteGoesThroughTheSet() {
    TFieldForm<TFilterEdit> form;
    form.Field->SetValidChars("[0..9,-]");
    form.Enter();
    QApplication::clipboard()->setText("12ab-3 x");
    QTest::keyClick(form.Field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Field->text(), QString("12-3"));

    // Even an open set keeps out what a record text cannot hold, typed or pasted.
    form.Field->SetValidChars("[]");
    form.Field->clear();
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("Ł"));
    QApplication::sendEvent(form.Field, &typed);
    QApplication::clipboard()->setText(QStringLiteral("ukasz Nguyễn Zoë €"));
    QTest::keyClick(form.Field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Field->text(), QStringLiteral("ukasz Nguyn Zoë €"));
}

void FilterEditTest::RequiredFieldKeepsTheFocus() {
    TFieldForm<TFilterEdit> form;
    QVERIFY(form.Active);
    form.Field->SetRequiredField(true);
    form.Field->setText("   ");
    form.Enter();
    form.Leave();
    QCOMPARE(form.Boxes(), QStringList{"This field is required!"});
    QCOMPARE(form.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconWarning));
    QVERIFY(form.Field->hasFocus());

    QTest::keyClicks(form.Field, "x");
    form.Leave();
    QCOMPARE(form.Prompt.Shown.size(), 1);
    QVERIFY(form.Other->hasFocus());
}

void FilterEditTest::TwoRequiredFieldsDoNotRefuseEachOther() {
    TFieldForm<TFilterEdit> form;
    QVERIFY(form.Active);
    auto* second = new TFilterEdit(&form.Window);
    form.Window.layout()->addWidget(second);
    second->show();
    form.Field->SetRequiredField(true);
    second->SetRequiredField(true);
    form.Enter();
    second->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.Boxes(), QStringList{"This field is required!"});
    QVERIFY(form.Field->hasFocus());
    QTest::keyClicks(form.Field, "ok");
    second->setFocus(Qt::TabFocusReason);
    QVERIFY(second->hasFocus());
    QCOMPARE(form.Prompt.Shown.size(), 1);
}

void FilterEditTest::RequiredFieldThatCannotTakeTheFocusBack() {
    TFieldForm<TFilterEdit> form;
    QVERIFY(form.Active);
    form.Field->SetRequiredField(true);
    form.Enter();
    form.Field->hide();
    QCOMPARE(form.Boxes(),
             (QStringList{
                 "This field is required!",
                 "A non-fatal error has occurred in the\r\nprogram. Click on OK to continue."}));
}

QTEST_MAIN(FilterEditTest)
#include "FilterEditTest.moc"
