#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QHash>
#include <QString>

class TReportCanvas;
class TReportProject;
class TReportSystem;
class TSettings;

// The filled-in Form W-4 of one employee: the report project's page
// "FormW4" (the 2025 certificate's Steps 1 to 5 and the employer's block)
// with the employee's entries and the company's name, address and EIN.
namespace W4Report {

extern const QString TemplateName; // "FormW4"

// The page's parameters by name, ready-formatted; a box that is not checked
// and a Step 4(c) of 0 are left out (they print nothing).
QHash<QString, QString> Params(const TEmployeeRec& employee, const TCompanyRec& company);

// Opens the project on the canvas, fills and executes the page, closes it.
void Print(TReportCanvas& canvas, TReportProject& project, const TEmployeeRec& employee,
           const TCompanyRec& company);

// The output component "RptW4": captions, job title, the shared printer
// setting and the print handler, over its own copies of the records.
// project must outlive the component's runs.
void Configure(TReportSystem& rs, TReportProject& project, const TEmployeeRec& employee,
               const TCompanyRec& company, TSettings* settings);

} // namespace W4Report
