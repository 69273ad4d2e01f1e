#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormPages.h"
#include "core/forms/FormW2.h"

#include <QPointF>

// The printed Forms W-2: the employee's copies (a form a page), the
// employer's or the state's copies (four a page, the unused slots of the
// last page VOID) and the SSA's Copy A (two a page).
namespace FormW2Print {

enum class TCopy { Employee, Employer, State, Ssa };

struct TOptions {
    TCopy Copy = TCopy::Employee;
    bool MaskSsn = true; // box a on the employee's and the employer's copies
};

// The box parameters of one form; `slot` 0 for the one-form page, else the
// slot's number appended as the multi-form templates name them.
QHash<QString, QString> BoxParams(const FormW2::TForm& form, const TCompanyRec& company,
                                  const TOptions& options, int slot);

std::vector<TFormPage> Pages(const std::vector<FormW2::TForm>& forms, const TCompanyRec& company,
                             const TOptions& options);

// Where the VOID mark of an unused slot (1..4) of the employer's page goes:
// the slot's centre, inches from the top left.
QPointF VoidMark(int slot);

} // namespace FormW2Print
