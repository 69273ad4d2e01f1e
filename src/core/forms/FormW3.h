#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormFigures.h"
#include "core/forms/FormW2.h"

class TDataModule;

// Form W-3, the transmittal of the wage and tax statements: the totals of
// the W-2s the employees get, kept in the company record with the
// transmittal's own entries.
namespace FormW3 {

// Box b's boxes FW3ChkMark1..13.
enum TBox {
    Payer941 = 1,
    PayerMilitary,
    Payer943,
    Payer944,
    PayerCT1,
    PayerHousehold,
    PayerMedicareGovt,
    EmployerNone,
    Employer501c,
    EmployerStateLocal,
    EmployerStateLocal501c,
    EmployerFederal,
    ThirdPartySickPay,
};

// What the totals show besides the record's amounts.
struct TTotals {
    int Forms = 0;              // box c
    bool SeveralStates = false; // box 15 "X"
};

// The totals of the forms into the record (boxes 1-8, 10, 11, 12a, 16-19):
// box 12a is the W-2s' deferrals (codes D to H, S, Y, AA, BB, EE), so that
// the transmittal is the sum of its statements.
TTotals Total(const std::vector<FormW2::TForm>& forms, TCompanyRec& company, bool anySickPayTax);
// What opening the window does: the W-2s of the client totalled.
TTotals Open(TCompanyRec& company, const TDataModule& dm);

// The company's state code for box 15 of a one-state transmittal.
QString CompanyState(const TCompanyRec& company);

// Kind of payer, kind of employer, the contact person.
std::vector<TFormProblem> Validate(const TCompanyRec& company);

// The boxes by their labels on the form ("a" .. "h", "1" .. "19").
TFormFigures Figures(const TCompanyRec& company, const TTotals& totals);

} // namespace FormW3
