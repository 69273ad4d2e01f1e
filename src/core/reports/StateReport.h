#pragma once

#include "core/reports/ReportKinds.h"

class TReportCanvas;
struct TReportData;

// The quarter's state unemployment and disability tax report of the state
// request.StateNum: the totals block, then the wage report, 34 lines a page.
// Raises EPrintException when no employee of that state was paid in the quarter.
void PrintStateReport(TReportCanvas& canvas, const TReportData& data,
                      const TReportRequest& request);

// The state report's totals for one state.
struct TStateTotals {
    int Employees = 0;
    double Wages = 0;
    double EmployeeUnempWages = 0, EmployeeDisbWages = 0;
    double EmployerUnempWages = 0, EmployerDisbWages = 0;
    double EmployerUnempTax = 0, EmployeeUnempTax = 0;
    double EmployerDisbTax = 0, EmployeeDisbTax = 0;
};
TStateTotals StateTotals(const TReportData& data, int stateNum);
