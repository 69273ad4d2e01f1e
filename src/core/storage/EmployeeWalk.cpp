#include "core/storage/EmployeeWalk.h"

#include "core/data/EmployeeNames.h"

#include <algorithm>

std::vector<TEmployeeRec> EmployeeSnapshot(const TDataModule& dm, TEmployeeOrder order) {
    std::vector<TEmployeeRec> records;
    records.reserve(std::size_t(std::max(dm.RSEmployee.LastRecord(), 0)));
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { records.push_back(e); });
    if (order == TEmployeeOrder::File) return records;

    QStringList lines;
    lines.reserve(qsizetype(records.size()));
    for (const TEmployeeRec& e : records)
        lines.append(EmployeeListText(e, true));
    std::vector<TEmployeeRec> sorted;
    sorted.reserve(records.size());
    for (std::size_t i : NameOrder(lines))
        sorted.push_back(records[i]);
    return sorted;
}
