#include "core/data/CityTable.h"

#include "core/data/StateTable.h"
#include "core/util/Exceptions.h"

const QString CityTable::kNewErrText =
    QStringLiteral("Unable to create new City record.~You have reached the maximum number of "
                   "cities that can be created.");

// clang-format off
const QString CityTable::kRequirementsMessage = QStringLiteral(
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
    "C. The city name field is required.");
// clang-format on

void CityTable::Validate(const TCityRec& rec) {
    QString field = TaxBrackets::FirstBadField("S_", rec.S_Over, rec.S_ButNotOver, rec.S_TaxAmount,
                                               rec.S_TaxRate);
    if (field.isEmpty())
        field = TaxBrackets::FirstBadField("M_", rec.M_Over, rec.M_ButNotOver, rec.M_TaxAmount,
                                           rec.M_TaxRate);
    if (field.isEmpty() && rec.CityName.Str().trimmed().isEmpty()) field = "CityName";
    if (!field.isEmpty()) throw EFieldException(kRequirementsMessage, field);
}

void CityTable::CalculateTaxAmount(TCityRec& rec) {
    TaxBrackets::CalculateTaxAmount(rec.S_Over, rec.S_ButNotOver, rec.S_TaxAmount, rec.S_TaxRate,
                                    9);
    TaxBrackets::CalculateTaxAmount(rec.M_Over, rec.M_ButNotOver, rec.M_TaxAmount, rec.M_TaxRate,
                                    9);
}

CityTable::TCreditLocks CityTable::CreditLocks(double taxCredit1, double taxCredit2,
                                               double taxCreditPer1, double taxCreditPer2) {
    TCreditLocks locks;
    locks.TaxCredit1 = taxCreditPer1 > 0;
    locks.TaxCredit2 = taxCreditPer2 > 0;
    locks.TaxCreditPer1 = taxCredit1 > 0;
    locks.TaxCreditPer2 = taxCredit2 > 0;
    return locks;
}
