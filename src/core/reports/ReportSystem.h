#pragma once

#include "core/reports/ReportCanvas.h"

#include <QString>
#include <functional>

class TSettings;

// The print job settings and events of one report. The window that offers
// the output owns it; its handlers draw the pages; the pages then go to the
// preview, the printer or a file.
class TReportSystem {
public:
    TReportSystem();

    QString PrinterTitle; // the print job's name in the printer queue
    bool Landscape = false;

    // The preview's caption and size (0: the window's own), and what it offers.
    QString TitlePreview;
    bool PreviewMaximized = true;
    int PreviewWidth = 0, PreviewHeight = 0;
    bool AllowPrintFromPreview = true;
    bool AllowSaveFromPreview = true;
    bool AllowPreviewSetup = true;

    std::function<void(TReportCanvas&)> OnBeforePrint;
    std::function<void(TReportCanvas&)> OnPrint;
    std::function<void(TReportCanvas&)> OnAfterPrint;

    // Makes before-print apply the shared printer setting of `settings` (none
    // when null). Without applyOrientation the report keeps its own
    // orientation (journals landscape, labels and checks portrait).
    void ApplySharedPrinterSetup(TSettings* settings, bool applyOrientation = true);

    // Draws the report: before-print, print, after-print. printer is the
    // print job's printer, or nullptr for preview and file output. The pages
    // are in the page size and orientation of the component.
    TReportDocument Generate(TReportPrinterTarget* printer = nullptr);
};
