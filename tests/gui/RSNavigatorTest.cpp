#include "gui/widgets/RSNavigator.h"
#include "GuiTestSupport.h"
#include "core/storage/RecordSet.h"
#include "core/util/Exceptions.h"

#include <QTemporaryDir>
#include <QToolButton>

namespace {

constexpr int kRecSize = 32;
const char* const kLetters = "FNPLIED"; // first next prior last list new delete

// A window with a field and a navigator over a file of records whose first
// byte is their number.
struct TNavWindow {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TRecordSet RS;
    QWidget Window;
    QLineEdit* Field;
    TRSNavigator* Nav;

    explicit TNavWindow(int records, int maxRec = 10) {
        const QString path = Dir.filePath("records.dat");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int r = 1; r <= records; ++r) {
            QByteArray rec(kRecSize, '\0');
            rec[0] = char(r);
            f.write(rec);
        }
        f.close();
        RS.SetRecSize(kRecSize);
        RS.SetFileName(path);
        RS.SetMaxRec(maxRec);
        RS.SetFileShareMode(smShareDenyWrite);
        RS.OpenRecSet();
        auto* layout = new QVBoxLayout(&Window);
        Field = new QLineEdit(&Window);
        Nav = new TRSNavigator(&Window);
        layout->addWidget(Field);
        layout->addWidget(Nav);
        Nav->SetRecordSet(&RS);
        Nav->WatchKeysOf(&Window);
        Window.show();
        Window.activateWindow();
        Active = QTest::qWaitForWindowActive(&Window);
        Field->setFocus();
    }

    bool Active = false;

    int Current() const { return RS.RecordBuffer()[0]; }
    void MoveTo(int record) {
        RS.SetCurrentRecord(record);
        RS.GetRec();
        Nav->InitNavigator();
    }
    // The enabled buttons as "FNPLIED" with "-" for each disabled one.
    QString Enabled() const {
        QString s;
        for (int i = 0; i < TRSNavigator::ButtonCount; ++i)
            s += Nav->Button(TNavigationButtons(i))->isEnabled() ? QChar(kLetters[i]) : u'-';
        return s;
    }
};

} // namespace

class RSNavigatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void EnablingFollowsPositionAndCapacity();
    void HiddenButtonsCloseUp();
    void AltKeysActAsClicks();
    void BeforeActionValidatesOrCancels();
    void DeleteAsksFirstThenShowsARefusal();
};

void RSNavigatorTest::EnablingFollowsPositionAndCapacity() {
    struct TCase {
        const char* Name;
        int Records, MaxRec, At;
        QString Expected;
    };
    const TCase cases[] = {
        {"first of three", 3, 10, 1, "-N-LIED"},
        {"middle of three", 3, 10, 2, "FNPLIED"},
        {"last of three", 3, 10, 3, "F-P-IED"},
        {"only record: Delete says why not", 1, 10, 1, "-----ED"},
        {"file full", 3, 3, 2, "FNPLI-D"},
    };
    for (const TCase& c : cases) {
        TNavWindow w(c.Records, c.MaxRec);
        w.MoveTo(c.At);
        QVERIFY2(w.Enabled() == c.Expected, c.Name);
    }

    TNavWindow w(3);
    w.MoveTo(2);
    w.Nav->SetAutoPerform(false);
    QCOMPARE(w.Enabled(), QString("-------"));
    w.Nav->SetAutoPerform(true);
    w.Nav->SetRecordSet(nullptr);
    QCOMPARE(w.Enabled(), QString("-------"));

    // A second program on the same file browses: it may move, not change.
    TRecordSet browse;
    browse.SetRecSize(kRecSize);
    browse.SetFileName(w.RS.FileName());
    browse.SetFileShareMode(smShareDenyWrite);
    browse.SetShowOpenMode(false);
    browse.OpenRecSet();
    QVERIFY(browse.BrowseOnly());
    w.Nav->SetRecordSet(&browse);
    QCOMPARE(w.Enabled(), QString("-N-LI--"));
    browse.CloseRecSet();
    w.Nav->InitNavigator();
    QCOMPARE(w.Enabled(), QString("-------"));
}

void RSNavigatorTest::HiddenButtonsCloseUp() {
    TNavWindow w(3);
    QCOMPARE(w.Nav->size(), QSize(154, 22));
    QCOMPARE(w.Nav->Button(nbDelete)->objectName(), QString("NavBtnDelete"));
    QCOMPARE(w.Nav->Button(nbList)->toolTip(), QString("List Records"));
    w.Nav->SetBtnListHint("List Employees (Alt+I)");
    QCOMPARE(w.Nav->Button(nbList)->toolTip(), QString("List Employees (Alt+I)"));

    w.Nav->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbNew, nbDelete});
    QCOMPARE(w.Nav->width(), 132);
    QVERIFY(w.Nav->Button(nbList)->isHidden());
    QCOMPARE(w.Nav->Button(nbNew)->geometry(), QRect(88, 0, 22, 22));
    QCOMPARE(w.Nav->Button(nbDelete)->geometry(), QRect(110, 0, 22, 22));

    w.Nav->setFixedHeight(30);
    QCOMPARE(w.Nav->Button(nbFirst)->geometry(), QRect(0, 0, 22, 30));
}

void RSNavigatorTest::AltKeysActAsClicks() {
    TNavWindow w(3);
    QVERIFY(w.Active);
    int listClicks = 0;
    w.Nav->OnBtnListClick = [&](TRSNavigator&) { ++listClicks; };

    struct TStep {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int ExpectedRecord;
    };
    const TStep steps[] = {
        {Qt::Key_N, Qt::AltModifier, 2},
        {Qt::Key_L, Qt::AltModifier, 3},
        {Qt::Key_N, Qt::AltModifier, 3}, // disabled on the last record: no wrap-around
        {Qt::Key_P, Qt::AltModifier, 2},
        {Qt::Key_F, Qt::AltModifier, 1},
        {Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier, 1},
        {Qt::Key_L, Qt::ControlModifier, 1},
        {Qt::Key_I, Qt::AltModifier, 1},
    };
    for (const TStep& s : steps) {
        QTest::keyClick(w.Field, s.Key, s.Modifiers);
        QCOMPARE(w.Current(), s.ExpectedRecord);
    }
    QCOMPARE(listClicks, 1);
    // The key of a disabled button types nothing into the field.
    w.Field->clear();
    QTest::keyClick(w.Field, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(w.Current(), 1);
    QCOMPARE(w.Field->text(), QString());

    QTest::keyClick(w.Field, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(w.RS.RecordCount(), 4);
    QCOMPARE(w.RS.CurrentRecord(), 4);
    w.Prompt.Answers = {id::OK};
    QTest::keyClick(w.Field, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(w.RS.RecordCount(), 3);
    QCOMPARE(w.Prompt.Shown.last().Text, QString("Confirm request\rDelete current record from "
                                                 "database?"));

    w.Nav->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast});
    QTest::keyClick(w.Field, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(listClicks, 1);
}

void RSNavigatorTest::BeforeActionValidatesOrCancels() {
    TNavWindow w(3);
    QList<TButtonAction> before;
    QList<int> after;
    bool cancel = false, invalid = false;
    w.Nav->OnBeforeAction = [&](TRSNavigator& nav) {
        before << nav.Action();
        if (invalid) throw EFieldException("Invalid date entered", "HireDate");
        if (cancel) nav.Cancel();
    };
    w.Nav->OnAfterAction = [&](TRSNavigator&) { after << w.Current(); };

    w.Nav->Button(nbLast)->click();
    QCOMPARE(before, QList<TButtonAction>({baLast}));
    QCOMPARE(after, QList<int>({3}));
    QCOMPARE(w.Enabled(), QString("F-P-IED"));

    cancel = true;
    w.Nav->Button(nbFirst)->click();
    QCOMPARE(w.Current(), 3);
    QCOMPARE(w.Nav->Action(), baFirst);
    QCOMPARE(after.size(), 1);
    cancel = false;
    w.Nav->Button(nbPrior)->click(); // the veto lasted one click
    QCOMPARE(w.Current(), 2);

    invalid = true;
    w.Nav->Button(nbFirst)->click();
    QCOMPARE(w.Current(), 2);
    QCOMPARE(after, QList<int>({3, 2}));
    QCOMPARE(w.Enabled(), QString("FNPLIED"));
    QCOMPARE(w.Prompt.Shown.size(), 1);
    QCOMPARE(w.Prompt.Shown[0].Text, QString("Invalid date entered"));
    QCOMPARE(w.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
}

QTEST_MAIN(RSNavigatorTest)
void RSNavigatorTest::DeleteAsksFirstThenShowsARefusal() {
    TNavWindow w(3);
    w.MoveTo(2);
    w.RS.DelMsgText = QStringLiteral("Confirm request~Delete current record from database?");
    bool refuse = false;
    w.RS.OnBeforeDelete = [&](TRecordSet&) {
        if (refuse) throw ERecordSetException(QStringLiteral("Not this one."));
    };
    const auto box = [&](qsizetype n) { return w.Prompt.Shown.value(n); };

    // Cancel, the default, keeps the record.
    w.Nav->Button(nbDelete)->click();
    QCOMPARE(w.RS.RecordCount(), 3);
    QCOMPARE(w.Prompt.Shown.size(), 1);
    QCOMPARE(box(0).Text, QString("Confirm request\rDelete current record from database?"));
    QCOMPARE(box(0).Caption, ApplicationTitle());
    QCOMPARE(box(0).Flags, unsigned(mb::OKCancel | mb::IconQuestion | mb::DefButton2));

    // Confirmed, the record set's refusal follows as an error box.
    refuse = true;
    w.Prompt.Answers = {id::OK};
    w.Nav->Button(nbDelete)->click();
    QCOMPARE(w.RS.RecordCount(), 3);
    QCOMPARE(w.Prompt.Shown.size(), 3);
    QCOMPARE(box(2).Text, QString("Not this one."));
    QCOMPARE(box(2).Flags, unsigned(mb::OK | mb::IconError));

    refuse = false;
    w.Prompt.Answers = {id::OK};
    w.Nav->Button(nbDelete)->click();
    QCOMPARE(w.RS.RecordCount(), 2);
    QCOMPARE(w.Prompt.WaitDepth, 0);
}

#include "RSNavigatorTest.moc"
