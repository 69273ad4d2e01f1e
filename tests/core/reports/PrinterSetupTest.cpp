#include "core/reports/PrinterSetup.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TFakePrinter : public TReportPrinterTarget {
public:
    bool Collates = false, Duplexes = false;
    QStringList Calls;
    void SelectPrinter(const QString& n) override { Calls << "printer " + n; }
    void SelectPaper(const QString& n) override { Calls << "paper " + n; }
    void SelectBin(const QString& n) override { Calls << "bin " + n; }
    void SetOrientation(int o) override { Calls << QStringLiteral("orientation %1").arg(o); }
    bool SupportsCollate() const override { return Collates; }
    void SetCollate(bool c) override { Calls << QStringLiteral("collate %1").arg(c); }
    bool SupportsDuplex() const override { return Duplexes; }
    void SetDuplex(int d) override { Calls << QStringLiteral("duplex %1").arg(d); }
    void SetCopies(int c) override { Calls << QStringLiteral("copies %1").arg(c); }
};

class PrinterSetupTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    TSettings Settings{Dir.filePath("s.ini")};
    void SetUp() override { PrinterSetup::Clear(PrinterSetup::Shared()); }
};

TEST_F(PrinterSetupTest, ReadingKeepsFieldsForMissingKeyAndOutOfRangeValues) {
    TPrinterSetupRec rec;
    rec.Duplex = 1;
    PrinterSetup::LoadFromRegistry(Settings, rec);
    EXPECT_EQ(rec, [] {
        TPrinterSetupRec r;
        r.Duplex = 1;
        return r;
    }()) << "no key: nothing read";
    EXPECT_FALSE(Settings.KeyExists("Printer")) << "reading never creates the key";

    Settings.WriteString("Printer", "Name", QString(70, u'N'));
    Settings.WriteString("Printer", "Paper", QString(50, u'P'));
    Settings.WriteInteger("Printer", "Orientation", 1);
    Settings.WriteInteger("Printer", "Duplex", 7);
    Settings.WriteInteger("Printer", "Copies", 3);
    Settings.WriteBool("Printer", "Collate", true);
    PrinterSetup::LoadFromRegistry(Settings, rec);
    EXPECT_EQ(rec.Name.size(), 60);
    EXPECT_EQ(rec.Paper.size(), 40);
    EXPECT_EQ(rec.Orientation, 1);
    EXPECT_EQ(rec.Duplex, 1) << "7 is ignored";
    EXPECT_EQ(rec.Copies, 3);
    EXPECT_TRUE(rec.Collate);

    TPrinterSetupRec saved{"Office Laser", "Letter", "Tray 2", 1, true, 2, 4};
    PrinterSetup::SaveToRegistry(Settings, saved);
    TPrinterSetupRec loaded;
    PrinterSetup::LoadFromRegistry(Settings, loaded);
    EXPECT_EQ(loaded, saved);
}

TEST_F(PrinterSetupTest, AppliedOnlyWithAPrinterNameAndWhatThePrinterSupports) {
    TFakePrinter blank;
    PrinterSetup::SaveToRegistry(Settings, TPrinterSetupRec{"  ", "Letter", "", 1, true, 1, 2});
    PrinterSetup::SetPrinterSetup(blank, true, Settings);
    EXPECT_TRUE(blank.Calls.isEmpty());

    PrinterSetup::SaveToRegistry(Settings,
                                 TPrinterSetupRec{"Laser", "Legal", "Manual", 1, true, 2, 3});
    TFakePrinter plain;
    PrinterSetup::SetPrinterSetup(plain, false, Settings);
    EXPECT_EQ(plain.Calls, (QStringList{"printer Laser", "paper Legal", "bin Manual", "copies 3"}));
    TFakePrinter full;
    full.Collates = full.Duplexes = true;
    PrinterSetup::SetPrinterSetup(full, true, Settings);
    EXPECT_EQ(full.Calls, (QStringList{"printer Laser", "paper Legal", "bin Manual",
                                       "orientation 1", "collate 1", "duplex 2", "copies 3"}));
}

TEST_F(PrinterSetupTest, ReportsApplyTheSettingAndKeepTheirOwnOrientationWhenAsked) {
    PrinterSetup::SaveToRegistry(Settings,
                                 TPrinterSetupRec{"Laser", "Letter", "Tray 1", 0, false, 0, 1});
    TReportSystem journal;
    journal.Landscape = true;
    journal.ApplySharedPrinterSetup(&Settings, false);
    TFakePrinter printer;
    journal.Generate(&printer);
    EXPECT_EQ(printer.Calls, (QStringList{"printer Laser", "paper Letter", "bin Tray 1", "copies 1",
                                          "orientation 1"}))
        << "a journal stays landscape whatever the setting says";

    TReportSystem check;
    check.ApplySharedPrinterSetup(&Settings);
    TFakePrinter checkPrinter;
    check.Generate(&checkPrinter);
    EXPECT_EQ(checkPrinter.Calls, (QStringList{"printer Laser", "paper Letter", "bin Tray 1",
                                               "orientation 0", "copies 1"}));
    EXPECT_NO_THROW(check.Generate(nullptr)) << "preview and files have no printer to set";
}

} // namespace
