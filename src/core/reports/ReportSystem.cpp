#include "core/reports/ReportSystem.h"

#include "core/reports/ReportLayout.h"

TReportSystem::TReportSystem() = default;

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
