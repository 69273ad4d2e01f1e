#pragma once

#include "core/data/EmployeeRec.h"

#include <QByteArray>
#include <QString>

// The bytes of a client set's files checked as an open checks the files:
// every record in a layout the program writes, a pay period count in range,
// and no employee holding history past the company's period count (posting
// writes both files together). Each gives what is wrong, as "field Name",
// "record 2, field Wages" or "record 2 holds pay period 3, the company file
// only 1", or empty. The bytes hold whole records.
namespace RecordFileCheck {

// periods gets the company's pay period count.
QString CompanyProblem(const QByteArray& bytes, int* periods = nullptr);
QString EmployeeProblem(const QByteArray& bytes, int periods = MaxPayPeriods);

} // namespace RecordFileCheck
