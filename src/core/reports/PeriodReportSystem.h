#pragma once

#include "core/reports/ReportKinds.h"

class TReportSystem;
struct TCustomPeriodRequest;
struct TIndividualRequest;
struct TPriorRequest;
class TReportProject;
struct THistoryRange;
class TSettings;
struct TReportData;

// Makes an output component run one report: captions, job title,
// orientation, the before-print step with the shared printer setting, and
// the print handler. data must outlive the component's runs. A report with
// nothing to print raises EPrintException instead of giving a blank page.
namespace PeriodReportSystem {

// Kinds 0 to 12 of the report date dialog.
void Configure(TReportSystem& rs, const TReportData& data, const TReportRequest& request,
               TSettings* settings);
// The employee mailing labels.
void ConfigureLabels(TReportSystem& rs, const TReportData& data, TSettings* settings);
// The payroll register of a range of posted pay periods, landscape.
void ConfigureRegister(TReportSystem& rs, const TReportData& data, const THistoryRange& range,
                       TSettings* settings);
// The custom period payroll report, detailed (portrait) or journal (landscape).
void ConfigureCustomPeriod(TReportSystem& rs, const TReportData& data,
                           const TCustomPeriodRequest& request, TSettings* settings);
// The earnings statements of a posted pay period: standard, condensed
// (filled into the project's template) or the journal (landscape).
void ConfigurePrior(TReportSystem& rs, const TReportData& data, const TPriorRequest& request,
                    TReportProject* project, TSettings* settings);
// One employee's earnings statements (portrait) or journal (landscape).
void ConfigureIndividual(TReportSystem& rs, const TReportData& data,
                         const TIndividualRequest& request, TSettings* settings);
// The printed employer federal and state tax liabilities of a range.
void ConfigureTaxLiability(TReportSystem& rs, const TReportData& data, const THistoryRange& range,
                           TSettings* settings);
// "Saved Reports": a page that tells how to load a snapshot.
void ConfigureSavedReports(TReportSystem& rs);

} // namespace PeriodReportSystem
