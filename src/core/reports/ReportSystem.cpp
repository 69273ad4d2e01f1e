#include "core/reports/ReportSystem.h"

#include "core/reports/PrinterSetup.h"
#include "core/reports/ReportLayout.h"

TReportSystem::TReportSystem() = default;

void TReportSystem::ApplySharedPrinterSetup(TSettings* settings, bool applyOrientation) {
    const int own = Landscape ? 1 : 0;
    OnBeforePrint = [settings, applyOrientation, own](TReportCanvas& canvas) {
        if (!canvas.Printer()) return;
        if (settings) PrinterSetup::SetPrinterSetup(*canvas.Printer(), applyOrientation, *settings);
        if (!applyOrientation) canvas.Printer()->SetOrientation(own);
    };
}

TReportDocument TReportSystem::Generate(TReportPrinterTarget* printer) {
    TReportCanvas canvas;
    canvas.SetPrinter(printer);
    canvas.SetTitle(PrinterTitle);
    if (Landscape) canvas.SetPageSize(11.0, 8.5);
    if (OnBeforePrint) OnBeforePrint(canvas);
    if (OnPrint) OnPrint(canvas);
    if (OnAfterPrint) OnAfterPrint(canvas);
    TReportDocument doc = canvas.TakeDocument();
    ReportLayout::ResolvePageMacros(doc);
    return doc;
}
