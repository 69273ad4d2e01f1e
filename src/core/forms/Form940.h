#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/forms/FormFigures.h"

#include <QStringList>

class TDataModule;

// Form 940, the employer's annual federal unemployment (FUTA) tax return,
// with Schedule A. The return lives in the company record: the 18 line
// amounts, the boxes, the state code and Schedule A's states, wages and
// credit reductions. Payments, exempt payments, the excess over the wage
// base and the FUTA tax come from the employees' year-to-date totals; the
// quarterly liabilities from posting.
namespace Form940 {

constexpr TCents WageBase = 700000;      // $7,000 a year of each employee's wages
constexpr qint64 StateCreditRate = 5400; // line 9: 5.4 %, thousandths of a percent

// Amount n of the record (1..18) by the form line it stands for.
enum TAmount {
    Line3 = 1,
    Line4,
    Line5,
    Line6,
    Line7,
    Line8,
    Line9,
    Line10,
    Line11,
    Line12,
    Line13,
    Line14,
    Line15,
    Line16a,
    Line16b,
    Line16c,
    Line16d,
    Line17,
};

TCents Amount(const TCompanyRec& company, TAmount line);
void SetAmount(TCompanyRec& company, TAmount line, TCents cents);

// Schedule A's 53 states and territories in the form's order (the
// program's table less Guam, with Puerto Rico and the Virgin Islands last);
// index n of the record's Schedule A arrays is the n-th.
const QStringList& ScheduleAStates();
// 1..53 for a program state code, 0 for one the schedule does not list.
int ScheduleAIndex(const QString& stateCode);
// The 2025 credit reduction of a state as a fraction (California 0.012, the
// U.S. Virgin Islands 0.045), 0 elsewhere.
double CreditReductionRate(const QString& stateCode);

// The year's payments of every employee.
struct TYearSums {
    TCents Payments = 0; // line 3
    TCents Exempt = 0;   // line 4
    TCents Excess = 0;   // line 5
    TCents FutaTax = 0;  // line 8
    bool Fringe = false, GroupTermLife = false, DependentCare = false,
         Other = false; // the line-4 boxes 4a, 4b, 4d, 4e

    void Add(const TEmployeeRec& employee);
};
TYearSums YearSums(const TDataModule& dm);

// Fills lines 3 to 8, the line-4 boxes and the year's credit reduction
// rates; the entered lines and boxes stay.
void Compute(TCompanyRec& company, const TYearSums& sums);
// What opening the return does: Compute from the employees' year-to-date
// totals, into `company` (the client's record or a copy of it).
void Open(TCompanyRec& company, const TDataModule& dm);
// Schedule A's credit reductions, lines 9, 11, 12, 14, 15 and 17.
void Recalculate(TCompanyRec& company);

// Every problem that keeps the return from printing, in order.
std::vector<TFormProblem> Validate(const TCompanyRec& company);

// Lines by their labels on the form ("3" .. "17", "16a" .. "16d"), with the
// problems.
TFormFigures Figures(const TCompanyRec& company);

} // namespace Form940
