#pragma once

struct TEmployeeRec;

// Raises ERecordSetException when the employee may not be deleted: one with
// year-to-date net pay keeps the year's totals. The record set checks it
// before deleting; a command checks it before asking, so that the user is
// not asked to confirm a deletion that cannot happen.
void CheckEmployeeDeletable(const TEmployeeRec& employee);
