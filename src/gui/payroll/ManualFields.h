#pragma once

// The rows of the manual entry window, in screen order. A row shows an
// amount (a current-period item of the employee record) and, for the six
// kinds of time, the hours before it.
namespace ManualFields {

enum TGroup { gEarnings, gDeductions, gEmployer, gOther };

enum TFlag : unsigned {
    fFeeds = 1,     // a change asks for the payroll to be re-processed
    fFromHours = 2, // computed from the hours: read-only
    fTotal = 4,     // a total: read-only, blue, not in the tab order
    fWide = 8,      // accepts the larger amounts of the Other group
};

struct TRow {
    TGroup Group;
    const char* Amount; // record field of the amount
    const char* Hours;  // record field of the hours, or nullptr
    const char* Label;  // nullptr: a caption of the company or employee
    unsigned Flags;
    int UserItem; // 1..5 for the company's user item captions, 0 otherwise
};

const TRow* Rows();
int RowCount();

} // namespace ManualFields
