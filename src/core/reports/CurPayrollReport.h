#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/reports/ReportData.h"
#include "core/reports/StatementRows.h"

#include <QString>
#include <vector>

class TDataModule;
class TReportCanvas;
class TReportProject;
class TReportSystem;
class TSettings;

// The earnings statements of a pay period, one for every employee paid in
// it, followed by the payroll summary. Two layouts: the standard one drawn
// here (two statements a page), and the condensed one filled into the report
// template "EarnStmt" (five a page).
//
// The pay period is the processed one, read from the client when printing,
// or a posted one reprinted from the history of a copy of the client; an
// employee's statements over the posted pay periods are the same statements
// without the summary.
class TCurPayrollReport {
public:
    explicit TCurPayrollReport(const TDataModule& dm);
    // The statements of posted pay period payPeriod. data must outlive the report.
    TCurPayrollReport(const TReportData& data, int payPeriod);
    // One employee's statements of every posted pay period 1..to with data,
    // the year to date running from pay period 1, standard layout.
    static TCurPayrollReport Individual(const TReportData& data, std::size_t employee, int to);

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

    // The number of statements: employees paid in the period.
    int PaidCount();

    // The print handlers of the two layouts.
    void Print(TReportCanvas& canvas);

private:
    // One statement: an employee and the pay period its figures come from.
    struct TItem {
        std::size_t Employee; // index into the data's employees
        Statement::TSource Source;
    };

    const TReportData& Data() const { return FDm ? FOwnData : *FData; }
    void ReadEmployees();
    void PrintStandard(TReportCanvas& canvas);
    void PrintCondensed(TReportCanvas& canvas);
    void PrintStatement(TReportCanvas& canvas, const TItem& item, double y0);
    void SetPageParams(int page, int pageCount);
    void SetSlotParams(int slot, const TItem& item);
    void PrintSummary(TReportCanvas& canvas);

    const TDataModule* FDm = nullptr;
    const TReportData* FData = nullptr;
    TReportData FOwnData;       // read from FDm when printing
    Statement::TSource FSource; // the period of the statements and the summary
    int FEmployee = -1;         // the one employee of the individual statements
    std::vector<TItem> FItems;
};

// Number formats of the payroll reports: amounts with thousands separators
// and two decimals, rates and hours with six.
QString FormatAmount(double value);
QString FormatRateHours(double value);
