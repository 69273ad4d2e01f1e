#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/payroll/W4Certificate.h"
#include "gui/controls/DollarEdit.h"
#include "gui/data/FrmEmployee.h"
#include "gui/payroll/FrmW4.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// The first employee of a copy of the sample client, as a certificate.
struct TW4Fixture {
    TShellFixture Shell;
    std::unique_ptr<TEmployeeRec> Employee = std::make_unique<TEmployeeRec>();
    std::unique_ptr<TFrmW4> Window;

    TW4Fixture() {
        Shell.Open(Shell.CopySample(Shell.Data(), QStringLiteral("Acme")));
        Shell.Dm().RSEmployee.FirstRec();
        *Employee = Shell.Dm().EmployeeRec;
        Shell.Prompt.Shown.clear();
    }
    void Show() {
        Window = std::make_unique<TFrmW4>(*Employee, nullptr);
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }
    QLineEdit* Text(const char* name) {
        return qobject_cast<QLineEdit*>(Window->Field(QString::fromLatin1(name)));
    }
    TDollarEdit* Amount(const char* name) {
        return qobject_cast<TDollarEdit*>(Window->Field(QString::fromLatin1(name)));
    }
    QCheckBox* Box(const char* name) {
        return qobject_cast<QCheckBox*>(Window->Field(QString::fromLatin1(name)));
    }
    QString Focused() { return QApplication::focusWidget()->objectName(); }
};

} // namespace

class FrmW4Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ProcessRefusesInOrderThenStoresTheDependents();
    void CancelAsksAndLeavesTheRecord();
    void EmployeeWindowHandsItsEntriesToTheCertificate();
};

void FrmW4Test::ProcessRefusesInOrderThenStoresTheDependents() {
    TW4Fixture f;
    f.Employee->FedWithAllow = 7;
    f.Show();
    SaveShot(f.Window.get(), QStringLiteral("FrmW4"));
    f.Text("FirstName")->clear();
    f.Text("LastName")->clear();
    for (QCheckBox* status : {f.Box("Single"), f.Box("Married"), f.Box("HOH")})
        status->setChecked(false);
    f.Amount("FW4Box3a")->SetValue(3000);
    f.Box("FW4Process")->setChecked(false);

    f.Window->ProcessClick();
    QCOMPARE(f.Focused(), QStringLiteral("FirstName"));
    f.Text("FirstName")->setText(QStringLiteral("Maria"));
    f.Window->ProcessClick();
    QCOMPARE(f.Focused(), QStringLiteral("LastName"));
    f.Text("LastName")->setText(QStringLiteral("Alvarez"));
    f.Window->ProcessClick();
    QCOMPARE(f.Focused(), QStringLiteral("Single"));
    f.Box("HOH")->click();
    f.Box("Married")->click();
    QVERIFY2(!f.Box("HOH")->isChecked(), "one filing status only");

    // An older certificate takes Step 3 as it stands and keeps its allowances.
    f.Window->ProcessClick();
    QVERIFY(!f.Window->isVisible());
    QCOMPARE(f.Employee->FedWithAllow, 7);
    QCOMPARE(f.Employee->FW4Box3, 3000.0);
    QCOMPARE(f.Shell.Boxes(),
             (QStringList{"Employee's first name is missing", "Employee's last name is missing",
                          "You must check one of the boxes under Step 1(c)"}));

    f.Show();
    f.Box("FW4Process")->setChecked(true);
    f.Window->ProcessClick();
    QCOMPARE(f.Focused(), QStringLiteral("FW4Box3a"));
    QCOMPARE(f.Shell.Boxes().last(),
             QStringLiteral("Qualifying children under age 17 must be a multiple of 2000"));
    f.Amount("FW4Box3a")->SetValue(4000);
    f.Amount("FW4Box3b")->SetValue(500);
    f.Window->ProcessClick();
    QVERIFY(!f.Window->isVisible());
    QCOMPARE(f.Employee->FedWithAllow, 3);
    QCOMPARE(f.Employee->FW4Box3, 4500.0);
    QVERIFY(f.Employee->Married && !f.Employee->HOH);
}

void FrmW4Test::CancelAsksAndLeavesTheRecord() {
    TW4Fixture f;
    const QString before = f.Employee->FirstName.Str();
    f.Show();
    f.Text("FirstName")->setText(QStringLiteral("Changed"));
    f.Shell.Prompt.Answers << id::No << id::Yes;
    QTest::keyClick(f.Window.get(), Qt::Key_Escape);
    QVERIFY(f.Window->isVisible());
    f.Window->Button("BtnCancel")->click();
    QVERIFY(!f.Window->isVisible());
    QCOMPARE(f.Shell.Boxes().last(), W4Certificate::CancelQuestion);
    QCOMPARE(f.Employee->FirstName.Str(), before);
}

void FrmW4Test::EmployeeWindowHandsItsEntriesToTheCertificate() {
    TW4Fixture f;
    TFrmEmployee w(f.Shell.Dm());
    QString shown;
    w.SetFormW4([&](TEmployeeRec& entries) {
        shown = entries.FirstName.Str();
        entries.FW4Process = true;
        entries.FW4Box3a = 2000;
        entries.FW4Box3 = 2000;
        entries.FedAddTax = 15;
        return true;
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    qobject_cast<QLineEdit*>(w.Field(QStringLiteral("FirstName")))->setText(QStringLiteral("Mia"));
    QVERIFY(w.BtnFormW4()->isEnabled());
    w.BtnFormW4()->click();
    QCOMPARE(shown, QStringLiteral("Mia")); // the entries as typed, not as stored
    w.BtnClose()->click();
    TRecordSet& rs = f.Shell.Dm().RSEmployee;
    rs.SetCurrentRecord(1);
    rs.GetRec();
    const TEmployeeRec& e = f.Shell.Dm().EmployeeRec;
    QCOMPARE(e.FirstName.Str(), QStringLiteral("Mia"));
    QVERIFY(e.FW4Process);
    QCOMPARE(e.FW4Box3, 2000.0);
    QCOMPARE(e.FedAddTax, 15.0);
}

QTEST_MAIN(FrmW4Test)
#include "FrmW4Test.moc"
