#include "EmployeeWindowFixture.h"
#include "GuiTestSupport.h"
#include "ShellFixture.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "gui/data/CompanyStatePanel.h"
#include "gui/data/FrmCity.h"
#include "gui/data/FrmCompany.h"
#include "gui/data/FrmEmployee.h"
#include "gui/data/FrmState.h"
#include "gui/data/FrmStateList.h"
#include "gui/shell/FrmNewFileDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <optional>

namespace {

const int NJ = StateIndex(QStringLiteral("NJ")) + 1;

QLineEdit* Edit(const TFrmCompany* w, const char* name) {
    return qobject_cast<QLineEdit*>(w->Field(QLatin1String(name)));
}

// Types what the company window requires, with New Jersey chosen in the state panel.
void FillCompany(TFrmCompany* w) {
    Edit(w, "Address")->setText(QStringLiteral("1 Broad St"));
    Edit(w, "City")->setText(QStringLiteral("Newark"));
    qobject_cast<TStateEdit*>(w->Field(QStringLiteral("State")))->setCurrentText("NJ");
    Edit(w, "ZipCode")->setText(QStringLiteral("07102"));
    Edit(w, "PhoneNumber")->setText(QStringLiteral("973-555-1212"));
    Edit(w, "FederalID")->setText(QStringLiteral("12-3456789"));
    Edit(w, "FourCharID")->setText(QStringLiteral("ACME"));
    TInModal<TFrmStateList> list([](TFrmStateList* d) {
        d->List()->setCurrentRow(NJ - 1);
        d->accept();
    });
    w->StatePanel()->Button(TCompanyStatePanel::pmList)->click();
    Edit(w, "StateID")->setText(QStringLiteral("123-456-789/000"));
    qobject_cast<TDollarEdit*>(w->Field(QStringLiteral("UnempTaxRate")))->SetValue(2.8);
    qobject_cast<TDollarEdit*>(w->Field(QStringLiteral("UnempMaxWage")))->SetValue(43300);
}

// Answers the windows New runs after its name dialog: each gets its action,
// then is closed with its Close button.
struct TNewChain {
    std::function<void(TFrmCompany*)> Company;
    std::function<void(TFrmEmployee*)> Employees;
    QStringList Shown; // the captions, in order
    std::optional<TInModal<TFrmCompany>> InCompany;
    std::optional<TInModal<TFrmState>> InState;
    std::optional<TInModal<TFrmCity>> InCity;
    std::optional<TInModal<TFrmEmployee>> InEmployees;

    template <class W> void Close(W* w) {
        Shown << w->windowTitle();
        w->BtnClose()->click();
    }
    // Starts waiting for the company window; the others follow in turn.
    void Expect() {
        InCompany.emplace([this](TFrmCompany* w) {
            if (Company) Company(w);
            InState.emplace([this](TFrmState* s) {
                InCity.emplace([this](TFrmCity* c) {
                    InEmployees.emplace([this](TFrmEmployee* e) {
                        if (Employees) Employees(e);
                        Close(e);
                    });
                    Close(c);
                });
                Close(s);
            });
            Close(w);
        });
    }
    bool Ran() const {
        return InCompany && InCompany->Ran() && InState && InState->Ran() && InCity &&
               InCity->Ran() && InEmployees && InEmployees->Ran();
    }
};

} // namespace

class NewClientChainTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void NewRunsCompanyStateCityAndEmployeeWindows();
    void NewNamesTheClientAndRefusesExistingNames();
    void OpeningAnIncompleteClientShowsTheCompanyWindow();
    void ANewClientsCompanyWindowCanBeCancelled();
};

// Cancel asks; Cancel there goes back, No keeps the unfinished client with
// what was typed, Yes removes it; neither runs the windows that follow.
void NewClientChainTest::ANewClientsCompanyWindowCanBeCancelled() {
    TShellFixture f(false);
    const auto startNew = [&](const QString& name, const std::function<void(TFrmCompany*)>& act) {
        TInModal<TFrmCompany> company(act);
        TInModal<TFrmNewFileDlg> dialog([&](TFrmNewFileDlg* d) {
            d->NameEdit()->setText(name);
            d->accept();
        });
        f.Main->RunCommand(TCommandId::New);
        QVERIFY(dialog.Ran() && company.Ran());
    };
    const QString kept = f.Data() + QStringLiteral("Kept.P25");
    startNew(QStringLiteral("Kept"), [&](TFrmCompany* w) {
        QVERIFY(w->BtnCancel()->isVisible());
        Edit(w, "City")->setText(QStringLiteral("Newark"));
        f.Prompt.Answers = {id::Cancel};
        w->BtnCancel()->click();
        QVERIFY2(w->isVisible(), "Cancel in the question goes back");
        f.Prompt.Answers = {id::No};
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QVERIFY(f.Boxes()[0].startsWith(
        QStringLiteral("The company data of the new client \"Kept\" is not complete.")));
    QCOMPARE(f.Prompt.Shown[0].Flags, unsigned(mb::YesNoCancel | mb::IconQuestion));
    QVERIFY(QFile::exists(kept));
    QCOMPARE(f.Dm().CurrentFileName, kept);
    QCOMPARE(f.Dm().CompanyRec.City.Str(), QStringLiteral("Newark"));

    f.Prompt.Shown.clear();
    const QString removed = f.Data() + QStringLiteral("Removed.P25");
    startNew(QStringLiteral("Removed"), [&](TFrmCompany* w) {
        f.Prompt.Answers = {id::Yes};
        w->BtnCancel()->click();
    });
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QVERIFY(!f.Dm().ClientFileOpen);
    for (const char* extension : {".P25", ".C25", ".Dep", ".Pos"})
        QVERIFY2(!QFile::exists(f.Data() + QStringLiteral("Removed") + QLatin1String(extension)),
                 extension);
    QVERIFY(!f.Program->Session().RecentFiles().Entries().contains(removed));
    QVERIFY(f.Program->Session().RecentFiles().Entries().contains(kept));
}

void NewClientChainTest::NewRunsCompanyStateCityAndEmployeeWindows() {
    TShellFixture f(false);
    TNewChain chain;
    chain.Company = FillCompany;
    chain.Employees = [](TFrmEmployee* e) {
        FillValid(*e, QStringLiteral("Ann"), QStringLiteral("212-34-5671"));
        e->Navigator()->Button(nbNew)->click();
        FillValid(*e, QStringLiteral("Bob"), QStringLiteral("212-34-5672"));
    };
    TInModal<TFrmNewFileDlg> dialog([&](TFrmNewFileDlg* d) {
        chain.Expect();
        d->NameEdit()->setText(QStringLiteral("Acme Tools"));
        d->accept();
    });
    f.Main->RunCommand(TCommandId::New);
    QVERIFY(dialog.Ran() && chain.Ran());
    const QStringList& shown = chain.Shown;
    QCOMPARE(shown.size(), 4);
    QVERIFY(shown[3].startsWith(QStringLiteral("Employee File Maintenance - ")));
    QVERIFY(shown[2].startsWith(QStringLiteral("City Withholding")));
    QVERIFY(shown[1].contains(QStringLiteral("(NJ)")));
    QVERIFY(shown[0].startsWith(QStringLiteral("Company/Employer Data")));
    QCOMPARE(f.Prompt.Shown.size(), 0);

    // Everything typed is in the files: close the client and open it again.
    const QString file = f.Data() + QStringLiteral("Acme Tools.P25");
    QCOMPARE(f.Dm().CurrentFileName, file);
    f.Main->RunCommand(TCommandId::Close);
    QVERIFY(!f.Dm().ClientFileOpen);
    f.Open(file);
    TDataModule& dm = f.Dm();
    QVERIFY(dm.ClientFileOpen);
    QCOMPARE(dm.CompanyRec.Name.Str(), QStringLiteral("Acme Tools"));
    QCOMPARE(dm.CompanyRec.CurrentStateNum, NJ);
    QCOMPARE(dm.CompanyRec.UnempMaxWage[NJ], 43300.0);
    QCOMPARE(dm.CompanyRec.FourCharID.Str(), QStringLiteral("ACME"));
    QCOMPARE(dm.EmployeeCount, 2);
    QStringList names;
    dm.RSEmployee.FirstRec();
    for (int i = 0; i < dm.EmployeeCount; ++i, dm.RSEmployee.NextRec())
        names << dm.EmployeeRec.FullName.Str() + u'/' + dm.EmployeeRec.SocSecNum.Str();
    QCOMPARE(names, (QStringList{"Ann Lopez/212-34-5671", "Bob Lopez/212-34-5672"}));
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Salvora Version 2025.01 - Acme Tools"));
    QCOMPARE(f.Prompt.Shown.size(), 0);
}

void NewClientChainTest::NewNamesTheClientAndRefusesExistingNames() {
    TShellFixture f(false);
    const QString typed = QStringLiteral("Smith/Jones* & Sons {East} Wholesale Hardware Supp");
    const QString name = QStringLiteral("SmithJones & Sons {East} Wholesale Hardware Supp");
    TNewChain chain;
    chain.Company = [&](TFrmCompany* w) {
        QCOMPARE(Edit(w, "Name")->text(), name.left(45));
        FillCompany(w);
    };
    TInModal<TFrmNewFileDlg> dialog([&](TFrmNewFileDlg* d) {
        chain.Expect();
        QTest::keyClicks(d->NameEdit(), typed + QStringLiteral("ly Co."));
        // Nothing typed is dropped unseen; Ok names what a file cannot hold.
        QCOMPARE(d->NameEdit()->text(), typed);
        f.Prompt.Answers = {id::No, id::Yes};
        QTest::keyClick(d->NameEdit(), Qt::Key_Return);
        QVERIFY(d->isVisible());
        QTest::keyClick(d->NameEdit(), Qt::Key_Return);
    });
    f.Main->RunCommand(TCommandId::New);
    QVERIFY(dialog.Ran() && chain.Ran());
    const QString file = f.Data() + name + QStringLiteral(".P25");
    QVERIFY(QFile::exists(file));
    QCOMPARE(f.Dm().CurrentFileName, file);
    QCOMPARE(f.Dm().CompanyRec.Name.Str(), name.left(45));
    QCOMPARE(f.Main->windowTitle(), QStringLiteral("Salvora Version 2025.01 - ") + name.left(45));

    TInModal<TFrmNewFileDlg> again([&](TFrmNewFileDlg* d) {
        d->NameEdit()->setText(name);
        d->accept();
    });
    const QString refused = TildeToLineBreak(
        "\"" + typed +
        "\" holds characters a file name cannot hold: / *~A file name may hold up to 50 letters, "
        "digits, spaces and the characters ! @ # $ % & ( ) - _ { }.~~Create the client file \"" +
        name + "\" instead?");
    QCOMPARE(f.Boxes(), QStringList({refused, refused}));
    f.Prompt.Shown.clear();

    // A taken name asks for another; cancelling that keeps the open client.
    f.Main->RunCommand(TCommandId::New);
    QCOMPARE(f.Boxes(), QStringList{QStringLiteral("File already exists!")});
    QCOMPARE(f.Prompt.Asked.last(),
             QStringLiteral("Enter another name for the Company/Employer file"));
    QCOMPARE(f.Dm().CurrentFileName, file);

    TInModal<TFrmNewFileDlg> blank([](TFrmNewFileDlg* d) {
        d->NameEdit()->setText(QStringLiteral("   "));
        d->accept();
    });
    f.Main->RunCommand(TCommandId::New);
    QVERIFY(blank.Ran());
    QCOMPARE(f.Prompt.Shown.size(), 1);
    QCOMPARE(f.Dm().CurrentFileName, file);
}

void NewClientChainTest::OpeningAnIncompleteClientShowsTheCompanyWindow() {
    TShellFixture f;
    const QString file = f.CopySample(f.Data(), QStringLiteral("Acme"));
    f.Dm().OpenClientFile(file);
    f.Dm().CompanyRec.FourCharID = "";
    f.Dm().RSCompany.PostRec();
    f.Dm().CloseClientFile();

    // Open sends the user to the company window until the record is complete.
    TInModal<TFrmCompany> company([](TFrmCompany* w) {
        QVERIFY(Edit(w, "FourCharID")->text().isEmpty());
        Edit(w, "FourCharID")->setText(QStringLiteral("ACME"));
        w->BtnClose()->click();
    });
    f.Open(file);
    QVERIFY(company.Ran());
    QCOMPARE(f.Dm().CompanyRec.FourCharID.Str(), QStringLiteral("ACME"));

    // A complete one opens without it.
    TInModal<TFrmCompany> none([](TFrmCompany*) {});
    f.Open(file);
    QVERIFY(!none.Ran());
}

QTEST_MAIN(NewClientChainTest)
#include "NewClientChainTest.moc"
