#pragma once

#include "core/data/CityRec.h"
#include "core/data/StateRec.h"

class TRecordSet;

// The record set events of the state and city tax files: creating a missing
// file, keeping its record 1 fixed at every open, refusing to delete it. What
// the records may hold is in core/data/StateTable.h and CityTable.h. Each works
// through `current`, which the record set's events copy to and from its buffer.

namespace StateTable {

// For OnCreateFile: fills the new file with one record per state code in
// table order, each holding only its code and number.
void CreateFile(TRecordSet& rs, TStateRec& current);
// For OnAfterOpen: rewrites record 1 as "AK" with the fixed wage limits,
// its other values unchanged; leaves `current` holding record 1.
void FixFirstRecord(TRecordSet& rs, TStateRec& current);

} // namespace StateTable

namespace CityTable {

// For OnCreateFile: record 1 becomes "NONE".
void CreateFile(TRecordSet& rs, TCityRec& current);
// For OnAfterOpen: rewrites record 1's name as "NONE", its other values
// unchanged; leaves `current` holding record 1.
void FixFirstRecord(TRecordSet& rs, TCityRec& current);
// For OnBeforeDelete: record 1 is refused with ERecordSetException.
void CheckDelete(const TRecordSet& rs);

} // namespace CityTable
