#include "core/shell/EmployeeList.h"

#include "core/storage/DataModule.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

#include <QCollator>
#include <algorithm>

std::vector<TEmployeeListEntry> EmployeeNameList;
int EmployeeListCount = 0;
bool ListUsesTabs = true;
bool ListChosen = false;

namespace {
constexpr int kListTextLength = 57;
constexpr int kLastNameLength = 25;
} // namespace

QString EmployeeListText(const TEmployeeRec& employee, bool useTabs) {
    const QString last =
        TrimText((employee.LastName.Str() + u' ' + employee.Suffix.Str()).left(kLastNameLength));
    const QString line = last + (useTabs ? u'\t' : u' ') + TrimText(employee.FirstName.Str()) +
                         u' ' + TrimText(employee.MiddleName.Str());
    return line.left(kListTextLength);
}

void BuildEmployeeList(TDataModule& dm) {
    TRecordSet& rs = dm.RSEmployee;
    const int count = rs.RecordCount();
    // An index of another length is stale whatever the flag says.
    if (!dm.EmployeeListDirty && int(EmployeeNameList.size()) == count) return;
    const int current = rs.CurrentRecord();
    // A window may hold edits it has not posted yet; the walk must not lose them.
    const TEmployeeRec edited = dm.EmployeeRec;

    std::vector<TEmployeeListEntry> entries;
    entries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        rs.SetCurrentRecord(i + 1);
        rs.GetRec();
        entries.push_back({EmployeeListText(dm.EmployeeRec, ListUsesTabs), i});
    }
    if (current >= 1 && current <= count) {
        rs.SetCurrentRecord(current);
        rs.GetRec();
    }
    dm.EmployeeRec = edited;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Lines equal but for case keep file order, and each keeps its own
    // record, so that every employee stays reachable and is printed once.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const TEmployeeListEntry& a, const TEmployeeListEntry& b) {
                         return collator.compare(a.ListText, b.ListText) < 0;
                     });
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
