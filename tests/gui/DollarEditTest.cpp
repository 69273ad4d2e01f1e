#include "gui/controls/DollarEdit.h"
#include "GuiTestSupport.h"
#include "gui/controls/Calculator.h"
#include "gui/controls/FieldColors.h"

class DollarEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void KeyRules_data();
    void KeyRules();
    void FirstKeyTypesOverTheValue();
    void DisplayAndEditForms_data();
    void DisplayAndEditForms();
    void EmptiedFieldShowsZero_data();
    void EmptiedFieldShowsZero();
    void RequiredFieldKeepsTheFocus();
    void Limits_data();
    void Limits();
    void ValueReadsTheTextAndClamps();
    void CalculatorPutsItsDisplay_data();
    void CalculatorPutsItsDisplay();
    void CalculatorEscapeLeavesTheField();
};

// Backspace is written "<" in the typed columns.
static void Type(QWidget* w, const QString& keys) {
    for (const QChar c : keys) {
        if (c == u'<')
            QTest::keyClick(w, Qt::Key_Backspace);
        else
            QTest::keyClicks(w, QString(c));
    }
}

void DollarEditTest::KeyRules_data() {
    QTest::addColumn<int>("dollarDigits");
    QTest::addColumn<int>("centDigits");
    QTest::addColumn<bool>("minusKey");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nine dollar digits") << 9 << 2 << true << "1234567890"
                                        << "123456789";
    QTest::newRow("then point and two decimals") << 9 << 2 << true << "1234567890.123"
                                                 << "123456789.12";
    QTest::newRow("one point") << 9 << 2 << true << "12.3.4"
                               << "12.34";
    QTest::newRow("minus only first") << 9 << 2 << true << "1-2"
                                      << "12";
    QTest::newRow("one minus") << 9 << 2 << true << "--5"
                               << "-5";
    QTest::newRow("minus key off") << 9 << 2 << false << "-5"
                                   << "5";
    QTest::newRow("other keys dropped") << 9 << 2 << true << "1a2 $,3"
                                        << "123";
    QTest::newRow("backspace at the limit") << 3 << 2 << true << "1234<5"
                                            << "125";
    QTest::newRow("no cents") << 9 << 0 << true << "12.5"
                              << "12.";
    QTest::newRow("six decimals") << 4 << 6 << true << "12345.1234567"
                                  << "1234.123456";
    QTest::newRow("twelve dollar digits") << 12 << 2 << true << "1234567890123"
                                          << "123456789012";
}

void DollarEditTest::KeyRules() {
    QFETCH(int, dollarDigits);
    QFETCH(int, centDigits);
    QFETCH(bool, minusKey);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TFieldForm<TDollarEdit> form;
    form.Field->SetDollarDigits(dollarDigits);
    form.Field->SetCentDigits(centDigits);
    form.Field->SetMinusKey(minusKey);
    QCOMPARE(form.Field->MaxLength(), dollarDigits + centDigits + 2);
    form.Enter();
    Type(form.Field, typed);
    QCOMPARE(form.Field->text(), expected);
    QVERIFY(form.Prompt.Shown.isEmpty());
}

void DollarEditTest::FirstKeyTypesOverTheValue() {
    TFieldForm<TDollarEdit> form;
    form.Field->SetValue(55);
    form.Enter();
    QVERIFY(form.Field->FirstTime());
    form.Field->setCursorPosition(form.Field->text().size()); // no selection to type over
    Type(form.Field, "7");
    QCOMPARE(form.Field->text(), QString("7"));
    Type(form.Field, "8");
    QCOMPARE(form.Field->text(), QString("78"));
}

void DollarEditTest::DisplayAndEditForms_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<int>("centDigits");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("edit");
    QTest::newRow("thousands") << 1234.5 << false << 2 << "1,234.50"
                               << "1234.50";
    QTest::newRow("currency") << 1234.5 << true << 2 << "$1,234.50"
                              << "1234.50";
    QTest::newRow("negative currency") << -1234567.891 << true << 2 << "-$1,234,567.89"
                                       << "-1234567.89";
    QTest::newRow("currency without cents") << 999.5 << true << 0 << "$1,000"
                                            << "1000";
    QTest::newRow("no $ with three decimals") << 1234.5 << true << 3 << "1,234.500"
                                              << "1234.500";
    QTest::newRow("hours: six decimals show the ones they have") << 40.0 << false << 6 << "40.00"
                                                                 << "40.00";
    QTest::newRow("clamped") << 5e15 << false << 2 << "999,999,999,999.99"
                             << "999999999999.99";
}

void DollarEditTest::DisplayAndEditForms() {
    QFETCH(double, value);
    QFETCH(bool, currency);
    QFETCH(int, centDigits);
    QFETCH(QString, display);
    QFETCH(QString, edit);
    TFieldForm<TDollarEdit> form;
    form.Field->SetCurrency(currency);
    form.Field->SetCentDigits(centDigits);
    form.Field->SetFontColor(Qt::darkBlue);
    form.Field->SetValue(value);
    const QColor expectedColor = value < 0 ? QColor(Qt::red) : QColor(Qt::darkBlue);
    QCOMPARE(form.Field->text(), display);
    QCOMPARE(form.Field->palette().color(QPalette::Text), expectedColor);
    form.Enter();
    QCOMPARE(form.Field->text(), edit);
    QCOMPARE(form.Field->selectedText(), edit);
    form.Leave();
    QCOMPARE(form.Field->text(), display);
    QCOMPARE(form.Field->palette().color(QPalette::Text), expectedColor);
}

void DollarEditTest::EmptiedFieldShowsZero_data() {
    QTest::addColumn<int>("centDigits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("emptied") << 2 << "<"
                             << "0.00";
    QTest::newRow("lone minus") << 2 << "-"
                                << "0.00";
    QTest::newRow("minus and point") << 2 << "-."
                                     << "0.00";
    QTest::newRow("four decimals") << 4 << "<"
                                   << "0.0000";
    QTest::newRow("no decimals") << 0 << "<"
                                 << "0";
}

void DollarEditTest::EmptiedFieldShowsZero() {
    QFETCH(int, centDigits);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TFieldForm<TDollarEdit> form;
    form.Field->SetCentDigits(centDigits);
    form.Field->SetValue(12);
    form.Enter();
    Type(form.Field, typed);
    form.Leave();
    QCOMPARE(form.Field->text(), shown);
    QCOMPARE(form.Field->Value(), 0.0);
}

void DollarEditTest::RequiredFieldKeepsTheFocus() {
    TFieldForm<TDollarEdit> form;
    QVERIFY(form.Active);
    form.Field->SetRequiredField(true);
    form.Field->SetValue(1234.5);
    form.Enter();
    Type(form.Field, "<");
    form.Leave();
    QCOMPARE(form.Boxes(), QStringList{"This field is required!"});
    QVERIFY(form.Field->hasFocus());
    QCOMPARE(form.Field->text(), QString("0.00"));
    Type(form.Field, "5");
    form.Leave();
    QCOMPARE(form.Field->text(), QString("5.00"));
    QCOMPARE(form.Prompt.Shown.size(), 1);
}

void DollarEditTest::Limits_data() {
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("box");
    const QString greater = "This field does not accept amounts greater than ";
    const QString less = "This field does not accept amounts less than ";
    QTest::newRow("105 over 100") << 100.0 << 0.0 << false << "105"
                                  << "" << greater + "100.00";
    QTest::newRow("100 itself") << 100.0 << 0.0 << false << "100.00"
                                << "100.00"
                                << "";
    QTest::newRow("100.01 over 100") << 100.0 << 0.0 << false << "100.01"
                                     << "" << greater + "100.00";
    QTest::newRow("limit in display form") << 1500.0 << 0.0 << true << "1501"
                                           << "" << greater + "$1,500.00";
    QTest::newRow("below the minimum") << 0.0 << -50.0 << false << "-60"
                                       << "" << less + "-50.00";
    QTest::newRow("at the minimum") << 0.0 << -50.0 << false << "-50"
                                    << "-50"
                                    << "";
}

void DollarEditTest::Limits() {
    QFETCH(double, maxValue);
    QFETCH(double, minValue);
    QFETCH(bool, currency);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, box);
    TFieldForm<TDollarEdit> form;
    form.Field->SetMaxValue(maxValue);
    form.Field->SetMinValue(minValue);
    form.Field->SetCurrency(currency);
    form.Enter();
    Type(form.Field, typed);
    QCOMPARE(form.Field->text(), expected);
    QCOMPARE(form.Boxes(), box.isEmpty() ? QStringList() : QStringList{box});
    if (!box.isEmpty()) QCOMPARE(form.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
}

void DollarEditTest::ValueReadsTheTextAndClamps() {
    TDollarEdit edit;
    edit.SetCurrency(true);
    edit.SetValue(-1234.5);
    QCOMPARE(edit.text(), QString("-$1,234.50"));
    QCOMPARE(edit.Value(), -1234.5);
    edit.SetValue(1e20);
    QCOMPARE(edit.Value(), TDollarEdit::kLargestValue);
    edit.setText("1-2"); // pasted by a window, not a number
    QCOMPARE(edit.Value(), 0.0);
}

void DollarEditTest::CalculatorPutsItsDisplay_data() {
    QTest::addColumn<int>("dollarDigits");
    QTest::addColumn<bool>("minusKey");
    QTest::addColumn<QString>("calculatorKeys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("box");
    QTest::newRow("result put") << 9 << true << "200+10%p"
                                << "220"
                                << "";
    QTest::newRow("get, add, put") << 9 << true << "g+1=P"
                                   << "13.5"
                                   << "";
    QTest::newRow("negative refused") << 9 << false << "5_P"
                                      << "0.00"
                                      << "This field does not accept negative amounts!";
    QTest::newRow("too long for the field") << 2 << true << "123456P"
                                            << "12.50"
                                            << "The calculator display will not\rfit into the "
                                               "data entry field!";
}

void DollarEditTest::CalculatorPutsItsDisplay() {
    QFETCH(int, dollarDigits);
    QFETCH(bool, minusKey);
    QFETCH(QString, calculatorKeys);
    QFETCH(QString, expected);
    QFETCH(QString, box);
    TFieldForm<TDollarEdit> form;
    QVERIFY(form.Active);
    form.Field->SetDollarDigits(dollarDigits);
    form.Field->SetMinusKey(minusKey);
    form.Field->SetValue(12.5);
    form.Enter();
    const QColor entered = FieldColor(form.Field);
    QColor whileOpen;
    TInModal<TCalculator> calculator([&](TCalculator* c) {
        whileOpen = FieldColor(form.Field);
        QTest::keyClicks(c, calculatorKeys);
    });
    Type(form.Field, "c");
    QVERIFY(calculator.Ran());
    QCOMPARE(whileOpen, PopupOpenColor());
    QCOMPARE(FieldColor(form.Field), entered);
    QCOMPARE(form.Field->text(), expected);
    QCOMPARE(form.Boxes(), box.isEmpty() ? QStringList() : QStringList{box});
}

void DollarEditTest::CalculatorEscapeLeavesTheField() {
    TFieldForm<TDollarEdit> form;
    QVERIFY(form.Active);
    form.Field->SetValue(12.5);
    form.Enter();
    TInModal<TCalculator> calculator([](TCalculator* c) {
        QTest::keyClicks(c, "99");
        QTest::keyClick(c, Qt::Key_Escape);
    });
    QTest::mouseDClick(form.Field, Qt::LeftButton);
    QVERIFY(calculator.Ran());
    QCOMPARE(form.Field->text(), QString("12.50"));
}

QTEST_MAIN(DollarEditTest)
#include "DollarEditTest.moc"
