#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QByteArray>
#include <QString>

class TDataModule;

// The net pay list that posting leaves for the bank when the company pays by
// direct deposit: one line per employee paid that way, beside the client's
// employee file under its base name with ".txt". It belongs to the posting
// (storage/StagedOutput.h): written with its commit, never without it.
namespace DirectDeposit {

QString FileNameOf(const QString& employeeFile);

// True when the employee gets a line: direct deposit and a positive net pay.
bool IsPaid(const TEmployeeRec& employee);

// One line, CR LF included: eight fields, each followed by a comma, the texts
// in the records' own bytes (Windows-1252), unquoted.
QByteArray LineOf(const TCompanyRec& company, const TEmployeeRec& employee);

// The file's bytes for the employees of the open set, in file order: empty
// when no employee gets a line. lines gets their number.
QByteArray FileText(const TDataModule& dm, int& lines);

} // namespace DirectDeposit
