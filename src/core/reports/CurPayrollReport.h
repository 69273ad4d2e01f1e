#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <vector>

class TDataModule;
class TReportCanvas;
class TReportProject;
class TReportSystem;
class TSettings;

// The earnings statements of the processed pay period, one for every
// employee paid in it, followed by the payroll summary. Two layouts: the
// standard one drawn here (two statements a page), and the condensed one
// filled into the report template "EarnStmt" (five a page).
class TCurPayrollReport {
public:
    explicit TCurPayrollReport(const TDataModule& dm);

    bool Condensed = false;
    // Starts the only statement in the lower half of the page; used only
    // when exactly one employee was paid.
    bool MiddleOfPage = false;
    // The report project, for the condensed layout.
    TReportProject* Project = nullptr;
    // Where the shared printer setting is read from before printing.
    TSettings* Settings = nullptr;

    static const QString TemplateName; // "EarnStmt"

    // Captions, job title and handlers of the report's output component.
    void Configure(TReportSystem& rs);

    // The number of employees paid in the period (IsProcessedEmployee).
    int PaidCount();

    // The print handlers of the two layouts.
    void Print(TReportCanvas& canvas);

private:
    void ReadEmployees();
    void PrintStandard(TReportCanvas& canvas);
    void PrintCondensed(TReportCanvas& canvas);
    void PrintStatement(TReportCanvas& canvas, const TEmployeeRec& emp, double y0);
    void SetPageParams(int page, int pageCount);
    void SetSlotParams(int slot, const TEmployeeRec& emp);
    void PrintSummary(TReportCanvas& canvas);

    const TDataModule& FDm;
    std::vector<TEmployeeRec> FAll; // every employee, file order
    std::vector<std::size_t> FPaid; // indices into FAll
};

// Number formats of the payroll reports: amounts with thousands separators
// and two decimals, rates and hours with six.
QString FormatAmount(double value);
QString FormatRateHours(double value);
