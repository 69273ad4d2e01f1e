#include "core/storage/TaxTableFiles.h"

#include "core/data/CityTable.h"
#include "core/data/StateTable.h"
#include "core/storage/RecordSet.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"

#include <cstring>

void StateTable::CreateFile(TRecordSet& rs, TStateRec& current) {
    TStateRec::InitNew(current);
    current.StateCode = StateCode(1);
    current.StateNum = 1;
    rs.SetCurrentRecord(1);
    rs.PostRec();
    for (int num = 2; num <= kStateCount; ++num) {
        try {
            rs.NewRec();
        } catch (const ERecordSetException& e) {
            // The record set's own text would not say which table failed.
            throw ERecordSetException(QStringLiteral("Unable to create state record %1 of %2:~%3")
                                          .arg(num)
                                          .arg(rs.FileName(), e.Message()));
        }
        current.StateCode = StateCode(num);
        current.StateNum = num;
        rs.PostRec();
    }
}

void StateTable::FixFirstRecord(TRecordSet& rs, TStateRec& current) {
    rs.FirstRec();
    const TStateRec read = current;
    current.StateCode = StateCode(1);
    current.UnempMaxWage = kFirstUnempMaxWage;
    current.DisbMaxWage = kFirstDisbMaxWage;
    // The table is shared: an open that finds record 1 right writes nothing.
    if (rs.CanWrite() && std::memcmp(&read, &current, sizeof read) != 0) rs.PostRec();
}

namespace {

const QString kNone = QStringLiteral("NONE");

} // namespace

void CityTable::CreateFile(TRecordSet& rs, TCityRec& current) {
    TCityRec::InitNew(current);
    current.CityName = kNone;
    rs.SetCurrentRecord(1);
    rs.PostRec();
}

void CityTable::FixFirstRecord(TRecordSet& rs, TCityRec& current) {
    rs.FirstRec();
    const TCityRec read = current;
    current.CityName = kNone;
    // The table is shared: an open that finds record 1 right writes nothing.
    if (rs.CanWrite() && std::memcmp(&read, &current, sizeof read) != 0) rs.PostRec();
}

void CityTable::CheckDelete(const TRecordSet& rs) {
    if (rs.CurrentRecord() == 1)
        throw ERecordSetException(QStringLiteral("This City record cannot be deleted."));
}
