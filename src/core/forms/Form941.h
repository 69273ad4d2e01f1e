#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormFigures.h"
#include "core/forms/ReturnSums.h"

class TDataModule;

// Form 941, the employer's quarterly federal tax return. The return lives in
// the company record (the 22 line amounts, the eight boxes, the end date);
// the lines the payroll knows are computed from the employees' quarter-to-date
// totals, the lines it cannot know are entered by the user and kept.
namespace Form941 {

// The form's own rates, as thousandths of a percent.
constexpr qint64 SocSecRate = 12400;        // 12.4 %
constexpr qint64 MedicareRate = 2900;       // 2.9 %
constexpr qint64 AddlMedicareRate = 900;    // 0.9 %
constexpr TCents DepositThreshold = 250000; // $2,500

// Amount n of the record (1..22) by the form line it stands for.
enum TAmount {
    Line2 = 1,
    Line3,
    Line5a1,
    Line5a2,
    Line5b1,
    Line5b2,
    Line5c1,
    Line5c2,
    Line5d1,
    Line5d2,
    Line5e,
    Line5f,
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
};
// The boxes F941ChkMark1..8.
enum TBox {
    BoxNoWages = 1, // line 4
    BoxApplyNext,   // line 15
    BoxRefund,      // line 15
    BoxUnder2500,   // line 16, box 1
    BoxMonthly,     // line 16, box 2
    BoxSemiweekly,  // line 16, box 3
    BoxClosed,      // line 17
    BoxSeasonal,    // line 18
};

// What the return needs besides the record: known when the window opens or
// the command runs.
struct TContext {
    int SickPayEmployees = 0; // line 8 is computed while some employee has third-party sick pay
    int SelectedQuarter = 0;  // the quarter selector, 1..4, 0 for "Select Quarter"
    // The prior quarter's line 12 was under $2,500 (from the posted history or
    // the user's mark): the form's first line-16 box then accepts this one.
    bool PriorQuarterUnder2500 = false;
    // The posted history holds the prior quarter, which then decides; else
    // the user's mark does.
    bool PriorQuarterPosted = false;
};

TCents Amount(const TCompanyRec& company, TAmount line);
void SetAmount(TCompanyRec& company, TAmount line, TCents cents);

// Fills the computed lines from the quarter's sums; the entered lines (5f, 9,
// 11, 13, and 8 without third-party sick pay) and the boxes stay. Column 2 of
// lines 5a to 5d is column 1 times the form's rate; line 7 takes the fractions
// of cents between that and the taxes actually withheld and owed, so that
// line 12 stays the quarter's liability.
void Compute(TCompanyRec& company, const TPayrollSums& sums);
// Lines 6, 10, 12, 14 and 15 from the others; no overpayment clears both
// line-15 boxes.
void Recalculate(TCompanyRec& company);
// The line-16 boxes as the return's figures decide them.
void SetDepositBoxes(TCompanyRec& company, bool priorQuarterUnder2500);
// The user checks or unchecks the first line-16 box.
void ToggleUnder2500(TCompanyRec& company, bool checked, bool priorQuarterUnder2500);

// The quarter selector offers a zero-employee return's quarter.
bool QuarterSelectorEnabled(const TCompanyRec& company);

// The prior quarter's line 12 under $2,500, when the posted history holds
// that quarter; otherwise the user's mark (F941PriorUnder2500).
bool PriorQuarterUnder2500(const TCompanyRec& company, const THistoryLiabilities* priorQuarter);

// Every problem that keeps the return from printing, in the order the window
// reports them.
std::vector<TFormProblem> Validate(const TCompanyRec& company, const TContext& context);

// What opening the return does: the computed lines from the employees'
// quarter-to-date totals, the recalculation and the line-16 boxes, into
// `company` (the client's record or a copy of it).
TContext Open(TCompanyRec& company, const TDataModule& dm);

// The lines keyed by their labels on the form, with the problems.
TFormFigures Figures(const TCompanyRec& company, const TContext& context);

} // namespace Form941
