#include "gui/reports/QtPrinterTarget.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Paper sources by the names the setup window lists.
const struct {
    const char* Name;
    QPrinter::PaperSource Source;
} kBins[] = {
    {"Automatic", QPrinter::Auto},
    {"Upper tray", QPrinter::Upper},
    {"Lower tray", QPrinter::Lower},
    {"Middle tray", QPrinter::Middle},
    {"Manual feed", QPrinter::Manual},
    {"Envelope", QPrinter::Envelope},
    {"Large capacity", QPrinter::LargeCapacity},
};

} // namespace

void TQtPrinterTarget::SelectPrinter(const QString& name) {
    FPrinter.setPrinterName(name);
}

void TQtPrinterTarget::SelectPaper(const QString& name) {
    for (const QPageSize& size : QPrinterInfo(FPrinter).supportedPageSizes())
        if (size.name() == name) {
            FPrinter.setPageSize(size);
            return;
        }
}

void TQtPrinterTarget::SelectBin(const QString& name) {
    for (const auto& b : kBins)
        if (name == QLatin1String(b.Name)) FPrinter.setPaperSource(b.Source);
}

void TQtPrinterTarget::SetOrientation(int orientation) {
    FPrinter.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TQtPrinterTarget::SetCollate(bool collate) {
    FPrinter.setCollateCopies(collate);
}

bool TQtPrinterTarget::SupportsDuplex() const {
    return QPrinterInfo(FPrinter).supportedDuplexModes().size() > 1;
}

void TQtPrinterTarget::SetDuplex(int duplex) {
    FPrinter.setDuplex(duplex == 1   ? QPrinter::DuplexLongSide
                       : duplex == 2 ? QPrinter::DuplexShortSide
                                     : QPrinter::DuplexNone);
}

void TQtPrinterTarget::SetCopies(int copies) {
    FPrinter.setCopyCount(std::max(1, copies));
}

QStringList TQtPrinterCatalog::Printers() const {
    return QPrinterInfo::availablePrinterNames();
}

QStringList TQtPrinterCatalog::Papers(const QString& printer) const {
    QStringList names;
    for (const QPageSize& size : QPrinterInfo::printerInfo(printer).supportedPageSizes())
        names << size.name();
    return names;
}

// Qt does not list a printer's trays, so every printer offers the sources Qt
// can ask for; the driver picks its nearest tray.
QStringList TQtPrinterCatalog::Bins(const QString& printer) const {
    QStringList names;
    if (!QPrinterInfo::printerInfo(printer).isNull())
        for (const auto& b : kBins)
            names << QString::fromLatin1(b.Name);
    return names;
}

bool HasPrinters() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
