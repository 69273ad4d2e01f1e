#include "core/payroll/W4Dependents.h"

#include "core/util/Numbers.h"

int GetNumDependents(double box3a, double box3b) {
    return RoundToInt(box3a) / 2000 + RoundToInt(box3b) / 500;
}
