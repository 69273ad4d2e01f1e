#pragma once

#include "core/reports/ReportKinds.h"

class TReportCanvas;
struct TReportData;

// The print handlers of the period reports. Each draws every page of its
// report from the data alone; the page texts are filled in afterwards by
// ReportLayout::ResolvePageMacros.

// One page per employee reported in the period, then a summary page when
// more than one was (kinds 2, 4, 6).
void PrintDetailedReport(TReportCanvas& canvas, const TReportData& data,
                         const TReportRequest& request);
// One line per employee reported, 48 to a landscape page, then the totals
// (kinds 1, 3, 5, 7).
void PrintJournalReport(TReportCanvas& canvas, const TReportData& data,
                        const TReportRequest& request);
// One page per department whose gross pay in the period is not zero
// (kinds 9 to 12).
void PrintDepartmentalReport(TReportCanvas& canvas, const TReportData& data,
                             const TReportRequest& request);
