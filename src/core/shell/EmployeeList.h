#pragma once

#include "core/data/EmployeeNames.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TDataModule;
struct TEmployeeRec;

// The employee name index: one line per employee, sorted by name ignoring
// case. The list window shows it and the reports that print employees in
// name order walk it.
struct TEmployeeListEntry {
    QString ListText; // at most 57 characters
    int RecIndex = 0; // 0-based position of the record in the file
};

extern std::vector<TEmployeeListEntry> EmployeeNameList;
extern int EmployeeListCount;
// Last name and first names apart by a tab (the list window's two columns)
// or by a space (a combo box line).
extern bool ListUsesTabs;
// The last list window ended with a choice.
extern bool ListChosen;

// Rebuilds the index when dm.EmployeeListDirty is set; otherwise keeps it.
// The file's current record, in memory as on disk, is left alone.
void BuildEmployeeList(TDataModule& dm);

// The lines of the index, in order.
QStringList EmployeeListLines();

// Lets pick choose from the index (it returns a line or -1) and makes the
// chosen employee current. With one employee or none it only says that the
// list is not available. True when an employee was chosen.
bool ChooseEmployee(TDataModule& dm, const std::function<int(const QStringList& lines)>& pick);
