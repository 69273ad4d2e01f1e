#include "core/data/StateTable.h"

#include "core/storage/RecordSet.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"

#include <algorithm>
#include <cstring>

// clang-format off
const QString StateTable::kRequirementsMessage = QStringLiteral(
    "You are not required to complete the tax tables. However, if you are going to~"
    "complete the tax tables, then there are some requirements that must be adhered~"
    "to and they are as follows:~"
    "~"
    "A. This ONLY applies to the FIRST ROW. If you make an entry in the \"But Not~"
    "Over\" field, then an entry is required in the \"Tax Rate\" field. Likewise, if you~"
    "make an entry in the \"Tax Rate\" field, then an entry will be required in the~"
    "\"But Not Over\" field.~"
    "~"
    "B. This ONLY applies to the SECOND ROW and BEYOND. If you make an~"
    "entry the \"Wages Over\", \"But Not Over\", \"Tax Amount\" or \"Tax Rate\" fields,~"
    "then an entry will be required in all four fields.~"
    "~"
    "C. If you make an entry in the Tax Rate imposed on the State Unemployment~"
    "or Disability Wages fields, then you must also make an entry in Maximum~"
    "Wages subject to the State Unemployment or Disability Tax fields.");
// clang-format on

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

void StateTable::Validate(const TStateRec& rec) {
    QString field = TaxBrackets::FirstBadField("S_", rec.S_Over, rec.S_ButNotOver, rec.S_TaxAmount,
                                               rec.S_TaxRate);
    if (field.isEmpty())
        field = TaxBrackets::FirstBadField("M_", rec.M_Over, rec.M_ButNotOver, rec.M_TaxAmount,
                                           rec.M_TaxRate);
    if (field.isEmpty() && rec.UnempTaxRate > 0 && rec.UnempMaxWage == 0) field = "UnempMaxWage";
    if (field.isEmpty() && rec.DisbTaxRate > 0 && rec.DisbMaxWage == 0) field = "DisbMaxWage";
    if (!field.isEmpty()) throw EFieldException(kRequirementsMessage, field);
}

bool StateTable::HasWithholdingRates(const TStateRec& rec) {
    const auto positive = [](double rate) { return rate > 0; };
    return std::any_of(rec.S_TaxRate.begin(), rec.S_TaxRate.end(), positive) ||
           std::any_of(rec.M_TaxRate.begin(), rec.M_TaxRate.end(), positive);
}

void StateTable::CalculateTaxAmount(TStateRec& rec) {
    TaxBrackets::CalculateTaxAmount(rec.S_Over, rec.S_ButNotOver, rec.S_TaxAmount, rec.S_TaxRate,
                                    11);
    TaxBrackets::CalculateTaxAmount(rec.M_Over, rec.M_ButNotOver, rec.M_TaxAmount, rec.M_TaxRate,
                                    11);
}
