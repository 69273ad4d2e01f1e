#include "core/storage/EmployeeDelete.h"

#include "core/data/EmployeeRec.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

void CheckEmployeeDeletable(const TEmployeeRec& employee) {
    if (employee.ToDate(tdNetPay, iYtd) != 0)
        throw ERecordSetException(
            TildeToLineBreak(QStringLiteral("Unable to delete the current employee record!~~You "
                                            "cannot delete an employee with accumulated~"
                                            "year-to-date totals.")));
}
