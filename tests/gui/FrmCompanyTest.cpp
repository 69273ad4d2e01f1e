#include "gui/data/FrmCompany.h"
#include "GuiTestSupport.h"
#include "core/shell/ProgramSession.h"
#include "core/storage/DataModule.h"
#include "core/storage/Settings.h"
#include "core/util/MsgBox.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/StateEdit.h"
#include "gui/data/CompanyStatePanel.h"
#include "gui/data/FrmStateList.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

constexpr int NJ = 33;

// A client file whose company record passes every check, with the panel on
// New Jersey, and a program session of its own.
struct TClient {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TDataModule Dm;
    TSettings Settings{Dir.filePath("settings.ini")};
    TProgramSession Session{Settings,
                            TProgramPaths({Dir.filePath("program/"), Dir.filePath("docs")})};

    TClient() {
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(Dir.filePath("Acme.P25"));
        TCompanyRec& c = Dm.CompanyRec;
        c.Name = "Tovik Supply";
        c.Address = "1 Broad St";
        c.City = "Newark";
        c.State = "NJ";
        c.ZipCode = "07102";
        c.PhoneNumber = "973-555-1212";
        c.FederalID = "12-3456789";
        c.FourCharID = "TOVI";
        c.CurrentStateNum = NJ;
        c.StateID[NJ] = "123-456-789/000";
        c.UnempTaxRate[NJ] = 3.1;
        c.UnempMaxWage[NJ] = 43300;
        Dm.RSCompany.PostRec();
    }
    // The company record as the file holds it.
    TCompanyRec Stored() {
        Dm.RSCompany.GetRec();
        return Dm.CompanyRec;
    }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

// The window shown and active on the client's company.
struct TWindow {
    TFrmCompany W;
    bool Active;

    explicit TWindow(TClient& client, bool urlSetupMode = false)
        : W(client.Dm, client.Session, urlSetupMode) {
        W.show();
        Active = QTest::qWaitForWindowActive(&W);
    }
    QLineEdit* Edit(const char* name) const {
        return qobject_cast<QLineEdit*>(W.Field(QLatin1String(name)));
    }
    TDollarEdit* Money(const char* name) const {
        return qobject_cast<TDollarEdit*>(W.Field(QLatin1String(name)));
    }
    TCheckBoxEdit* Check(const char* name) const {
        return qobject_cast<TCheckBoxEdit*>(W.Field(QLatin1String(name)));
    }
    bool Red(const char* name) const {
        return FieldColor(W.Field(QLatin1String(name))) == InvalidFieldColor();
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QToolButton* Button(TCompanyStatePanel::TMove move) const {
        return W.StatePanel()->Button(move);
    }
    QString CurrentState() const { return W.StatePanel()->CurrentState()->text(); }
};

using TChange = std::function<void(TWindow&)>;

} // namespace

class FrmCompanyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void EveryFieldShowsWholeOnA1280By800Screen();
    void BadEntriesAreRefusedOnTheirFieldAndNothingIsStored();
    void FieldsThatWouldBeRefusedAreRed();
    void PanelLeavesAStateOnlyWithItsID();
    void PanelButtonsStopAtTheEnds();
    void ClosingStoresAndAppliesTheTipsSettingToEveryEmployee();
    void OpeningFillsTheNJAddressAndMarksURLSetup();
    void NJReportAndCountryCodes();
    void ASecondProgramBrowsesAndCloses();
};

void FrmCompanyTest::BadEntriesAreRefusedOnTheirFieldAndNothingIsStored() {
    struct TCase {
        const char* Name;
        TChange Change;
        QString Message;
        const char* Focus;
    };
    const TCase cases[] = {
        {"name before zip",
         [](TWindow& t) {
             t.Edit("Name")->clear();
             t.Edit("ZipCode")->setText("0710");
         },
         "Company name is missing", "Name"},
        {"zip of a domestic address", [](TWindow& t) { t.Edit("ZipCode")->setText("0710"); },
         "Zip code is invalid", "ZipCode"},
        {"state box left empty", [](TWindow& t) { t.W.findChild<TStateEdit*>()->SetItemIndex(-1); },
         "State name is missing", "State"},
        {"four character id",
         [](TWindow& t) {
             t.Edit("FourCharID")->clear();
             t.Check("Designee")->SetChecked(true);
         },
         "Four character I.D. is missing\rPress F1 for help on this field", "FourCharID"},
        {"foreign address excuses state and zip, not the country",
         [](TWindow& t) {
             t.W.findChild<TStateEdit*>()->SetItemIndex(-1);
             t.Edit("ZipCode")->clear();
             t.Check("ForeignAdr")->SetChecked(true);
         },
         "Foreign Country code is missing", "ForeignCountry"},
        {"four digit PIN",
         [](TWindow& t) {
             t.Check("Designee")->SetChecked(true);
             t.Edit("DesigneeName")->setText("Ann Lee");
             t.Edit("DesigneePhone")->setText("973-555-1313");
             t.Edit("DesigneePIN")->setText("1234");
         },
         "Designee PIN is invalid", "DesigneePIN"},
        {"wage base without state id",
         [](TWindow& t) {
             t.Edit("StateID")->clear();
             t.Money("UnempTaxRate")->SetValue(0);
         },
         "State I.D. number is missing", "StateID"},
    };
    for (const TCase& c : cases) {
        TClient client;
        {
            TWindow t(client);
            QVERIFY(t.Active);
            t.Edit("TradeName")->setText("Changed"); // valid, and must not be stored either
            c.Change(t);
            t.Edit("SuiteNum")->setFocus();
            t.W.BtnClose()->click();
            QVERIFY2(t.W.isVisible(), c.Name);
            QCOMPARE(client.Boxes(), QStringList{c.Message});
            QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
            QVERIFY2(t.Focus() == t.W.Field(QLatin1String(c.Focus)), c.Name);

            QTest::keyClick(t.Focus(), Qt::Key_Escape); // closes as Close does
            QVERIFY2(t.W.isVisible(), c.Name);
            QCOMPARE(client.Prompt.Shown.size(), 2);
        }
        QCOMPARE(client.Stored().TradeName.Str(), QString());
        QCOMPARE(client.Stored().StateID[NJ].Str(), QString("123-456-789/000"));
    }
}

void FrmCompanyTest::FieldsThatWouldBeRefusedAreRed() {
    TClient client;
    client.Dm.CompanyRec.Name = "";
    client.Dm.CompanyRec.Designee = true;
    client.Dm.CompanyRec.DesigneeName = "Ann Lee";
    client.Dm.CompanyRec.DesigneePhone = "973-555-1313";
    client.Dm.CompanyRec.DesigneePIN = "1234";
    client.Dm.CompanyRec.SignerName = "Ann Lee";
    TWindow t(client);
    QVERIFY(t.Active);
    QVERIFY(t.Red("Name") && t.Red("DesigneePIN") && t.Red("SignerTitle"));
    QVERIFY(!t.Red("Address") && !t.Red("DesigneeName") && !t.Red("DesigneePhone"));
    QVERIFY(!t.Red("AccountID") && !t.Red("StateID") && !t.Red("State"));

    // Leaving an edit paints again.
    t.Edit("Name")->setFocus();
    t.Edit("Name")->setText("Tovik Supply");
    t.Edit("EmailAddress")->setFocus();
    QVERIFY(!t.Red("Name"));
    t.Edit("EmailAddress")->setText("office@");
    t.Edit("StateID")->setFocus();
    QVERIFY(t.Red("EmailAddress"));
    t.Edit("StateID")->clear();
    t.Money("UnempTaxRate")->setFocus();
    QVERIFY(t.Red("StateID"));

    // A click on a check box enables its fields and paints.
    QVERIFY(!t.Edit("AccountID")->isEnabled());
    QTest::mouseClick(t.Check("DirDeposit"), Qt::LeftButton);
    QVERIFY(t.Edit("AccountID")->isEnabled());
    QVERIFY(t.Red("AccountID"));
    QTest::mouseClick(t.Check("Designee"), Qt::LeftButton);
    QVERIFY(!t.Edit("DesigneePIN")->isEnabled());
    QVERIFY(!t.Red("DesigneePIN"));
    QVERIFY(!t.W.BtnCountryCodes()->isEnabled());
    QTest::mouseClick(t.Check("ForeignAdr"), Qt::LeftButton);
    QVERIFY(t.W.BtnCountryCodes()->isEnabled());
    QVERIFY(t.Red("ForeignCountry") && t.Red("ForeignProvCo") && t.Red("ForeignZipCode"));
}

void FrmCompanyTest::PanelLeavesAStateOnlyWithItsID() {
    TClient client;
    client.Dm.CompanyRec.CurrentStateNum = 2;
    TWindow t(client);
    QVERIFY(t.Active);
    QCOMPARE(t.CurrentState(), QString("AL"));
    QVERIFY(t.W.StatePanel()->CurrentState()->isReadOnly());
    QVERIFY(!(t.W.StatePanel()->CurrentState()->focusPolicy() & Qt::TabFocus));
    QCOMPARE(t.Button(TCompanyStatePanel::pmNext)->toolTip(), QString("Next State (Alt+N)"));

    // Amounts without an I.D. keep the panel where it is.
    t.Money("UnempMaxWage")->SetValue(9000);
    t.Edit("StateID2")->setFocus();
    t.Button(TCompanyStatePanel::pmNext)->click();
    QCOMPARE(client.Boxes(), QStringList{"The state I.D. number is missing"});
    QCOMPARE(t.CurrentState(), QString("AL"));
    QCOMPARE(client.Dm.CompanyRec.CurrentStateNum, 2);
    QCOMPARE(t.Focus(), t.W.Field("StateID"));
    QTest::keyClick(t.Edit("StateID2"), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(client.Prompt.Shown.size(), 2);
    QCOMPARE(t.CurrentState(), QString("AL"));

    // With the I.D. it stores the state and moves on.
    t.Edit("StateID")->setText("AL-77");
    QTest::keyClick(t.Edit("StateID"), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(t.CurrentState(), QString("AR"));
    QCOMPARE(client.Dm.CompanyRec.CurrentStateNum, 3);
    QCOMPARE(client.Dm.CompanyRec.StateID[2].Str(), QString("AL-77"));
    QCOMPARE(client.Dm.CompanyRec.UnempMaxWage[2], 9000.0);
    QCOMPARE(t.Edit("StateID")->text(), QString());
    QCOMPARE(t.Focus(), t.W.Field("StateID"));

    // Without any amount no I.D. is needed.
    t.Button(TCompanyStatePanel::pmPrior)->click();
    QCOMPARE(t.CurrentState(), QString("AL"));
    QCOMPARE(t.Money("UnempMaxWage")->Value(), 9000.0);
    t.Button(TCompanyStatePanel::pmNext)->click();
    t.Button(TCompanyStatePanel::pmNext)->click();
    QCOMPARE(t.CurrentState(), QString("AZ"));
    QCOMPARE(client.Prompt.Shown.size(), 2);

    // The list moves to the chosen state; only New Jersey has the report.
    QVERIFY(!t.W.NJReportAction()->isVisible());
    TInModal<TFrmStateList> pick([](TFrmStateList* list) {
        QCOMPARE(list->windowTitle(), QString("State Code List Box"));
        QCOMPARE(list->ItemIndex(), 3);
        list->List()->setCurrentRow(NJ - 1);
        list->BtnOk()->click();
    });
    t.Button(TCompanyStatePanel::pmList)->click();
    QVERIFY(pick.Ran());
    QCOMPARE(t.CurrentState(), QString("NJ"));
    QCOMPARE(t.Edit("StateID")->text(), QString("123-456-789/000"));
    QVERIFY(t.W.NJReportAction()->isVisible());
}

void FrmCompanyTest::PanelButtonsStopAtTheEnds() {
    TClient client;
    client.Dm.CompanyRec.CurrentStateNum = 1;
    TWindow t(client);
    QVERIFY(t.Active);
    QVERIFY(!t.Button(TCompanyStatePanel::pmFirst)->isEnabled());
    QVERIFY(!t.Button(TCompanyStatePanel::pmPrior)->isEnabled());
    QVERIFY(t.Button(TCompanyStatePanel::pmNext)->isEnabled());
    QTest::keyClick(t.Edit("StateID"), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(t.CurrentState(), QString("AK"));

    QTest::keyClick(t.Edit("StateID"), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(t.CurrentState(), QString("WY"));
    QVERIFY(!t.Button(TCompanyStatePanel::pmNext)->isEnabled());
    QVERIFY(!t.Button(TCompanyStatePanel::pmLast)->isEnabled());
    QVERIFY(t.Button(TCompanyStatePanel::pmPrior)->isEnabled());
    // A disabled button's key neither moves nor types its letter.
    QTest::keyClick(t.Edit("StateID"), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(t.CurrentState(), QString("WY"));
    QCOMPARE(client.Dm.CompanyRec.CurrentStateNum, 54);
    QCOMPARE(t.Edit("StateID")->text(), QString());
    QTest::keyClick(t.Edit("StateID"), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(t.CurrentState(), QString("AK"));
    QVERIFY(client.Prompt.Shown.isEmpty());
}

void FrmCompanyTest::ClosingStoresAndAppliesTheTipsSettingToEveryEmployee() {
    TClient client;
    TDataModule& dm = client.Dm;
    dm.CompanyRec.IncludeTips = true;
    dm.RSCompany.PostRec();
    // Two employees with wages, tips and deductions in every column.
    dm.RSEmployee.FirstRec();
    for (int n = 1; n <= 2; ++n) {
        if (n == 2) dm.RSEmployee.NewRec();
        for (int col = iCur; col <= iYtd; ++col) {
            const double k = n * 10 + col;
            dm.EmployeeRec.ToDate(tdWages, col) = 100 * k;
            dm.EmployeeRec.ToDate(tdTips, col) = 10 * k;
            dm.EmployeeRec.ToDate(tdTotalDeduct, col) = k;
            dm.EmployeeRec.ToDate(tdGrossWages, col) = 110 * k;
            dm.EmployeeRec.ToDate(tdNetPay, col) = 109 * k;
        }
        dm.RSEmployee.PostRec();
    }
    dm.EmployeeCount = dm.RSEmployee.RecordCount(); // as the employee window keeps it
    QCOMPARE(dm.EmployeeCount, 2);
    {
        TWindow t(client);
        QVERIFY(t.Active);
        t.Edit("City")->setText("Trenton");
        t.Edit("URL_EFTPS")->setText("https://www.eftps.gov");
        QTest::mouseClick(t.Check("IncludeTips"), Qt::LeftButton);
        t.W.BtnClose()->click();
        QVERIFY(!t.W.isVisible());
        QVERIFY(client.Prompt.Shown.isEmpty());
        QCOMPARE(client.Prompt.WaitDepth, 0);
    }
    QCOMPARE(client.Session.FederalPaymentURL, QString("https://www.eftps.gov"));
    QCOMPARE(dm.CompanyCityLine, QString("Trenton NJ 07102"));
    const TCompanyRec stored = client.Stored();
    QVERIFY(!stored.IncludeTips);
    QCOMPARE(stored.CityStateZip.Str(), QString("Trenton NJ 07102"));
    dm.RSEmployee.FirstRec();
    for (int n = 1; n <= 2; ++n) {
        if (n == 2) dm.RSEmployee.NextRec();
        for (int col = iCur; col <= iYtd; ++col) {
            const double k = n * 10 + col;
            QCOMPARE(dm.EmployeeRec.ToDate(tdGrossWages, col), 100 * k);
            QCOMPARE(dm.EmployeeRec.ToDate(tdNetPay, col), 99 * k);
        }
    }
}

void FrmCompanyTest::OpeningFillsTheNJAddressAndMarksURLSetup() {
    {
        TClient client;
        TWindow t(client);
        QVERIFY(t.Active);
        QCOMPARE(client.Session.StatePaymentURL, TFrmCompany::NJStatePaymentURL);
        QCOMPARE(t.Edit("URL_State")->text(), TFrmCompany::NJStatePaymentURL);
        QVERIFY(TFrmCompany::NJStatePaymentURL.endsWith(
            "/TYTR_BusinessFilings/jsp/common/Login.jsp?processType=RETURN"));
        QCOMPARE(t.Focus(), t.W.Field("Name")); // a complete record with a wage base
    }
    {
        TClient client;
        client.Session.StatePaymentURL = "https://pay.example.org";
        client.Dm.CompanyRec.UnempMaxWage[NJ] = 0;
        TWindow t(client, true);
        QVERIFY(t.Active);
        QCOMPARE(t.Edit("URL_State")->text(), QString("https://pay.example.org"));
        QCOMPARE(t.Focus(), t.W.Field("URL_EFTPS"));
        QCOMPARE(FieldColor(t.Edit("URL_EFTPS")), QColor(255, 255, 0));
        QCOMPARE(FieldColor(t.Edit("URL_State")), QColor(255, 255, 0));
    }
    {
        TClient client;
        client.Dm.CompanyRec.CurrentStateNum = 1;
        client.Dm.CompanyRec.FourCharID = "";
        TWindow t(client);
        QVERIFY(t.Active);
        QVERIFY(client.Session.StatePaymentURL.isEmpty());
        QCOMPARE(t.Focus(), t.W.Field("UnempMaxWage")); // wins over the incomplete record
    }
    {
        TClient client;
        client.Dm.CompanyRec.FourCharID = "";
        TWindow t(client);
        QVERIFY(t.Active);
        QCOMPARE(t.Focus(), t.W.Field("TradeName"));
    }
}

void FrmCompanyTest::NJReportAndCountryCodes() {
    TClient client;
    client.Dm.CompanyRec.PayrollPosted = false;
    TWindow t(client);
    QVERIFY(t.Active);
    t.W.NJReportAction()->trigger();
    client.Dm.CompanyRec.PayrollPosted = true;
    t.Money("DisbTaxRate")->SetValue(0.5);
    t.W.NJReportAction()->trigger();
    QCOMPARE(client.Dm.CompanyRec.DisbTaxRate[NJ], 0.5); // the panel is stored first
    QCOMPARE(client.Prompt.Shown.size(), 2);
    QCOMPARE(client.Prompt.Shown[0].Text,
             QString("You cannot run this report when there exists an unposted payroll"));
    QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
    QCOMPARE(client.Prompt.Shown[1].Flags, unsigned(mb::OK | mb::IconInformation));

    t.Check("ForeignAdr")->SetChecked(true);
    t.W.BtnCountryCodes()->click();
    QCOMPARE(t.W.CountryCodesPath(), client.Session.Paths().ProgramFolder() + "CountryCodes.pdf");
    QCOMPARE(client.Boxes().last(), QString("The Country Codes file cannot be found"));
}

void FrmCompanyTest::ASecondProgramBrowsesAndCloses() {
    TClient first;
    TDataModule second;
    second.SetTableFiles(first.Dir.filePath("SALVORA.ST"), first.Dir.filePath("SALVORA.CIT"));
    QVERIFY(second.OpenClientFile(first.Dir.filePath("Acme.P25")));
    QVERIFY(second.RSCompany.BrowseOnly());
    const qsizetype announced = first.Prompt.Shown.size();
    {
        TFrmCompany w(second, first.Session);
        w.show();
        qobject_cast<QLineEdit*>(w.Field("TradeName"))->setText("Changed");
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    QCOMPARE(first.Prompt.Shown.size(), announced); // no write error
    QCOMPARE(first.Stored().TradeName.Str(), QString());
}

// The window fits a 1280x800 screen and shows every control whole without
// scrolling; a rate shows its decimals in its box.
void FrmCompanyTest::EveryFieldShowsWholeOnA1280By800Screen() {
    TClient client;
    client.Dm.CompanyRec.UnempTaxRate[NJ] = 2.8;
    TWindow w(client);
    QVERIFY(w.Active);
    QVERIFY(w.W.frameGeometry().width() <= 1280 && w.W.frameGeometry().height() <= 800 - 40);
    auto* scroll = w.W.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    const QRect view = scroll->viewport()->rect();
    int checked = 0;
    for (QWidget* field : scroll->widget()->findChildren<QWidget*>()) {
        if (!field->isVisibleTo(&w.W) || !field->focusPolicy()) continue;
        const QRect at(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
        QVERIFY2(view.contains(at), qPrintable(field->objectName()));
        ++checked;
    }
    QVERIFY(checked > 30);
    TDollarEdit* rate = w.Money("UnempTaxRate");
    QCOMPARE(rate->text(), QStringLiteral("2.80"));
    QVERIFY(rate->width() >= rate->fontMetrics().horizontalAdvance(rate->text()) + 8);
}

QTEST_MAIN(FrmCompanyTest)
#include "FrmCompanyTest.moc"
