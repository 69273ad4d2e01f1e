#include "gui/data/FrmEmployee.h"
#include "EmployeeWindowFixture.h"
#include "GuiTestSupport.h"
#include "core/storage/ListFile.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/FieldColors.h"
#include "gui/data/EmployeeSections.h"
#include "gui/data/EmployeeToDateGrid.h"
#include "gui/widgets/FrmRecList.h"
#include "gui/widgets/RSNavigator.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <functional>

namespace {

QLineEdit* Edit(const TFrmEmployee& w, const char* name) {
    return qobject_cast<QLineEdit*>(w.Field(QLatin1String(name)));
}
TDollarEdit* Money(const TFrmEmployee& w, const char* name) {
    return qobject_cast<TDollarEdit*>(w.Field(QLatin1String(name)));
}
TCheckBoxEdit* Check(const TFrmEmployee& w, const char* name) {
    return qobject_cast<TCheckBoxEdit*>(w.Field(QLatin1String(name)));
}
bool IsRed(const TFrmEmployee& w, const char* name) {
    return FieldColor(w.Field(QLatin1String(name))) == InvalidFieldColor();
}

// Shows the window, waits for it and lets queued field handling run.
bool ShowAndWait(TFrmEmployee& w) {
    w.show();
    return QTest::qWaitForWindowActive(&w);
}

// Leaves a field the way the user does: into it, then on to another one.
void EnterAndLeave(QWidget* field, QWidget* next) {
    field->setFocus(Qt::TabFocusReason);
    next->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

struct TBadEntry {
    const char* Name;
    std::function<void(TFrmEmployee&)> Apply;
    const char* Focus;
    const char* Message;
};

} // namespace

class FrmEmployeeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void BadEntriesAreRefusedOnTheirFirstField();
    void InvalidFieldsAreHighlightedAfterExitStatusAndMove();
    void NavigatorStoresWithDerivedFieldsAndTotalsBeforeMoving();
    void FieldsFollowTheEntries();
    void ListStoresFirstAndDeleteStoresNothing();
    void DuplicateSocSecNumOnlyWhenEdited();
    void RestrictedInTheSampleFileAndDuringAPayPeriod();
    void EmptyFileTakesTheFirstEmployeesThroughNewAndClose();
    void AnUntouchedNewFileCloses();
    void ANewEmployeeLeftUnfinishedCanBeDropped();
    void TheNavigatorLeadsBackFromANewEmployee();
    void DeletingTheOnlyEmployeeSaysWhyNot();
    void UserItemRowsFollowTheCompanyCaptions();
    void KeysScrollTheFormAndTheFrameFollowsTheFocus();
    void ASecondProgramBrowsesAndCloses();
};

void FrmEmployeeTest::BadEntriesAreRefusedOnTheirFirstField() {
    const TBadEntry cases[] = {
        {"blank first name", [](TFrmEmployee& w) { Edit(w, "FirstName")->clear(); }, "FirstName",
         "Employee's first name is missing"},
        {"last name before the number",
         [](TFrmEmployee& w) {
             Edit(w, "EmployeeNum")->clear();
             Edit(w, "LastName")->clear();
         },
         "LastName", "Employee's last name is missing"},
        {"short zip", [](TFrmEmployee& w) { Edit(w, "ZipCode")->setText("0710"); }, "ZipCode",
         "Employee's Zip Code is invalid"},
        {"666 social security number",
         [](TFrmEmployee& w) { Edit(w, "SocSecNum")->setText("666-12-3456"); }, "SocSecNum",
         "Employee's social security number is invalid. Enter it as nine digits in the form "
         "212-56-7890."},
        {"deposit without account",
         [](TFrmEmployee& w) { Check(w, "DirDeposit")->SetChecked(true); }, "BankAcctNum",
         "Bank account number is missing"},
        {"suspension ends before it begins",
         [](TFrmEmployee& w) {
             Edit(w, "DateSuspend")->setText("05/10/2025");
             Edit(w, "DateSuspEnds")->setText("05/01/2025");
         },
         "DateSuspend", "Date suspended is after the date suspension ends."},
        {"other rate without description",
         [](TFrmEmployee& w) { Money(w, "OtherRate")->SetValue(5); }, "OtherRateDesc",
         "Employee's other rate description is missing"},
    };
    for (const TBadEntry& c : cases) {
        TEmployeeClient client(2);
        {
            TFrmEmployee w(client.Dm);
            QVERIFY(ShowAndWait(w));
            c.Apply(w);
            Money(w, "Wages_iYtd")->SetValue(500); // a valid change that must not be stored either
            QScrollBar* bar = w.ScrollArea()->verticalScrollBar();
            bar->setValue(bar->maximum());

            w.Navigator()->Click(nbNext);
            QVERIFY2(client.Dm.RSEmployee.CurrentRecord() == 1, c.Name);
            QWidget* field = w.Field(QLatin1String(c.Focus));
            QVERIFY2(QApplication::focusWidget() == field, c.Name);
            // The form was scrolled back to the field.
            QWidget* viewport = w.ScrollArea()->viewport();
            QVERIFY2(viewport->rect().contains(
                         QRect(field->mapTo(viewport, QPoint(0, 0)), field->size())),
                     c.Name);

            w.BtnClose()->click();
            QVERIFY2(w.isVisible(), c.Name);
            const QString message = TildeToLineBreak(QLatin1String(c.Message));
            QCOMPARE(client.Boxes(), QStringList({message, message}));
            QCOMPARE(client.Prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconError));
        }
        const auto stored = client.Stored(1);
        QVERIFY2(stored->ToDate(tdWages, iYtd) == 0, c.Name);
        QCOMPARE(stored->FirstName.Str(), QStringLiteral("WorkerA"));
    }
}

void FrmEmployeeTest::InvalidFieldsAreHighlightedAfterExitStatusAndMove() {
    TEmployeeClient client(2);
    // A record saved before a rule existed shows its fault as soon as it is shown.
    client.Dm.RSEmployee.LastRec();
    client.Dm.EmployeeRec.StdRegTime = 0;
    client.Dm.RSEmployee.PostRec();
    client.Dm.RSEmployee.FirstRec();
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    QVERIFY(!IsRed(w, "LastName"));
    QVERIFY(!IsRed(w, "BankAcctNum"));

    Edit(w, "LastName")->clear();
    EnterAndLeave(w.Field("LastName"), w.Field("FirstName"));
    QVERIFY(IsRed(w, "LastName"));
    QVERIFY(!IsRed(w, "FirstName"));

    // The deposit box is a status change: its fields are marked at once.
    Check(w, "DirDeposit")->SetChecked(true);
    QVERIFY(IsRed(w, "BankAcctNum"));
    QVERIFY(IsRed(w, "AccountType"));
    QVERIFY(w.Field("BankAcctNum")->isEnabled());
    Check(w, "DirDeposit")->SetChecked(false);
    QVERIFY(!IsRed(w, "BankAcctNum"));
    QVERIFY(!w.Field("BankAcctNum")->isEnabled());

    Edit(w, "LastName")->setText("Lopez");
    w.Navigator()->Click(nbNext);
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 2);
    QVERIFY(!IsRed(w, "LastName"));
    QVERIFY(IsRed(w, "StdRegTime"));
}

void FrmEmployeeTest::NavigatorStoresWithDerivedFieldsAndTotalsBeforeMoving() {
    TEmployeeClient client(2);
    client.Dm.CompanyRec.IncludeTips = false;
    {
        TFrmEmployee w(client.Dm);
        QVERIFY(ShowAndWait(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Employee File Maintenance - WorkerA Lopez"));
        Edit(w, "FirstName")->setText("Anna");
        Edit(w, "MiddleName")->setText("Maria");
        Edit(w, "DateOfBirth")->setText("07/04/1990");
        qobject_cast<QComboBox*>(w.Field("CityName"))->setCurrentIndex(0);
        qobject_cast<TDeluxeComboBox*>(w.Field("Department"))->setEditText("Shipping");
        Money(w, "Wages_iMtd")->SetValue(1000);
        Money(w, "Tips_iMtd")->SetValue(100);
        Money(w, "FederalTax_iMtd")->SetValue(120);
        Money(w, "Plan401k_iQtd")->SetValue(40);
        Money(w, "UnempLib_iYtd")->SetValue(7);

        w.Navigator()->Click(nbNext);
        QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Employee File Maintenance - WorkerB Lopez"));
        QVERIFY(client.Boxes().isEmpty());

        const auto stored = client.Stored(1);
        QCOMPARE(stored->FirstName.Str(), QStringLiteral("Anna"));
        QCOMPARE(stored->FullName.Str(), QStringLiteral("Anna Maria Lopez"));
        QCOMPARE(stored->MiddleInitial.Str(), QStringLiteral("M"));
        QCOMPARE(stored->CityStateZip.Str(), QStringLiteral("Newark NJ 07102"));
        QCOMPARE(stored->EmployeeAge, 34);
        QCOMPARE(stored->CityNum, 1);
        QCOMPARE(stored->WorkStateNum, StateIndex("NJ") + 1);
        // Tips stay out of gross pay when the company does not include them.
        QCOMPARE(stored->ToDate(tdGrossWages, iMtd), 1000.0);
        QCOMPARE(stored->ToDate(tdTotalDeduct, iMtd), 120.0);
        QCOMPARE(stored->ToDate(tdNetPay, iMtd), 880.0);
        QCOMPARE(stored->ToDate(tdPensionPlans, iQtd), 40.0);
        QCOMPARE(stored->ToDate(tdTotalLib, iYtd), 7.0);

        // The new department joins its list; the list file follows at Close.
        auto* department = qobject_cast<TDeluxeComboBox*>(w.Field("Department"));
        QCOMPARE(department->itemText(0), QStringLiteral("Shipping"));
        QVERIFY(LoadListFile(TDataModule::DepartmentFileOf(client.File())).isEmpty());
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    // Each new entry goes on top: the second employee's department came last.
    QCOMPARE(LoadListFile(TDataModule::DepartmentFileOf(client.File())),
             QStringList({"Sales", "Shipping"}));
    QVERIFY(LoadListFile(TDataModule::PositionFileOf(client.File())).contains("Clerk"));

    // Calculate recomputes the shown columns without storing them.
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    Money(w, "Bonus_iYtd")->SetValue(250);
    w.BtnCalculate()->click();
    QCOMPARE(Money(w, "GrossWages_iYtd")->Value(), 250.0);
    QCOMPARE(client.Stored(2)->ToDate(tdBonus, iYtd), 0.0);
}

void FrmEmployeeTest::FieldsFollowTheEntries() {
    TEmployeeClient client(1);
    client.Dm.EmployeeRec.OverTimeRate = 0;
    client.Dm.EmployeeRec.RegularRate = 0;
    client.Dm.RSEmployee.PostRec();
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));

    Money(w, "RegularRate")->setFocus();
    Money(w, "RegularRate")->SetValue(12.5);
    Money(w, "StdRegTime")->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(Money(w, "OverTimeRate")->Value(), 18.75);
    // An overtime rate of the user's own stays.
    Money(w, "RegularRate")->setFocus();
    Money(w, "RegularRate")->SetValue(20);
    Money(w, "StdRegTime")->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(Money(w, "OverTimeRate")->Value(), 18.75);

    Money(w, "PrevSalary")->SetValue(1000);
    Money(w, "CurrSalary")->SetValue(1150);
    EnterAndLeave(Money(w, "CurrSalary"), Money(w, "InitSalary"));
    QCOMPARE(Money(w, "AmtOfRaise")->Value(), 150.0);

    // One marital status at a time; checking the checked one keeps it.
    Check(w, "Married")->SetChecked(true);
    QVERIFY(!Check(w, "Single")->Checked());
    Check(w, "Married")->SetChecked(false);
    QVERIFY(Check(w, "Married")->Checked());
    QVERIFY(!Check(w, "HOH")->Checked());

    QSignalSpy help(&w, &TFrmEmployee::HelpRequested);
    client.Dm.EmployeeListDirty = false;
    Edit(w, "LastName")->setFocus();
    QTest::keyClick(Edit(w, "LastName"), Qt::Key_End);
    QTest::keyClicks(Edit(w, "LastName"), "x");
    QVERIFY(client.Dm.EmployeeListDirty);
    EnterAndLeave(w.Field("LastName"), w.Field("Address"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Employee File Maintenance - WorkerA Lopezx"));
    w.BtnHelp()->click();
    QCOMPARE(help.value(0).value(0).toInt(), 9);
    QVERIFY(!w.BtnFormW4()->isEnabled());
    QCOMPARE(w.BtnFormW4()->toolTip(), QStringLiteral("The Form W-4 window is not available yet"));
}

void FrmEmployeeTest::ListStoresFirstAndDeleteStoresNothing() {
    TEmployeeClient client(3);
    client.Dm.RSEmployee.LastRec();
    client.Dm.EmployeeRec.ToDate(tdNetPay, iYtd) = 500;
    client.Dm.RSEmployee.PostRec();
    client.Dm.RSEmployee.FirstRec();
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));

    Edit(w, "Address")->setText("9 Elm St");
    TInModal<TFrmRecList> list([](TFrmRecList* l) {
        l->EmployeeListBox()->setCurrentItem(l->EmployeeListBox()->topLevelItem(2));
        l->BtnOk()->click();
    });
    w.Navigator()->Click(nbList);
    QVERIFY(list.Ran());
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 3);
    QCOMPARE(Edit(w, "FirstName")->text(), QStringLiteral("WorkerC"));
    QCOMPARE(client.Stored(1)->Address.Str(), QStringLiteral("9 Elm St"));

    // An employee with net pay this year stays, entries and all; the window
    // says why at once instead of asking first.
    Edit(w, "FirstName")->clear(); // not even checked: a deletion stores nothing
    client.Prompt.Answers = {id::OK};
    w.Navigator()->Click(nbDelete);
    QCOMPARE(client.Boxes().size(), 1);
    QVERIFY(client.Boxes()[0].startsWith("Unable to delete the current employee"));
    QCOMPARE(client.StoredCount(), 3);

    Edit(w, "FirstName")->setText("WorkerC");
    w.Navigator()->Click(nbPrior);
    client.Prompt.Answers = {id::OK};
    w.Navigator()->Click(nbDelete);
    QCOMPARE(client.StoredCount(), 2);
    QCOMPARE(client.Dm.EmployeeCount, 2);
    QCOMPARE(Edit(w, "FirstName")->text(), QStringLiteral("WorkerC"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Employee File Maintenance - WorkerC Lopez"));
}

void FrmEmployeeTest::DuplicateSocSecNumOnlyWhenEdited() {
    TEmployeeClient client(2);
    // A file that already holds the same number twice (an older program's entry).
    client.Dm.RSEmployee.SetCurrentRecord(2);
    client.Dm.RSEmployee.GetRec();
    client.Dm.EmployeeRec.SocSecNum = "212-34-5671";
    client.Dm.RSEmployee.PostRec();
    client.Dm.RSEmployee.FirstRec();

    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    Edit(w, "Address")->setText("14 Main St");
    w.Navigator()->Click(nbNext);
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 2);
    QVERIFY(client.Boxes().isEmpty());
    QCOMPARE(client.Stored(1)->Address.Str(), QStringLiteral("14 Main St"));

    Edit(w, "SocSecNum")->setText("078-05-1120");
    w.Navigator()->Click(nbPrior);
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 1);
    Edit(w, "SocSecNum")->setText("078-05-1120");
    w.Navigator()->Click(nbNext);
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 1);
    QCOMPARE(QApplication::focusWidget(), w.Field("SocSecNum"));
    QCOMPARE(client.Boxes(),
             QStringList({TildeToLineBreak("There already exists an employee with the same~social "
                                           "security number in the database.")}));
}

void FrmEmployeeTest::RestrictedInTheSampleFileAndDuringAPayPeriod() {
    const char* const locked[] = {"DateHired",    "DateSuspend", "DateSuspEnds",
                                  "DateResigned", "Deceased",    "Frequency"};
    for (const bool sample : {true, false}) {
        TEmployeeClient client(2);
        if (!sample) client.Dm.CompanyRec.PayDate = "06/13/2025";
        const QString sampleFile = sample ? client.File().toUpper() : QString();
        TFrmEmployee w(client.Dm, 100, sampleFile);
        QVERIFY(ShowAndWait(w));
        QVERIFY(w.Restricted());
        QVERIFY(!w.Navigator()->Button(nbNew)->isVisibleTo(&w));
        QVERIFY(!w.Navigator()->Button(nbDelete)->isVisibleTo(&w));
        QVERIFY(w.Navigator()->Button(nbList)->isVisibleTo(&w));
        for (const char* name : locked)
            QVERIFY2(!w.Field(QLatin1String(name))->isEnabled(), name);
        QVERIFY(w.Field("DateOfBirth")->isEnabled());
        // Browsing and storing the other fields still work.
        Edit(w, "Address")->setText("9 Elm St");
        w.Navigator()->Click(nbNext);
        QCOMPARE(client.Stored(1)->Address.Str(), QStringLiteral("9 Elm St"));
    }
    TEmployeeClient client(1);
    TFrmEmployee w(client.Dm, 100, client.Dir.filePath("Other.P25"));
    QVERIFY(ShowAndWait(w));
    QVERIFY(!w.Restricted());
    QVERIFY(w.Navigator()->Button(nbNew)->isVisibleTo(&w));
    QVERIFY(w.Field("DateHired")->isEnabled());
}

void FrmEmployeeTest::EmptyFileTakesTheFirstEmployeesThroughNewAndClose() {
    TEmployeeClient client; // as a new client starts: one unused record
    {
        TFrmEmployee w(client.Dm);
        QVERIFY(ShowAndWait(w));
        QCOMPARE(qobject_cast<QComboBox*>(w.Field("CityName"))->currentText(),
                 QStringLiteral("NONE"));
        FillValid(w, "Anna", "078-05-1120");
        QVERIFY(w.Navigator()->Button(nbNew)->isEnabled());
        w.Navigator()->Click(nbNew);
        QCOMPARE(client.StoredCount(), 1); // written once it is filled in
        QCOMPARE(Edit(w, "FirstName")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w.Field("FirstName"));
        QVERIFY(!Check(w, "Married")->Checked());
        FillValid(w, "Bert", "078-05-1121");
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    QVERIFY(client.Boxes().isEmpty());
    QCOMPARE(client.StoredCount(), 2);
    QCOMPARE(client.Dm.EmployeeCount, 2);
    QCOMPARE(client.Stored(1)->FullName.Str(), QStringLiteral("Anna Lopez"));
    QCOMPARE(client.Stored(2)->FullName.Str(), QStringLiteral("Bert Lopez"));
    QCOMPARE(client.Stored(2)->UserItemLimit[15], 999999.99);
    QCOMPARE(client.Stored(2)->CityName.Str(), QStringLiteral("NONE"));
}

void FrmEmployeeTest::AnUntouchedNewFileCloses() {
    TEmployeeClient client;
    {
        TFrmEmployee w(client.Dm);
        QVERIFY(ShowAndWait(w));
        Edit(w, "Address")->setText("12 Main St"); // nobody named yet
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    QVERIFY(client.Boxes().isEmpty());
    QCOMPARE(client.StoredCount(), 1);
    QCOMPARE(client.Stored(1)->Address.Str(), QString());

    // Once somebody is named the record must be completed.
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    Edit(w, "FirstName")->setText("Anna");
    w.BtnClose()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(client.Boxes(), QStringList({"Employee's last name is missing"}));
}

void FrmEmployeeTest::ANewEmployeeLeftUnfinishedCanBeDropped() {
    const QString blank = TildeToLineBreak(
        "The new employee has not been filled in.~~Discard the new employee? Nothing of it has "
        "been saved.");
    TEmployeeClient client(1);
    {
        TFrmEmployee w(client.Dm);
        QVERIFY(ShowAndWait(w));
        w.Navigator()->Click(nbNew);
        client.Prompt.Answers = {id::No};
        w.BtnClose()->click();
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), w.Field("FirstName"));
        client.Prompt.Answers = {id::Yes};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(client.Boxes(), QStringList({blank, blank}));
        QCOMPARE(client.Prompt.Shown[0].Flags,
                 unsigned(mb::YesNo | mb::IconQuestion | mb::DefButton2));
    }
    // Half typed in: the refusal says what is missing, and it may still be dropped.
    client.Prompt.Shown.clear();
    {
        TFrmEmployee w(client.Dm);
        QVERIFY(ShowAndWait(w));
        w.Navigator()->Click(nbNew);
        Edit(w, "FirstName")->setText("Cy");
        client.Prompt.Answers = {id::Yes};
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(client.Boxes(),
                 QStringList({TildeToLineBreak("Employee's last name is missing~~Discard the new "
                                               "employee? Nothing of it has been saved.")}));
    }
    // No trace: the file still holds the one employee.
    QCOMPARE(client.StoredCount(), 1);
    QCOMPARE(QFile(client.File()).size(), qint64(sizeof(TEmployeeRec)));
    QCOMPARE(client.Stored(1)->FirstName.Str(), QStringLiteral("WorkerA"));
    QCOMPARE(client.Dm.EmployeeCount, 1);
    QCOMPARE(client.Dm.EmployeeRec.FirstName.Str(), QStringLiteral("WorkerA"));
}

// The new employee comes after the last one: First, Prior, Last and List go
// back to the stored ones (after the question about the blank one), Next
// has nowhere to go.
void FrmEmployeeTest::TheNavigatorLeadsBackFromANewEmployee() {
    TEmployeeClient client(3);
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    TRSNavigator* nav = w.Navigator();
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 1);
    const struct {
        TNavigationButtons button;
        int record;
    } cases[] = {{nbFirst, 1}, {nbPrior, 3}, {nbLast, 3}};
    for (const auto& c : cases) {
        nav->Click(nbFirst);
        nav->Click(nbNew);
        QVERIFY(!nav->Button(nbNext)->isEnabled());
        for (TNavigationButtons b : {nbFirst, nbPrior, nbLast, nbList})
            QVERIFY2(nav->Button(b)->isEnabled(), qPrintable(QString::number(b)));
        client.Prompt.Answers = {id::No};
        nav->Click(c.button);
        QVERIFY2(Edit(w, "FirstName")->text().isEmpty(), "No stays on the new employee");
        client.Prompt.Answers = {id::Yes};
        nav->Click(c.button);
        QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), c.record);
        QCOMPARE(Edit(w, "FirstName")->text(), client.Dm.EmployeeRec.FirstName.Str());
    }
    QCOMPARE(client.StoredCount(), 3);
}

void FrmEmployeeTest::DeletingTheOnlyEmployeeSaysWhyNot() {
    TEmployeeClient client(1);
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    QVERIFY(w.Navigator()->Button(nbDelete)->isEnabled());
    w.Navigator()->Click(nbDelete);
    QCOMPARE(client.Boxes(),
             QStringList({TildeToLineBreak("Unable to delete current employee.~You cannot delete "
                                           "the first employee when~it's the only record in the "
                                           "database.")}));
    QCOMPARE(client.StoredCount(), 1);
}

void FrmEmployeeTest::UserItemRowsFollowTheCompanyCaptions() {
    TEmployeeClient client(1);
    client.Dm.CompanyRec.UserEarnings[2] = "Commission";
    client.Dm.CompanyRec.UserLib[5] = "Pension Match";
    TFrmEmployee w(client.Dm);
    QVERIFY(ShowAndWait(w));
    const TEmployeeToDateGrid* grid = w.ToDateGrid();
    QCOMPARE(grid->Label(tdUserPay2)->text(), QStringLiteral("Commission"));
    QCOMPARE(grid->Label(tdUserLib5)->text(), QStringLiteral("Pension Match"));
    for (int element : {iMtd, iQtd, iYtd}) {
        QVERIFY(grid->Edit(tdUserPay2, element)->isEnabled());
        QVERIFY(grid->Edit(tdUserLib5, element)->isEnabled());
        QVERIFY(!grid->Edit(tdUserPay1, element)->isEnabled());
        QVERIFY(!grid->Edit(tdUserDeduct3, element)->isEnabled());
    }
    // Every item has its three columns, named after the item.
    for (int item = 0; item < TEmployeeToDateGrid::ItemCount; ++item)
        QCOMPARE(w.Field(QLatin1String(ToDateItemName(item)) + "_iQtd"), grid->Edit(item, iQtd));
}

void FrmEmployeeTest::KeysScrollTheFormAndTheFrameFollowsTheFocus() {
    TEmployeeClient client(1);
    TFrmEmployee w(client.Dm);
    w.resize(1280, 800);
    QVERIFY(ShowAndWait(w));
    QScrollBar* bar = w.ScrollArea()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 2 * TFrmEmployee::PageScroll);

    QWidget* first = w.Field("FirstName");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_PageDown);
    QCOMPARE(bar->value(), TFrmEmployee::PageScroll);
    QTest::keyClick(first, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(bar->value(), 2 * TFrmEmployee::PageScroll);
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(bar->value(), 2 * TFrmEmployee::PageScroll - bar->singleStep());
    QTest::keyClick(first, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(QApplication::focusWidget(), w.Field("DICompWages_iYtd"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(QApplication::focusWidget(), first);
    // A wheel notch over a list moves the form one step and leaves the list alone.
    auto* gender = qobject_cast<QComboBox*>(w.Field("Gender"));
    const QPoint at = gender->rect().center();
    QWheelEvent wheel(at, gender->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gender, &wheel);
    QCOMPARE(bar->value(), bar->singleStep());
    QCOMPARE(gender->currentText(), QStringLiteral("F"));

    // The frame sits 2 pixels around the focused field; a check box has none.
    QFrame* frame = w.Sections()->FocusFrame();
    QVERIFY(frame->isVisible());
    const QRect field(first->mapTo(frame->parentWidget(), QPoint(0, 0)), first->size());
    QCOMPARE(frame->geometry(), field.adjusted(-2, -2, 2, 2));
    w.Field("Single")->setFocus();
    QVERIFY(!frame->isVisible());
    w.Field("Department")->setFocus();
    QVERIFY(frame->isVisible());
}

void FrmEmployeeTest::ASecondProgramBrowsesAndCloses() {
    TEmployeeClient first(2);
    TDataModule second;
    second.SetTableFiles(first.Dir.filePath("SALVORA.ST"), first.Dir.filePath("SALVORA.CIT"));
    QVERIFY(second.OpenClientFile(first.File()));
    QVERIFY(second.RSEmployee.BrowseOnly());
    const int announced = int(first.Prompt.Shown.size());
    {
        TFrmEmployee w(second);
        QVERIFY(ShowAndWait(w));
        QVERIFY(!w.Navigator()->Button(nbNew)->isEnabled());
        Edit(w, "Address")->setText("9 Elm St");
        w.Navigator()->Click(nbNext);
        QCOMPARE(second.RSEmployee.CurrentRecord(), 2);
        w.BtnClose()->click();
        QVERIFY(!w.isVisible());
    }
    QCOMPARE(int(first.Prompt.Shown.size()), announced); // no write error
    QCOMPARE(first.Stored(1)->Address.Str(), QStringLiteral("12 Main St"));
}

QTEST_MAIN(FrmEmployeeTest)
#include "FrmEmployeeTest.moc"
