#include "gui/controls/DateEdit.h"
#include "GuiTestSupport.h"
#include "core/util/Dates.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FrmCalendar.h"

class DateEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void DateKeys_data();
    void DateKeys();
    void KeysOnABlankField_data();
    void KeysOnABlankField();
    void TypingThroughTheMask();
    void OvertypingThroughAnInvalidDateLosesNoKeys();
    void LeavingAnInvalidDateKeepsTheFocus_data();
    void LeavingAnInvalidDateKeepsTheFocus();
    void CalendarPastesTheChosenDate();
    void CalendarMovesByMonthsAndYears_data();
    void CalendarMovesByMonthsAndYears();
};

void DateEditTest::DateKeys_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("H to leap day") << "02/28/2024"
                                   << "H"
                                   << "02/29/2024";
    QTest::newRow("H from leap day") << "02/29/2024"
                                     << "h"
                                     << "03/31/2024";
    QTest::newRow("H end of February") << "02/28/2025"
                                       << "H"
                                       << "03/31/2025";
    QTest::newRow("H December 31") << "12/31/2025"
                                   << "H"
                                   << "01/31/2026";
    QTest::newRow("H mid-month") << "04/10/2025"
                                 << "H"
                                 << "04/30/2025";
    QTest::newRow("R mid-year") << "06/15/2025"
                                << "R"
                                << "12/31/2025";
    QTest::newRow("R December 31") << "12/31/2025"
                                   << "r"
                                   << "12/31/2026";
    QTest::newRow("Y mid-year") << "03/15/2025"
                                << "y"
                                << "01/01/2025";
    QTest::newRow("Y January 1") << "01/01/2025"
                                 << "Y"
                                 << "01/01/2024";
    QTest::newRow("M mid-month") << "03/15/2024"
                                 << "m"
                                 << "03/01/2024";
    QTest::newRow("M first of March") << "03/01/2024"
                                      << "M"
                                      << "02/01/2024";
    QTest::newRow("M January 1") << "01/01/2025"
                                 << "M"
                                 << "12/01/2024";
    QTest::newRow("+ year end") << "12/31/2025"
                                << "+"
                                << "01/01/2026";
    QTest::newRow("- to leap day") << "03/01/2024"
                                   << "-"
                                   << "02/29/2024";
    QTest::newRow("W Wednesday") << "06/18/2025"
                                 << "W"
                                 << "06/15/2025";
    QTest::newRow("W Sunday") << "06/15/2025"
                              << "w"
                              << "06/08/2025";
    QTest::newRow("W across the year") << "01/02/2025"
                                       << "W"
                                       << "12/29/2024";
    QTest::newRow("K Wednesday") << "06/18/2025"
                                 << "K"
                                 << "06/21/2025";
    QTest::newRow("K Saturday") << "06/21/2025"
                                << "k"
                                << "06/28/2025";
    QTest::newRow("W incomplete") << "06/1 /2025"
                                  << "W"
                                  << "06/1 /2025";
    QTest::newRow("K incomplete") << "06/1 /2025"
                                  << "K"
                                  << "06/1 /2025";
    QTest::newRow("+ invalid") << "02/30/2025"
                               << "+"
                               << "02/30/2025";
    QTest::newRow("T invalid") << "02/30/2025"
                               << "t" << FormatMDY(QDate::currentDate());
    QTest::newRow("other letters go to the mask") << "06/18/2025"
                                                  << "x"
                                                  << "06/18/2025";
}

void DateEditTest::DateKeys() {
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TFieldForm<TDateEdit> form;
    form.Field->SetText(start);
    form.Prompt.Shown.clear(); // an invalid start is reported when set
    form.Enter();
    QTest::keyClicks(form.Field, key);
    QCOMPARE(form.Field->Text(), expected);
}

void DateEditTest::KeysOnABlankField_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QDate today = QDate::currentDate();
    QTest::newRow("+") << "+" << FormatMDY(today.addDays(1));
    QTest::newRow("-") << "-" << FormatMDY(today.addDays(-1));
    QTest::newRow("T") << "T" << FormatMDY(today);
}

void DateEditTest::KeysOnABlankField() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TFieldForm<TDateEdit> form;
    QCOMPARE(form.Field->Text(), QString("  /  /    "));
    QVERIFY(form.Field->IsBlankDate());
    form.Enter();
    QTest::keyClicks(form.Field, key);
    QCOMPARE(form.Field->Text(), expected);
}

void DateEditTest::TypingThroughTheMask() {
    TFieldForm<TDateEdit> form;
    form.Enter();
    QTest::keyClicks(form.Field, "12a3x12025");
    QCOMPARE(form.Field->Text(), QString("12/31/2025"));
    QVERIFY(form.Prompt.Shown.isEmpty());
}

void DateEditTest::OvertypingThroughAnInvalidDateLosesNoKeys() {
    TFieldForm<TDateEdit> form;
    QVERIFY(form.Active);
    form.Field->SetText(QStringLiteral("06/30/1963"));
    form.Enter();
    const QColor normal = FieldColor(form.Field);
    QTest::keyClick(form.Field, Qt::Key_Home);
    QTest::keyClicks(form.Field, "02");
    // 02/30/1963 on the way: shown by the colour, the typing goes on.
    QCOMPARE(FieldColor(form.Field), InvalidFieldColor());
    QTest::keyClicks(form.Field, "151963");
    QCOMPARE(form.Field->Text(), QStringLiteral("02/15/1963"));
    QCOMPARE(FieldColor(form.Field), normal);
    QVERIFY(form.Prompt.Shown.isEmpty());

    // Finished on an impossible date: the box waits for the field to be left.
    QTest::keyClick(form.Field, Qt::Key_Home);
    QTest::keyClicks(form.Field, "0229202");
    QTest::keyClicks(form.Field, "5");
    QVERIFY(form.Prompt.Shown.isEmpty());
    QCOMPARE(FieldColor(form.Field), InvalidFieldColor());
    form.Leave();
    QCOMPARE(form.Boxes(), QStringList{"02/29/2025 is not a valid date."});
    QVERIFY(form.Field->hasFocus());
}

void DateEditTest::LeavingAnInvalidDateKeepsTheFocus_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("blank") << "  /  /    " << QStringList();
    QTest::newRow("valid") << "07/04/2025" << QStringList();
    QTest::newRow("incomplete") << "12/3 /    " << QStringList{"12/3 /     is not a valid date."};
    QTest::newRow("invalid") << "04/31/2025" << QStringList{"04/31/2025 is not a valid date."};
}

void DateEditTest::LeavingAnInvalidDateKeepsTheFocus() {
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    TFieldForm<TDateEdit> form;
    QVERIFY(form.Active);
    form.Field->SetText(text);
    form.Enter();
    form.Prompt.Shown.clear();
    form.Leave();
    QCOMPARE(form.Boxes(), boxes);
    QCOMPARE(form.Field->hasFocus(), !boxes.isEmpty());
}

void DateEditTest::CalendarPastesTheChosenDate() {
    TFieldForm<TDateEdit> form;
    QVERIFY(form.Active);
    form.Field->SetText("02/28/2024");
    form.Enter();
    QString caption;
    QColor whileOpen;
    TInModal<TFrmCalendar> calendar([&](TFrmCalendar* c) {
        caption = c->Caption();
        whileOpen = FieldColor(form.Field);
        QTest::keyClick(c, Qt::Key_N, Qt::AltModifier);
        c->accept();
    });
    QTest::keyClicks(form.Field, "c");
    QVERIFY(calendar.Ran());
    QCOMPARE(caption, QString("February, 2024"));
    QCOMPARE(whileOpen, PopupOpenColor());
    QCOMPARE(form.Field->Text(), QString("03/28/2024"));

    TInModal<TFrmCalendar> cancelled([](TFrmCalendar* c) {
        QTest::keyClick(c, Qt::Key_P, Qt::AltModifier);
        c->reject();
    });
    QTest::mouseDClick(form.Field, Qt::LeftButton);
    QVERIFY(cancelled.Ran());
    QCOMPARE(form.Field->Text(), QString("03/28/2024"));
}

void DateEditTest::CalendarMovesByMonthsAndYears_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("caption");
    QTest::newRow("next month, day clamped") << int(Qt::Key_PageDown) << 0 << "02/29/2024"
                                             << "February, 2024";
    QTest::newRow("prior month") << int(Qt::Key_PageUp) << 0 << "12/31/2023"
                                 << "December, 2023";
    QTest::newRow("next year") << int(Qt::Key_PageDown) << int(Qt::AltModifier) << "01/31/2025"
                               << "January, 2025";
    QTest::newRow("prior year") << int(Qt::Key_PageUp) << int(Qt::AltModifier) << "01/31/2023"
                                << "January, 2023";
}

void DateEditTest::CalendarMovesByMonthsAndYears() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    QFETCH(QString, caption);
    TFrmCalendar calendar(QDate(2024, 1, 31));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowActive(&calendar));
    QWidget* grid = QApplication::focusWidget();
    QVERIFY(grid);
    QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(FormatMDY(calendar.Date()), expected);
    QCOMPARE(calendar.Caption(), caption);
}

QTEST_MAIN(DateEditTest)
#include "DateEditTest.moc"
