#include "gui/widgets/FrmRecList.h"
#include "GuiTestSupport.h"
#include "core/shell/EmployeeList.h"
#include "core/storage/DataModule.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// An open client whose employees have these last names, in file order.
struct TClient {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TDataModule Dm;

    explicit TClient(const QStringList& lastNames) {
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(Dir.filePath("Acme.P25"));
        for (qsizetype i = 0; i < lastNames.size(); ++i) {
            if (i > 0) Dm.RSEmployee.NewRec();
            Dm.EmployeeRec.LastName = lastNames[i];
            Dm.EmployeeRec.FirstName = QString("Pat%1").arg(i + 1);
            Dm.RSEmployee.PostRec();
        }
        Dm.RSEmployee.FirstRec();
        Dm.EmployeeListDirty = true;
    }
    QString Current() const { return Dm.EmployeeRec.LastName.Str(); }
};

QStringList Column(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

} // namespace

class FrmRecListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ListIsSortedIgnoringCaseAndOkMovesTheRecord();
    void DoubleClickChoosesCancelAndEscapeDoNot();
    void OneEmployeeGetsTheNoticeInstead();
    void HeightFollowsTheNumberOfEmployees();
};

void FrmRecListTest::ListIsSortedIgnoringCaseAndOkMovesTheRecord() {
    TClient client({"Young", "adams", "Baker", "mcKay"});
    QString caption;
    QStringList headers, lastNames, firstNames;
    int selected = -2;
    TInModal<TFrmRecList> list([&](TFrmRecList* w) {
        caption = w->windowTitle();
        QTreeWidget* box = w->EmployeeListBox();
        headers << box->headerItem()->text(0) << box->headerItem()->text(1);
        lastNames = Column(box, 0);
        firstNames = Column(box, 1);
        selected = box->indexOfTopLevelItem(box->currentItem());
        box->setCurrentItem(box->topLevelItem(2));
        w->BtnOk()->click();
    });
    QVERIFY(ShowEmployeeList(client.Dm));
    QVERIFY(list.Ran());
    QCOMPARE(caption, QString("Employee List"));
    QCOMPARE(headers, QStringList({"Last Name", "First and Middle Name or Initial"}));
    QCOMPARE(lastNames, QStringList({"adams", "Baker", "mcKay", "Young"}));
    QCOMPARE(firstNames, QStringList({"Pat2 ", "Pat3 ", "Pat4 ", "Pat1 "}));
    QCOMPARE(selected, 3); // the current employee, Young
    QVERIFY(ListChosen);
    QCOMPARE(client.Current(), QString("mcKay"));
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 4);
}

void FrmRecListTest::DoubleClickChoosesCancelAndEscapeDoNot() {
    TClient client({"Cole", "Adams", "Baker"});
    TInModal<TFrmRecList> doubleClicked([](TFrmRecList* w) {
        QTreeWidget* box = w->EmployeeListBox();
        QTreeWidgetItem* item = box->topLevelItem(1);
        box->setCurrentItem(item);
        const QPoint at = box->visualItemRect(item).center();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    });
    QVERIFY(ShowEmployeeList(client.Dm));
    QVERIFY(doubleClicked.Ran());
    QCOMPARE(client.Current(), QString("Baker"));

    TInModal<TFrmRecList> cancelled([](TFrmRecList* w) {
        w->EmployeeListBox()->setCurrentItem(w->EmployeeListBox()->topLevelItem(2));
        w->BtnCancel()->click();
    });
    QVERIFY(!ShowEmployeeList(client.Dm));
    QVERIFY(cancelled.Ran());
    QVERIFY(!ListChosen);
    QCOMPARE(client.Current(), QString("Baker"));

    TInModal<TFrmRecList> escaped([](TFrmRecList* w) {
        w->EmployeeListBox()->setCurrentItem(w->EmployeeListBox()->topLevelItem(0));
        QTest::keyClick(w->EmployeeListBox(), Qt::Key_Escape);
    });
    QVERIFY(!ShowEmployeeList(client.Dm));
    QVERIFY(escaped.Ran());
    QCOMPARE(client.Current(), QString("Baker"));
    QVERIFY(client.Prompt.Shown.isEmpty());
}

void FrmRecListTest::OneEmployeeGetsTheNoticeInstead() {
    TClient client({"Adams"});
    TInModal<TFrmRecList> list([](TFrmRecList*) {});
    QVERIFY(!ShowEmployeeList(client.Dm));
    QTest::qWait(50);
    QVERIFY(!list.Ran());
    QCOMPARE(client.Prompt.Shown.size(), 1);
    QCOMPARE(client.Prompt.Shown[0].Text,
             QString("The list window is not available when\rthere is only 1 record in the "
                     "database"));
    QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconInformation));
}

void FrmRecListTest::HeightFollowsTheNumberOfEmployees() {
    const QList<QPair<int, int>> cases = {{2, 33}, {5, 70}, {9, 121}, {10, 134}, {40, 134}};
    for (const auto& [count, listHeight] : cases) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QString("Name%1\tPat").arg(i);
        TFrmRecList w(lines);
        const int header = w.EmployeeListBox()->header()->sizeHint().height();
        QCOMPARE(w.EmployeeListBox()->height() - header, listHeight);
    }
}

QTEST_MAIN(FrmRecListTest)
#include "FrmRecListTest.moc"
