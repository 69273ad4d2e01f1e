#include "core/shell/EmployeeList.h"

#include "core/storage/EmployeeWalk.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

#include <utility>

std::vector<TEmployeeListEntry> EmployeeNameList;
int EmployeeListCount = 0;
bool ListUsesTabs = true;
bool ListChosen = false;

void BuildEmployeeList(TDataModule& dm) {
    const int count = dm.RSEmployee.RecordCount();
    // An index of another length is stale whatever the flag says.
    if (!dm.EmployeeListDirty && int(EmployeeNameList.size()) == count) return;

    // A reading walk: edits a window has not posted yet stay where they are.
    QStringList lines;
    lines.reserve(count);
    ForEachEmployee(std::as_const(dm), [&](const TEmployeeRec& e) {
        lines.append(EmployeeListText(e, ListUsesTabs));
    });
    // Each line keeps its own record, so that every employee stays reachable
    // and is printed once.
    std::vector<TEmployeeListEntry> entries;
    entries.reserve(std::size_t(lines.size()));
    for (std::size_t i : NameOrder(lines))
        entries.push_back({lines[qsizetype(i)], int(i)});
    EmployeeNameList = std::move(entries);
    EmployeeListCount = count;
    dm.EmployeeListDirty = false;
}

QStringList EmployeeListLines() {
    QStringList lines;
    lines.reserve(qsizetype(EmployeeNameList.size()));
    for (const TEmployeeListEntry& entry : EmployeeNameList)
        lines.append(entry.ListText);
    return lines;
}

bool ChooseEmployee(TDataModule& dm, const std::function<int(const QStringList& lines)>& pick) {
    ListChosen = false;
    EmployeeListCount = dm.RSEmployee.RecordCount();
    if (EmployeeListCount <= 1) {
        MsgBox(QStringLiteral("The list window is not available when~there is only 1 record in "
                              "the database"),
               ApplicationTitle(), mb::OK | mb::IconInformation);
        return false;
    }
    BuildEmployeeList(dm);
    const int chosen = pick(EmployeeListLines());
    if (chosen < 0 || chosen >= int(EmployeeNameList.size())) return false;
    ListChosen = true;
    dm.RSEmployee.SetCurrentRecord(EmployeeNameList[std::size_t(chosen)].RecIndex + 1);
    dm.RSEmployee.GetRec();
    return true;
}
