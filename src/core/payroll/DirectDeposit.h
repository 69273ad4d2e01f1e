#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QByteArray>
#include <QString>

class TDataModule;

// The net pay list that posting leaves for the bank when the company pays by
// direct deposit: one line per employee paid that way, beside the client's
// employee file under its base name with ".txt".
namespace DirectDeposit {

QString FileNameOf(const QString& employeeFile);

// True when the employee gets a line: direct deposit and a positive net pay.
bool IsPaid(const TEmployeeRec& employee);

// One line, CR LF included: eight fields, each followed by a comma, the texts
// in the records' own bytes (Windows-1252), unquoted.
QByteArray LineOf(const TCompanyRec& company, const TEmployeeRec& employee);

// Replaces the file of the open set with the lines of its employees in file
// order, or removes it when no employee gets a line. The file is readable by
// the user only (it holds bank numbers) and appears whole or not at all.
// Returns the number of lines; raises EInOutError with the system's text.
int WriteFile(const TDataModule& dm);

} // namespace DirectDeposit
