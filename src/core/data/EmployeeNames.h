#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TEmployeeRec;

// "LastName Suffix<tab>FirstName MiddleName", cut to 57 characters; with
// useTabs false a space parts the names instead (a combo box line).
QString EmployeeListText(const TEmployeeRec& employee, bool useTabs);

// The positions of the lines in name order: sorted ignoring case, and lines
// equal but for case keep their order, so that every employee keeps a place.
std::vector<std::size_t> NameOrder(const QStringList& lines);
