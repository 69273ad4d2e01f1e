#include "core/reports/PrinterSetup.h"

#include "core/storage/Settings.h"
#include "core/util/Text.h"

const QString PrinterSetup::RegistryKey = QStringLiteral("Printer");

TPrinterSetupRec& PrinterSetup::Shared() {
    static TPrinterSetupRec rec;
    return rec;
}

void PrinterSetup::Clear(TPrinterSetupRec& rec) {
    rec = TPrinterSetupRec();
}

void PrinterSetup::LoadFromRegistry(TSettings& settings, TPrinterSetupRec& rec) {
    if (!settings.KeyExists(RegistryKey)) return;
    rec.Name = settings.ReadString(RegistryKey, QStringLiteral("Name")).left(rec.NameWidth);
    rec.Paper = settings.ReadString(RegistryKey, QStringLiteral("Paper")).left(rec.PaperWidth);
    rec.Bin = settings.ReadString(RegistryKey, QStringLiteral("Bin")).left(rec.BinWidth);
    const int orientation = settings.ReadInteger(RegistryKey, QStringLiteral("Orientation"));
    if (orientation >= 0 && orientation <= 2) rec.Orientation = std::uint8_t(orientation);
    rec.Collate = settings.ReadBool(RegistryKey, QStringLiteral("Collate"));
    const int duplex = settings.ReadInteger(RegistryKey, QStringLiteral("Duplex"));
    if (duplex >= 0 && duplex <= 2) rec.Duplex = std::uint8_t(duplex);
    rec.Copies = settings.ReadInteger(RegistryKey, QStringLiteral("Copies"));
}

void PrinterSetup::SaveToRegistry(TSettings& settings, const TPrinterSetupRec& rec) {
    settings.WriteString(RegistryKey, QStringLiteral("Name"), rec.Name);
    settings.WriteString(RegistryKey, QStringLiteral("Paper"), rec.Paper);
    settings.WriteString(RegistryKey, QStringLiteral("Bin"), rec.Bin);
    settings.WriteInteger(RegistryKey, QStringLiteral("Orientation"), rec.Orientation);
    settings.WriteBool(RegistryKey, QStringLiteral("Collate"), rec.Collate);
    settings.WriteInteger(RegistryKey, QStringLiteral("Duplex"), rec.Duplex);
    settings.WriteInteger(RegistryKey, QStringLiteral("Copies"), rec.Copies);
    settings.Sync();
}

void PrinterSetup::SetPrinterSetup(TReportPrinterTarget& sender, bool applyOrientation,
                                   TSettings& settings) {
    TPrinterSetupRec& rec = Shared();
    LoadFromRegistry(settings, rec);
    if (IsBlank(rec.Name)) return;
    sender.SelectPrinter(rec.Name);
    sender.SelectPaper(rec.Paper);
    sender.SelectBin(rec.Bin);
    if (applyOrientation) sender.SetOrientation(rec.Orientation);
    if (sender.SupportsCollate()) sender.SetCollate(rec.Collate);
    if (sender.SupportsDuplex()) sender.SetDuplex(rec.Duplex);
    sender.SetCopies(rec.Copies);
}
