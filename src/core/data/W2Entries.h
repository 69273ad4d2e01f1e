#pragma once

#include "core/data/EmployeeRec.h"

#include <QString>
#include <span>
#include <vector>

// The entries of the employee record that only Form W-2 needs (control
// number, boxes 12 to 14, a second state and local line), with the box 12
// code list and the rules the W-2 window holds them to. They live with the
// record so that an import is checked as the window checks a store.
namespace W2Entries {

struct TBox12Code {
    const char* Code;
    const char* Description;
    bool Deferral; // an elective deferral or designated Roth contribution
};

// The 30 codes box 12 accepts, in the IRS's order.
std::span<const TBox12Code> Box12Codes();
// The code's entry, whatever its case and surrounding blanks; nullptr when
// the list has no such code.
const TBox12Code* FindBox12Code(const QString& code);

// Whether the employee field (by its field table name, "FW2Box12Amt") is one
// of the W-2 entries.
bool IsEntry(const char* field);

struct TProblem {
    QString Field; // the window's control, "FW2Box12Code1"
    QString Message;
};

// The window's checks of boxes 12 and 14, every failing one in its order:
// codes not in the list, codes missing beside an amount, amounts missing
// beside a code, then box 14's descriptions and amounts.
std::vector<TProblem> Problems(const TEmployeeRec& rec);

// Element `index` of the entry as its edit in the window would hold it once
// typed: upper-cased where the edit upper-cases, a second state ID cut to
// the 11 characters the record keeps. Raises EFieldException for text the
// edit would not take. Any other field's value comes back unchanged.
QString AsTyped(const char* field, int index, const QString& value);

// What the window's edits cannot hold (a negative amount, a box 12 amount
// beyond six dollar digits, a second state not in the state list), then the
// window's checks. Raises EFieldException for the first failure.
void Check(const TEmployeeRec& rec);

} // namespace W2Entries
