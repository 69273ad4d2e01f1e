#pragma once

#include "core/forms/FormPages.h"
#include "core/forms/FormW3.h"

// The printed Form W-3: one page from the transmittal kept in the company
// record and the totals of the opening.
namespace FormW3Print {

std::vector<TFormPage> Pages(const TCompanyRec& company, const FormW3::TTotals& totals,
                             const TFormPrintContext& print);

} // namespace FormW3Print
