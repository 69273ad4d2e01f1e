#pragma once

#include "core/reports/ReportCanvas.h"

#include <QString>
#include <functional>

// The output settings and events of one report. The window that offers the
// output owns it; its handlers draw the pages; the pages then go to the
// preview, the printer or a file.
class TReportSystem {
public:
    enum class TDestination { Preview, Printer, File };
    enum class TPreviewMode { Create, Show, Wait, Free };

    TReportSystem();

    QString TitleSetup, TitleStatus, TitlePreview;
    QString PrinterTitle; // the print job's name in the printer queue
    QString FilerStatusFormat = QStringLiteral("Generating page %p");
    QString PrinterStatusFormat = QStringLiteral("Printing page %p");

    // Preview
    bool PreviewMaximized = true;
    double PreviewMarginPercent = 2.5;
    int PreviewShadowDepth = 5;
    int PreviewZoomFactor = 100;
    int PreviewWidth = 0, PreviewHeight = 0; // 0: the window's own

    // Printer
    int PrinterScaleX = 100, PrinterScaleY = 100;
    bool Landscape = false;

    // What the output-options dialog offers
    bool AllowSetupDialog = true;
    bool AllowCopies = true;
    bool AllowCollate = true;
    bool AllowDuplex = true;
    bool AllowDestPreview = true;
    bool AllowDestPrinter = true;
    bool AllowDestFile = true;
    bool AllowPrinterSetup = true;
    bool AllowPreviewSetup = true;

    // Options
    bool ShowStatus = true;
    bool AllowPrintFromPreview = true;
    bool AllowSaveFromPreview = true;
    bool PreviewModal = true;
    TDestination DefaultDestination = TDestination::Preview;

    std::function<void(TReportCanvas&)> OnBeforePrint;
    std::function<void(TReportCanvas&)> OnPrint;
    std::function<void(TReportCanvas&)> OnAfterPrint;
    std::function<void(TReportSystem&, TPreviewMode)> OverridePreview;

    // Sets the three captions at once (windows that serve several reports).
    void SetTitles(const QString& setup, const QString& status, const QString& preview);

    // Draws the report: before-print, print, after-print. printer is the
    // print job's printer, or nullptr for preview and file output. The pages
    // are in the page size and orientation of the component.
    TReportDocument Generate(TReportPrinterTarget* printer = nullptr);
};
