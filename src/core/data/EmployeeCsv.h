#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/data/EmployeeRules.h"

#include <QString>
#include <QStringList>
#include <vector>

// Employees as comma-separated values: a header row of employee record field
// names ("LastName", "SocSecNum", "GrossWages_iYtd", ...) and a row per
// employee.
namespace EmployeeCsv {

// The columns an export writes: every single-valued field of the record and
// each element of the W-2 entries ("FW2Box12Code1").
QStringList ExportColumns();
QString ExportHeader();
QString ExportRow(const TEmployeeRec& rec);

// Reads and checks every row as the employee window checks a store: a new
// record with the creation defaults, the row's values, the derived fields,
// then the validation in its order and the W-2 window's rules for its
// entries (W2Entries). The first bad row raises ECustomException
// naming the file, the line and the field; nothing is returned then.
// context.OtherSocSecNums holds the numbers already in the file. A file of
// more than room rows is refused before any row is checked; the file is read
// a row at a time, so its size costs time, not memory.
std::vector<TEmployeeRec> Read(const QString& path, const TCompanyRec& company,
                               TEmployeeContext context, int room);

} // namespace EmployeeCsv
