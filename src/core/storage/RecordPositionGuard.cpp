#include "core/storage/RecordPositionGuard.h"

#include "core/storage/RecordSet.h"

TRecordPositionGuard::TRecordPositionGuard(TRecordSet& rs) : FRs(rs), FRecord(rs.CurrentRecord()) {}

TRecordPositionGuard::~TRecordPositionGuard() {
    if (FRestored) return;
    try {
        Restore();
    } catch (...) {
        // The visit's own failure, already on its way, says more.
    }
}

void TRecordPositionGuard::Restore() {
    FRestored = true;
    if (!FRs.Active()) return;
    FRs.SetCurrentRecord(FRecord);
    FRs.GetRec();
}
