#pragma once

#include "core/reports/ReportKinds.h"

class TReportCanvas;
struct TReportData;
struct TEmployeeRec;

#include <QString>
#include <utility>
#include <vector>

// The employee roster: one page of master data per employee, file order.
void PrintRosterReport(TReportCanvas& canvas, const TReportData& data,
                       const TReportRequest& request);

// The roster's lines for one employee: blocks of lines, each line one or two
// (label, value) pairs.
using TRosterLine = std::vector<std::pair<QString, QString>>;
std::vector<std::vector<TRosterLine>> RosterBlocks(const TEmployeeRec& e);
