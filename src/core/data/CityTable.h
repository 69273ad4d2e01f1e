#pragma once

#include "core/data/CityRec.h"

#include <QString>

// The rules of the city tax file: the checks and calculation the city window
// runs on a record. The file's creation, its fixed entry "NONE" in record 1
// and the refused delete of it are in core/storage/TaxTableFiles.h.
namespace CityTable {

// The record set's capacity and the text it shows when the file is full.
inline constexpr int kMaxCities = 32;
extern const QString kNewErrText;
extern const QString kRequirementsMessage;

// Raises EFieldException with kRequirementsMessage, naming the first field
// that needs an entry ("M_Over[2]", "CityName").
void Validate(const TCityRec& rec);
// Fills the tax amount of rows 2..10 of both tables from the row above.
void CalculateTaxAmount(TCityRec& rec);

// Which credit fields are read-only: a flat credit and a per-allowance
// credit of the same filing status exclude each other.
struct TCreditLocks {
    bool TaxCredit1 = false;
    bool TaxCredit2 = false;
    bool TaxCreditPer1 = false;
    bool TaxCreditPer2 = false;

    bool operator==(const TCreditLocks&) const = default;
};
TCreditLocks CreditLocks(double taxCredit1, double taxCredit2, double taxCreditPer1,
                         double taxCreditPer2);
inline TCreditLocks CreditLocks(const TCityRec& rec) {
    return CreditLocks(rec.TaxCredit1, rec.TaxCredit2, rec.TaxCreditPer1, rec.TaxCreditPer2);
}

} // namespace CityTable
