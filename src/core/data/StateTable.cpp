#include "core/data/StateTable.h"

#include "core/util/Exceptions.h"

#include <algorithm>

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
