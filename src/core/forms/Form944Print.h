#pragma once

#include "core/forms/Form944.h"
#include "core/forms/FormPages.h"

// The printed Form 944: its two pages and, with a balance due, the voucher
// 944-V.
namespace Form944Print {

std::vector<TFormPage> Pages(const Form944::TReturn& form, const TCompanyRec& company,
                             const TFormPrintContext& print);

} // namespace Form944Print
