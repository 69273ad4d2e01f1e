#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormPages.h"

// The printed Form 940: its two pages, the voucher 940-V with a balance due,
// and Schedule A for a multi-state employer or a credit reduction.
namespace Form940Print {

std::vector<TFormPage> Pages(const TCompanyRec& company, const TFormPrintContext& print);

} // namespace Form940Print
