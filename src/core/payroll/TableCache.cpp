#include "core/payroll/TableCache.h"

#include "core/storage/DataModule.h"

namespace {

// Record `num` of the open table file, or a zero record (no tax) for a
// number the file does not hold, as the data module's lookup gives.
template <typename Rec>
const Rec& Cached(std::map<int, std::unique_ptr<Rec>>& cache, const TRecordSet& rs, int num) {
    auto& rec = cache[num];
    if (!rec) {
        rec = std::make_unique<Rec>();
        ZeroRecord(*rec);
        if (rs.Active() && num >= 1 && num <= rs.LastRecord())
            rs.ReadRecordAt(num, rec.get(), sizeof(Rec));
    }
    return *rec;
}

} // namespace

TCalcLookup TTableCache::Lookup() {
    return {
        [this](int stateNum) -> const TStateRec& { return Cached(FStates, FDm.RSState, stateNum); },
        [this](int cityNum) -> const TCityRec& { return Cached(FCities, FDm.RSCity, cityNum); }};
}
