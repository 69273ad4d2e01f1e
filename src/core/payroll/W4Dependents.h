#pragma once

#include "core/data/EmployeeRec.h"

// Number of dependents of a 2020-or-later Form W-4: the step 3 amounts for
// qualifying children ($2,000 each) and other dependents ($500 each), each
// rounded to whole dollars and divided without remainder.
int GetNumDependents(double box3a, double box3b);
inline int GetNumDependents(const TEmployeeRec& rec) {
    return GetNumDependents(rec.FW4Box3a, rec.FW4Box3b);
}
