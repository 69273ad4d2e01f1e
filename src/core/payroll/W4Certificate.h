#pragma once

#include "core/data/EmployeeRec.h"

#include <QString>
#include <QStringList>

// The employee's Form W-4 as the withholding certificate window enters it:
// what it refuses, in the order it refuses it, and what storing it derives.
namespace W4Certificate {

extern const QString CancelQuestion;

// The fields that fail (the window paints them), in the order Validate
// refuses them; the Step 3 multiples count only for a 2020-or-later
// certificate (FW4Process).
QStringList InvalidFields(const TEmployeeRec& employee);
// Raises EFieldException, naming the field, for the first failing one.
void Validate(const TEmployeeRec& employee);

// FW4Box3 := FW4Box3a + FW4Box3b.
void RecomputeCredits(TEmployeeRec& employee);
// RecomputeCredits, and for a 2020-or-later certificate the number of
// dependents into FedWithAllow; an older one keeps its allowances.
void Complete(TEmployeeRec& employee);

// Copies the 2020-and-later entries (FW4Process, Steps 2(c), 3 and 4(a),
// 4(b)) that the employee windows have no fields for.
void CopyEntries(const TEmployeeRec& from, TEmployeeRec& to);

} // namespace W4Certificate
