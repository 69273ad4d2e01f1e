#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/reports/ReportLayout.h"

#include <vector>

class TReportCanvas;
class TReportSystem;
class TSettings;

// The "Year-to-Date Payroll Report" of one employee, printed from manual
// entry: a title with the employee and the start of the pay period, then the
// employee's year-to-date figures in four sections, each line printed only
// when its amount is not 0.
namespace YtdReport {

// The sections as printed, from the employee's year-to-date element. The
// totals are taken as they stand; Configure re-adds them first.
std::vector<ReportLayout::TSection> Sections(const TEmployeeRec& employee,
                                             const TCompanyRec& company);

void Print(TReportCanvas& canvas, const TEmployeeRec& employee, const TCompanyRec& company);

// Captions, job title, the shared printer setting and the print handler of
// the report's output component. The component keeps its own copy of the
// employee, whose to-date totals are re-added from their parts as posting
// does; the record itself is left as it is.
void Configure(TReportSystem& rs, const TEmployeeRec& employee, const TCompanyRec& company,
               TSettings* settings);

} // namespace YtdReport
