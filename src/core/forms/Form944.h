#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormFigures.h"
#include "core/forms/ReturnSums.h"

#include <array>

class TDataModule;

// Form 944, the employer's annual federal tax return that a small employer
// files instead of four 941s. Its lines are computed afresh from the
// employees' year-to-date totals and the posted pay periods each time it
// opens; the company record keeps only what the user enters (lines 6, 8 and
// 10, the boxes of lines 12 and 14 and the final date).
namespace Form944 {

constexpr TCents DepositThreshold = 250000; // $2,500

// The amounts F944Amount1..19 by the form line each stands for.
enum TAmount {
    Line1 = 1,
    Line2,
    Line4a1,
    Line4a2,
    Line4b1,
    Line4b2,
    Line4c1,
    Line4c2,
    Line4d1,
    Line4d2,
    Line4e,
    Line5,
    Line6,
    Line7,
    Line8,
    Line9,
    Line10,
    Line11,
    Line12,
    LastAmount = Line12,
};

struct TReturn {
    std::array<TCents, LastAmount + 1> Amount{}; // by TAmount; [0] unused
    // Line 6's part the payroll knows: the fractions of cents between the
    // taxes at the form's rates and those withheld and owed, and the
    // employees' share of third-party sick pay taxes the third party paid.
    TCents Adjustment = 0;
    bool NoWages = false;           // line 3; entered, not kept
    bool Under2500 = false;         // line 13, first box
    bool Monthly = false;           // line 13, second box: the months follow
    std::array<TCents, 13> Month{}; // 13a..13l by month 1..12

    TCents TotalLiability() const; // 13m
};

// The computed lines from the year's sums and the posted months; the
// entered ones follow in Recalculate.
TReturn Compute(const TPayrollSums& sums, const TMonthLiabilities& months);
// Lines 6 to 12 with the record's entries, and the line-13 boxes; no
// overpayment clears both line-12 boxes of the record.
void Recalculate(TReturn& form, TCompanyRec& company);
// The user's line 6: the record keeps what goes beyond the payroll's own
// adjustment, so that a later computation carries it.
void EnterLine6(const TReturn& form, TCompanyRec& company, TCents line6);
// The user checks or unchecks the first line-13 box.
void ToggleUnder2500(TReturn& form, bool checked);

// Every problem that keeps the return from printing, in order.
std::vector<TFormProblem> Validate(const TReturn& form, const TCompanyRec& company);

// What opening the return does.
TReturn Open(TCompanyRec& company, const TDataModule& dm);

// The lines keyed by their labels on the form, with the problems.
TFormFigures Figures(const TReturn& form, const TCompanyRec& company);

} // namespace Form944
