#include "gui/controls/DeluxeComboBox.h"
#include "GuiTestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

class DeluxeComboBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void AutoCompletion_data();
    void AutoCompletion();
    void LeavingAddsANewEntryFirst_data();
    void LeavingAddsANewEntryFirst();
    void LoadAndSave();
};

static const QStringList kDepartments = {"Administration", "Sales", "Shipping", "Shop"};

void DeluxeComboBoxTest::AutoCompletion_data() {
    QTest::addColumn<QString>("keys"); // "<" is Backspace
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("first match") << "s"
                                 << "Sales"
                                 << "ales";
    QTest::newRow("any case") << "SH"
                              << "Shipping"
                              << "ipping";
    QTest::newRow("typing over the completion") << "sho"
                                                << "Shop"
                                                << "p";
    QTest::newRow("whole item") << "shop"
                                << "Shop"
                                << "";
    QTest::newRow("no match") << "sx"
                              << "Sx"
                              << "";
    QTest::newRow("backspace does not complete") << "sa<"
                                                 << "Sa"
                                                 << "";
}

void DeluxeComboBoxTest::AutoCompletion() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    TFieldForm<TDeluxeComboBox> form;
    form.Field->addItems(kDepartments);
    form.Field->setEditText(QString());
    form.Enter();
    for (const QChar c : keys) {
        if (c == u'<')
            QTest::keyClick(form.Field, Qt::Key_Backspace);
        else
            QTest::keyClicks(form.Field, QString(c));
    }
    QCOMPARE(form.Field->currentText(), text);
    QCOMPARE(form.Field->lineEdit()->selectedText(), selected);
}

void DeluxeComboBoxTest::LeavingAddsANewEntryFirst_data() {
    QTest::addColumn<bool>("addText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("new entry") << true << "Warehouse" << QStringList{"Warehouse"} + kDepartments;
    QTest::newRow("existing entry stays") << true << "Sales" << kDepartments;
    QTest::newRow("blank") << true << "   " << kDepartments;
    QTest::newRow("AddText off") << false << "Warehouse" << kDepartments;
}

void DeluxeComboBoxTest::LeavingAddsANewEntryFirst() {
    QFETCH(bool, addText);
    QFETCH(QString, typed);
    QFETCH(QStringList, items);
    TFieldForm<TDeluxeComboBox> form;
    QVERIFY(form.Active);
    form.Field->SetAddText(addText);
    form.Field->addItems(kDepartments);
    form.Field->setEditText(QString());
    form.Enter();
    QTest::keyClicks(form.Field, typed);
    form.Leave();
    QStringList shown;
    for (int i = 0; i < form.Field->count(); ++i)
        shown << form.Field->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(form.Field->currentText(), typed);
}

void DeluxeComboBoxTest::LoadAndSave() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("Tovik.Dep");
    TDeluxeComboBox box;
    box.addItems({"Office"});
    box.LoadItems(); // no FileName: the items stay
    QCOMPARE(box.count(), 1);

    box.SetFileName(file);
    box.LoadItems(); // a missing file is an empty list
    QCOMPARE(box.count(), 0);
    box.SaveItems(); // nothing to write
    QVERIFY(!QFile::exists(file));

    box.addItems(kDepartments);
    box.AddOrMoveItem("Warehouse");
    box.SaveItems();
    TDeluxeComboBox other;
    other.addItems({"stale"});
    other.SetFileName(file);
    other.LoadItems();
    QStringList loaded;
    for (int i = 0; i < other.count(); ++i)
        loaded << other.itemText(i);
    QCOMPARE(loaded, QStringList{"Warehouse"} + kDepartments);
}

QTEST_MAIN(DeluxeComboBoxTest)
#include "DeluxeComboBoxTest.moc"
