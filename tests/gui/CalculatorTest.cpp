#include "gui/controls/Calculator.h"
#include "GuiTestSupport.h"

#include <QPushButton>

class CalculatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void Keys_data();
    void Keys();
    void OverflowResetsTheCalculator();
    void Memory();
    void PutAndEscape();
};

// In the key columns "<" is Backspace and "|" is Enter; everything else is typed.
static void Type(QWidget* w, const QString& keys) {
    for (const QChar c : keys) {
        if (c == u'<')
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == u'|')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::keyClicks(w, QString(c));
    }
}

void CalculatorTest::init() {
    TCalculator::SetRoundingDecimals(2);
}

void CalculatorTest::Keys_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("box");
    QTest::newRow("percent of a sum") << 2 << "200+10%"
                                      << "220"
                                      << "";
    QTest::newRow("percent of a difference") << 2 << "200-10%"
                                             << "180"
                                             << "";
    QTest::newRow("percent of a product") << 2 << "50*10%"
                                          << "5"
                                          << "";
    QTest::newRow("percent of a quotient") << 2 << "50/10%"
                                           << "500"
                                           << "";
    QTest::newRow("divide by zero keeps the first number") << 2 << "7/0="
                                                           << "7"
                                                           << "You cannot divide by zero";
    QTest::newRow("left to right") << 2 << "1+2*3="
                                   << "9"
                                   << "";
    QTest::newRow("Enter is equals") << 2 << "6*7|"
                                     << "42"
                                     << "";
    QTest::newRow("rounded to the field's cents") << 2 << "10/3="
                                                  << "3.33"
                                                  << "";
    QTest::newRow("rounded to six decimals") << 6 << "10/3="
                                             << "3.333333"
                                             << "";
    QTest::newRow("repeated operator") << 2 << "5++2="
                                       << "7"
                                       << "";
    QTest::newRow("one decimal point") << 2 << "12.5.3"
                                       << "12.53"
                                       << "";
    QTest::newRow("point first") << 2 << ".5"
                                 << "0.5"
                                 << "";
    QTest::newRow("sign") << 2 << "5_"
                          << "-5"
                          << "";
    QTest::newRow("sign twice") << 2 << "5__"
                                << "5"
                                << "";
    QTest::newRow("backspace") << 2 << "123<<"
                               << "1"
                               << "";
    QTest::newRow("backspace to nothing") << 2 << "1<"
                                          << "0"
                                          << "";
    QTest::newRow("backspace of a sign") << 2 << "5_<"
                                         << "0"
                                         << "";
    QTest::newRow("backspace then a digit") << 2 << "12<<7"
                                            << "7"
                                            << "";
    QTest::newRow("round") << 2 << "2.5r"
                           << "3"
                           << "";
    QTest::newRow("clear entry") << 2 << "5+9c2="
                                 << "7"
                                 << "";
    QTest::newRow("all clear") << 2 << "5+9a3="
                               << "3"
                               << "";
    QTest::newRow("seventeen digits") << 2 << "123456789012345678"
                                      << "12345678901234567"
                                      << "";
}

void CalculatorTest::Keys() {
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, box);
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    TCalculator::SetRoundingDecimals(decimals);
    TCalculator calculator;
    calculator.show();
    Type(&calculator, keys);
    QCOMPARE(calculator.Display(), display);
    QCOMPARE(prompt.Shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) QCOMPARE(prompt.Shown[0].Text, box);
}

void CalculatorTest::OverflowResetsTheCalculator() {
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    TCalculator calculator;
    calculator.show();
    Type(&calculator, "1234567890123456*1234567=");
    QCOMPARE(calculator.Display(), QString("0"));
    QCOMPARE(prompt.Shown.size(), 1);
    QCOMPARE(prompt.Shown[0].Text,
             QString("The calculated result will not fit\rinto the calculator display!"));
    Type(&calculator, "2+3=");
    QCOMPARE(calculator.Display(), QString("5"));
}

void CalculatorTest::Memory() {
    TCalculator calculator;
    calculator.SetFieldText("1234.50");
    calculator.show();
    QPushButton* recall = calculator.Button("rcL");
    QVERIFY(!recall->isEnabled());
    Type(&calculator, "L");
    QCOMPARE(calculator.Display(), QString("0"));
    Type(&calculator, "5sa3m");
    QCOMPARE(calculator.Stored(), 8.0);
    QVERIFY(recall->isEnabled());
    Type(&calculator, "c2S");
    QCOMPARE(calculator.Stored(), 2.0);
    Type(&calculator, "g+l=");
    QCOMPARE(calculator.Display(), QString("1236.5"));
    calculator.hide();
    calculator.show();
    QCOMPARE(calculator.Stored(), 0.0);
    QVERIFY(!recall->isEnabled());
}

void CalculatorTest::PutAndEscape() {
    TCalculator calculator;
    calculator.show();
    Type(&calculator, "42p");
    QVERIFY(calculator.PutKey());
    QCOMPARE(calculator.result(), int(QDialog::Accepted));
    calculator.show();
    QVERIFY(!calculator.PutKey());
    QTest::keyClick(&calculator, Qt::Key_Escape);
    QVERIFY(!calculator.PutKey());
    QCOMPARE(calculator.result(), int(QDialog::Rejected));
}

QTEST_MAIN(CalculatorTest)
#include "CalculatorTest.moc"
