#pragma once

#include "core/data/EmployeeRules.h"

#include <QString>

class TDataModule;

// The employee rules' view of the open file: the other employees' social
// security numbers (all of them, or all but record `skipRecord`) and the
// city names in file order.
TEmployeeContext EmployeeContextOf(const TDataModule& dm, int skipRecord = 0);

// Appends the employees of a CSV file to the open client after checking
// every row; a bad row raises ECustomException and nothing is written. The
// unused first record of a new file takes the first employee. Returns the
// number of employees added.
int ImportEmployees(TDataModule& dm, const QString& csvPath);

// Every employee of the open client as CSV text, header first.
QString ExportEmployees(const TDataModule& dm);
