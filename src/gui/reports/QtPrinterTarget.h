#pragma once

#include "core/reports/PrinterSetup.h"

#include <QStringList>

class QPrinter;

// The shared printer setting applied to a Qt print job.
class TQtPrinterTarget : public TReportPrinterTarget {
public:
    explicit TQtPrinterTarget(QPrinter& printer) : FPrinter(printer) {}
    void SelectPrinter(const QString& name) override;
    void SelectPaper(const QString& name) override;
    void SelectBin(const QString& name) override;
    void SetOrientation(int orientation) override;
    bool SupportsCollate() const override { return true; }
    void SetCollate(bool collate) override;
    bool SupportsDuplex() const override;
    void SetDuplex(int duplex) override;
    void SetCopies(int copies) override;

private:
    QPrinter& FPrinter;
};

// The printers of the system and what each offers, as the printer setup
// window lists them. Tests give their own.
class TPrinterCatalog {
public:
    virtual ~TPrinterCatalog() = default;
    virtual QStringList Printers() const = 0;
    virtual QStringList Papers(const QString& printer) const = 0;
    virtual QStringList Bins(const QString& printer) const = 0;
};

class TQtPrinterCatalog : public TPrinterCatalog {
public:
    QStringList Printers() const override;
    QStringList Papers(const QString& printer) const override;
    QStringList Bins(const QString& printer) const override;
};

// True when the system has at least one printer.
bool HasPrinters();
