#include "gui/reports/FrmPrinterSetup.h"
#include "GuiTestSupport.h"
#include "core/storage/Settings.h"
#include "gui/reports/QtPrinterTarget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class TNoPrinters : public TPrinterCatalog {
public:
    QStringList Printers() const override { return {}; }
    QStringList Papers(const QString&) const override { return {}; }
    QStringList Bins(const QString&) const override { return {}; }
};

class TFakeCatalog : public TPrinterCatalog {
public:
    QStringList Printers() const override { return {"Laser", "Inkjet"}; }
    QStringList Papers(const QString& printer) const override {
        return printer == "Laser" ? QStringList{"Letter", "Legal"} : QStringList{"A4"};
    }
    QStringList Bins(const QString&) const override { return {"Automatic", "Manual feed"}; }
};

struct TSetup {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TSettings Settings{Dir.filePath("settings.ini")};
    TFakeCatalog Catalog;
};

} // namespace

class FrmPrinterSetupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void FieldsAreCheckedInOrderThenSaved() {
        TSetup s;
        TFrmPrinterSetup w(s.Settings, s.Catalog);
        w.show();
        QCOMPARE(w.PrinterName()->currentIndex(), -1);
        QCOMPARE(w.Copies()->text(), QString("1"));
        auto ok = [&](const char* expected) {
            s.Prompt.Shown.clear();
            w.BtnOk()->click();
            QCOMPARE(s.Prompt.Shown.size(), 1);
            QCOMPARE(s.Prompt.Shown[0].Text, QString(expected));
            QVERIFY(w.isVisible());
        };
        ok("Printer has not been selected");
        w.PrinterName()->setCurrentText("Laser");
        QCOMPARE(w.PaperSize()->count(), 2);
        QCOMPARE(w.PaperSize()->currentIndex(), -1); // a new printer clears both choices
        ok("Paper size has not been selected");
        w.PaperSize()->setCurrentText("Legal");
        ok("Paper source has not been selected");
        w.PaperSource()->setCurrentText("Manual feed");
        w.Copies()->setText("0");
        ok("Copies must not be 0");
        QVERIFY(!s.Settings.KeyExists("Printer"));

        w.Copies()->setText("2");
        w.Landscape()->setChecked(true);
        w.DuplexButton(2)->setChecked(true);
        w.Collate()->setChecked(true);
        s.Prompt.Shown.clear();
        w.BtnOk()->click();
        QVERIFY(s.Prompt.Shown.isEmpty());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(s.Settings.ReadString("Printer", "Name"), QString("Laser"));
        QCOMPARE(s.Settings.ReadString("Printer", "Paper"), QString("Legal"));
        QCOMPARE(s.Settings.ReadString("Printer", "Bin"), QString("Manual feed"));
        QCOMPARE(s.Settings.ReadInteger("Printer", "Orientation"), 1);
        QCOMPARE(s.Settings.ReadInteger("Printer", "Duplex"), 2);
        QCOMPARE(s.Settings.ReadInteger("Printer", "Copies"), 2);
        QVERIFY(s.Settings.ReadBool("Printer", "Collate"));

        // The next window shows what was stored.
        TFrmPrinterSetup again(s.Settings, s.Catalog);
        again.show();
        QCOMPARE(again.PrinterName()->currentText(), QString("Laser"));
        QCOMPARE(again.PaperSize()->currentText(), QString("Legal"));
        QCOMPARE(again.PaperSource()->currentText(), QString("Manual feed"));
        QVERIFY(again.Landscape()->isChecked());
        QVERIFY(again.DuplexButton(2)->isChecked());
        QCOMPARE(again.Copies()->text(), QString("2"));
    }

    void StoredValuesOutsideTheListsShowNothingOrNone() {
        TSetup s;
        s.Settings.WriteString("Printer", "Name", "Gone");
        s.Settings.WriteInteger("Printer", "Duplex", 7);
        s.Settings.WriteInteger("Printer", "Orientation", 5);
        TFrmPrinterSetup w(s.Settings, s.Catalog);
        w.show();
        QCOMPARE(w.PrinterName()->currentIndex(), -1);
        QCOMPARE(w.PaperSize()->count(), 0);
        QVERIFY(w.DuplexButton(0)->isChecked());
        QVERIFY(!w.Landscape()->isChecked());
        QVERIFY(w.NoPrinterNote()->isHidden());
    }

    void WithoutPrintersTheWindowSaysSoAndStoresNothing() {
        TSetup s;
        TNoPrinters none;
        TFrmPrinterSetup w(s.Settings, none);
        w.show();
        QVERIFY(w.NoPrinterNote()->isVisible());
        w.BtnOk()->click();
        QCOMPARE(s.Prompt.Shown.size(), 1);
        QCOMPARE(s.Prompt.Shown[0].Text, QString("Printer has not been selected"));
        QVERIFY(w.isVisible());
        QVERIFY(!s.Settings.KeyExists("Printer"));
    }
};

QTEST_MAIN(FrmPrinterSetupTest)
#include "FrmPrinterSetupTest.moc"
