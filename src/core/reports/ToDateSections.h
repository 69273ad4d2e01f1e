#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/reports/ReportLayout.h"

#include <vector>

// The captioned figures of the detailed and departmental reports: one
// employee's page, the summary over the file, or one department, each with
// the values of one to-date element.
enum class TSectionStyle {
    Employee,   // the employee's own captions (work state, other-pay description)
    Summary,    // the detailed report's summary page
    Department, // the departmental report: summary rows, no credit reduction
    // The custom period report over posted pay periods: an employee's page
    // and the summary, both with totals added up from their rows.
    CustomEmployee,
    CustomSummary,
};

std::vector<ReportLayout::TSection>
ToDateSections(const std::vector<const TEmployeeRec*>& employees, const TCompanyRec& company,
               int element, TSectionStyle style, bool yearToDate);

// Reported in a period: its gross wages, net pay or gross third-party sick
// pay of that element is not zero.
bool IsReported(const TEmployeeRec& e, int element);
