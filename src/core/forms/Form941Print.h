#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/Form941.h"
#include "core/forms/FormPages.h"

// The printed Form 941: its two pages and, with a balance due, the payment
// voucher 941-V; and Schedule B.
namespace Form941Print {

// Page 1 "Form941", page 2 "Form941P2", and "Form941V" when line 14 is at
// least one dollar.
std::vector<TFormPage> Pages(const TCompanyRec& company, const Form941::TContext& context,
                             const TFormPrintContext& print);

std::vector<TFormPage> ScheduleBPages(const TCompanyRec& company, const TFormPrintContext& print);

// Where the voucher's quarter is marked: a filled circle over the outline of
// quarter q (1..4), inches from the top left of the page.
struct TCircle {
    double X1, Y1, X2, Y2;
};
TCircle VoucherQuarterMark(int quarter);

} // namespace Form941Print
