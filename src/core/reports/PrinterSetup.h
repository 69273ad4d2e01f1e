#pragma once

#include <QString>
#include <cstdint>

class TSettings;

// What the shared printer setting is applied to: the printer of a print job.
// The desktop program implements it over its printer; tests use a fake.
class TReportPrinterTarget {
public:
    virtual ~TReportPrinterTarget() = default;
    virtual void SelectPrinter(const QString& name) = 0;
    virtual void SelectPaper(const QString& name) = 0;
    virtual void SelectBin(const QString& name) = 0;
    virtual void SetOrientation(int orientation) = 0; // 0 portrait, 1 landscape
    virtual bool SupportsCollate() const = 0;
    virtual void SetCollate(bool collate) = 0;
    virtual bool SupportsDuplex() const = 0;
    virtual void SetDuplex(int duplex) = 0; // 0 none, 1 vertical, 2 horizontal
    virtual void SetCopies(int copies) = 0;
};

// The one printer setting all outputs share, kept in the settings under the
// key "Printer".
struct TPrinterSetupRec {
    static constexpr int NameWidth = 60;
    static constexpr int PaperWidth = 40;
    static constexpr int BinWidth = 40;

    QString Name; // empty: the system's default printer and settings
    QString Paper;
    QString Bin;
    std::uint8_t Orientation = 0; // 0 portrait, 1 landscape
    bool Collate = false;
    std::uint8_t Duplex = 0; // 0 none, 1 vertical, 2 horizontal
    int Copies = 0;

    bool operator==(const TPrinterSetupRec&) const = default;
};

namespace PrinterSetup {

extern const QString RegistryKey;

// The program's one record.
TPrinterSetupRec& Shared();
void Clear(TPrinterSetupRec& rec);

// Reads the key when it exists (never creating it); texts are cut to their
// widths; an "Orientation" or "Duplex" outside 0..2 leaves the field as it was.
void LoadFromRegistry(TSettings& settings, TPrinterSetupRec& rec = Shared());
void SaveToRegistry(TSettings& settings, const TPrinterSetupRec& rec = Shared());

// The before-print step of every output: loads the shared record and, when it
// names a printer, selects printer, paper and bin, the orientation when asked,
// collation and duplex where the printer supports them, and the copies.
void SetPrinterSetup(TReportPrinterTarget& sender, bool applyOrientation, TSettings& settings);

} // namespace PrinterSetup
