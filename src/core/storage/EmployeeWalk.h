#pragma once

#include "core/data/EmployeeRec.h"
#include "core/storage/DataModule.h"
#include "core/storage/RecordPositionGuard.h"
#include "core/storage/RecordSet.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The one way to visit every record of a set, employees above all.
//
// A visitor takes the record and, if it wants it, the record number
// (1-based, file order): visit(rec) or visit(rec, record). It returns
// nothing, or a bool: false ends the walk early.
//
// Two kinds of walk:
//  - through the set (non-const TDataModule): each record becomes current in
//    the set and in dm.EmployeeRec, so the visitor may change it and post it;
//    afterwards the record current before is current again, read anew from
//    the file, however the walk ended;
//  - reading only (const TDataModule): each record is read into a copy; the
//    set's position and dm.EmployeeRec, with any edits a window has not
//    posted yet, are never touched.

namespace RecordWalk {

template <typename Visit, typename Rec> bool Call(Visit& visit, Rec& rec, int record) {
    if constexpr (std::is_invocable_v<Visit&, Rec&, int>) {
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, Rec&, int>, bool>)
            return visit(rec, record);
        else
            visit(rec, record);
    } else {
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, Rec&>, bool>)
            return visit(rec);
        else
            visit(rec);
    }
    return true;
}

} // namespace RecordWalk

// Makes every record of rs current in turn; visit(record) as above.
template <typename Visit> void ForEachRecord(TRecordSet& rs, Visit visit) {
    if (!rs.Active()) return;
    TRecordPositionGuard guard(rs);
    for (int r = rs.FirstRecord(); r <= rs.LastRecord(); ++r) {
        rs.SetCurrentRecord(r);
        rs.GetRec();
        bool go = true;
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, int>, bool>)
            go = visit(r);
        else
            visit(r);
        if (!go) break;
    }
    guard.Restore();
}

// Reads every record of rs, as type Rec, into a copy for the visitor.
template <typename Rec, typename Visit> void ReadEachRecord(const TRecordSet& rs, Visit visit) {
    if (!rs.Active()) return;
    const auto rec = std::make_unique<Rec>();
    for (int r = rs.FirstRecord(); r <= rs.LastRecord(); ++r) {
        rs.ReadRecordAt(r, rec.get(), sizeof(Rec));
        if (!RecordWalk::Call(visit, std::as_const(*rec), r)) break;
    }
}

template <typename Visit> void ForEachEmployee(TDataModule& dm, Visit visit) {
    ForEachRecord(dm.RSEmployee,
                  [&](int record) { return RecordWalk::Call(visit, dm.EmployeeRec, record); });
}

template <typename Visit> void ForEachEmployee(const TDataModule& dm, Visit visit) {
    ReadEachRecord<TEmployeeRec>(dm.RSEmployee, visit);
}

enum class TEmployeeOrder {
    File,
    Name, // the order of the employee list window
};

// Every employee as the file holds it, for reports and forms.
std::vector<TEmployeeRec> EmployeeSnapshot(const TDataModule& dm,
                                           TEmployeeOrder order = TEmployeeOrder::File);
