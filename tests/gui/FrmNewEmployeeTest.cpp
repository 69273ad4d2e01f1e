#include "gui/data/FrmNewEmployee.h"
#include "EmployeeWindowFixture.h"
#include "GuiTestSupport.h"
#include "gui/data/FrmEmployee.h"
#include "core/storage/ListFile.h"
#include "core/util/MsgBox.h"

#include <QPushButton>

namespace {

QLineEdit* Edit(const TFrmNewEmployee& w, const char* name) {
    return qobject_cast<QLineEdit*>(w.Field(QLatin1String(name)));
}

const QString kCancelQuestion = "This will discard all entries and the new employee will not be "
                                "created, are you sure you want to cancel?";

} // namespace

class FrmNewEmployeeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void StartsEmptyWithTheFrequencyInProcess();
    void BadEntriesAreRefusedOnTheirField_data();
    void BadEntriesAreRefusedOnTheirField();
    void OkAppendsTheEmployeeWithTheCreationDefaults();
    void AFullFileKeepsTheCurrentEmployee();
    void CancelAsksBeforeDiscarding();
    void BothWindowsScaleByThePercentage();
};

void FrmNewEmployeeTest::StartsEmptyWithTheFrequencyInProcess() {
    TEmployeeClient client(1);
    client.Dm.CompanyRec.PayFrequencyFilter = 3;
    TFrmNewEmployee w(client.Dm);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(Edit(w, "FirstName")->text(), QString());
    auto* frequency = qobject_cast<QComboBox*>(w.Field("Frequency"));
    QCOMPARE(frequency->currentText(), QStringLiteral("Semimonthly"));
    QVERIFY(!frequency->isEnabled());
    QCOMPARE(qobject_cast<QComboBox*>(w.Field("CityName"))->currentText(), QStringLiteral("NONE"));
    QVERIFY(!w.Field("BankRouting")->isEnabled());
    // No to-date totals and only three of the dates.
    QVERIFY(!w.Field("Wages_iMtd"));
    QVERIFY(!w.Field("DateSuspend"));
    QVERIFY(w.Field("DateNextRev"));
    QVERIFY(!w.BtnFormW4()->isEnabled());
    QCOMPARE(w.BtnFormW4()->toolTip(), QStringLiteral("The Form W-4 window is not available yet"));
}

void FrmNewEmployeeTest::BadEntriesAreRefusedOnTheirField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("no city") << "City"
                             << ""
                             << "Employee's City, State, and Zip Code are missing";
    QTest::newRow("no zip") << "ZipCode"
                            << ""
                            << "Employee's Zip Code is missing";
    QTest::newRow("bad zip+4") << "ZipCode"
                               << "07102-12"
                               << "Employee's Zip+4 is invalid";
    QTest::newRow("short zip") << "ZipCode"
                               << "0710"
                               << "Employee's Zip Code is invalid";
    // A new employee is always checked against every number in the file.
    QTest::newRow("number in use")
        << "SocSecNum"
        << "212-34-5671"
        << "There already exists an employee with the same~social security number in the database.";
}

void FrmNewEmployeeTest::BadEntriesAreRefusedOnTheirField() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    TEmployeeClient client(1);
    TFrmNewEmployee w(client.Dm);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    FillValid(w, "Anna", "078-05-1120");
    qobject_cast<QLineEdit*>(w.Field(field))->setText(value);
    w.BtnOk()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::focusWidget(), w.Field(field));
    QCOMPARE(client.Boxes(), QStringList({TildeToLineBreak(message)}));
    QCOMPARE(client.StoredCount(), 1);
}

void FrmNewEmployeeTest::OkAppendsTheEmployeeWithTheCreationDefaults() {
    TEmployeeClient client(1);
    {
        TFrmNewEmployee w(client.Dm);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        FillValid(w, "Anna", "078-05-1120");
        Edit(w, "MiddleName")->setText("Maria");
        qobject_cast<TDeluxeComboBox*>(w.Field("Position"))->setEditText("Driver");
        w.BtnOk()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
    QVERIFY(client.Boxes().isEmpty());
    QCOMPARE(client.StoredCount(), 2);
    QCOMPARE(client.Dm.EmployeeCount, 2);
    QCOMPARE(client.Dm.RSEmployee.CurrentRecord(), 2);
    const auto stored = client.Stored(2);
    QCOMPARE(stored->FullName.Str(), QStringLiteral("Anna Maria Lopez"));
    QCOMPARE(stored->Frequency, 2);
    QVERIFY(stored->Married);
    QCOMPARE(stored->CityNum, 1);
    QCOMPARE(stored->UserItemLimit[7], 999999.99);
    QCOMPARE(stored->DateSuspend.Str(), QString());
    QCOMPARE(client.Stored(1)->FirstName.Str(), QStringLiteral("WorkerA"));
    QCOMPARE(LoadListFile(TDataModule::PositionFileOf(client.File())).value(0),
             QStringLiteral("Driver"));
}

void FrmNewEmployeeTest::AFullFileKeepsTheCurrentEmployee() {
    TEmployeeClient client(1);
    client.Dm.RSEmployee.SetMaxRec(1);
    TFrmNewEmployee w(client.Dm);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    FillValid(w, "Anna", "078-05-1120");
    w.BtnOk()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(client.Boxes().size(), 1);
    QVERIFY(client.Boxes()[0].startsWith("Unable to create new employee."));
    QCOMPARE(client.StoredCount(), 1);
    QCOMPARE(client.Stored(1)->FirstName.Str(), QStringLiteral("WorkerA"));
    QCOMPARE(client.Dm.EmployeeRec.FirstName.Str(), QStringLiteral("WorkerA"));
}

void FrmNewEmployeeTest::CancelAsksBeforeDiscarding() {
    TEmployeeClient client(1);
    TFrmNewEmployee w(client.Dm);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    FillValid(w, "Anna", "078-05-1120");
    client.Prompt.Answers = {id::Cancel};
    w.BtnCancel()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(client.Boxes(), QStringList({kCancelQuestion}));
    QCOMPARE(client.Prompt.Shown[0].Flags,
             unsigned(mb::OKCancel | mb::IconWarning | mb::DefButton2));

    client.Prompt.Answers = {id::OK};
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(client.StoredCount(), 1);
}

void FrmNewEmployeeTest::BothWindowsScaleByThePercentage() {
    TEmployeeClient client(1);
    const TFrmNewEmployee full(client.Dm), scaled(client.Dm, 90);
    QVERIFY(scaled.width() < full.width());
    QVERIFY(scaled.font().pointSizeF() < full.font().pointSizeF());
    const TFrmEmployee fullEdit(client.Dm), scaledEdit(client.Dm, 90);
    QVERIFY(scaledEdit.width() < fullEdit.width());
}

QTEST_MAIN(FrmNewEmployeeTest)
#include "FrmNewEmployeeTest.moc"
