#pragma once

#include "core/data/StateRec.h"

#include <QString>

// The rules of the state tax file: the fixed first record, and the checks and
// calculation the state window runs on a record. The file's record set events
// are in core/storage/TaxTableFiles.h.
namespace StateTable {

// The open-ended top row of a bracket table has this "But Not Over".
inline constexpr double kOpenTop = 999999999999.0;

// What record 1 ("AK") is given at every open of the file: Alaska's 2025
// taxable wage base for unemployment insurance (Alaska Department of Labor
// and Workforce Development, 2025 unemployment insurance tax rates), so that
// its employee contributions stop where Alaska's do.
inline constexpr double kFirstUnempMaxWage = 51700.00;
inline constexpr double kFirstDisbMaxWage = 31300.00;

// The requirements text every refused record gets ("~" are line breaks).
extern const QString kRequirementsMessage;

// Raises EFieldException with kRequirementsMessage, naming the first field
// that needs an entry ("S_TaxRate[1]", "UnempMaxWage").
void Validate(const TStateRec& rec);
// Fills the tax amount of rows 2..12 of both tables from the row above.
void CalculateTaxAmount(TStateRec& rec);
// Whether either bracket table holds a tax rate: without one the record
// withholds nothing.
bool HasWithholdingRates(const TStateRec& rec);

} // namespace StateTable

// The bracket table rules the state and city records share.
namespace TaxBrackets {

template <int Rows> using TColumn = TArrayOf<double, 1, Rows>;

// The name of the first field of one table ("S_" or "M_") that breaks the
// row rules, empty when the table passes. Row 1 needs "But Not Over" and
// "Tax Rate" together, and a tax amount only with all three others; every
// later row is all zero or all above zero.
template <int Rows>
QString FirstBadField(const char* prefix, const TColumn<Rows>& over,
                      const TColumn<Rows>& butNotOver, const TColumn<Rows>& taxAmount,
                      const TColumn<Rows>& taxRate) {
    auto name = [prefix](const char* column, int row) {
        return QStringLiteral("%1%2[%3]")
            .arg(QLatin1String(prefix), QLatin1String(column))
            .arg(row);
    };
    if (butNotOver[1] > 0 && taxRate[1] == 0) return name("TaxRate", 1);
    if (taxRate[1] > 0 && butNotOver[1] == 0) return name("ButNotOver", 1);
    if (taxAmount[1] > 0) {
        if (over[1] == 0) return name("Over", 1);
        if (butNotOver[1] == 0) return name("ButNotOver", 1);
        if (taxRate[1] == 0) return name("TaxRate", 1);
    }
    for (int r = 2; r <= Rows; ++r) {
        const double row[4] = {over[r], butNotOver[r], taxAmount[r], taxRate[r]};
        static const char* const columns[4] = {"Over", "ButNotOver", "TaxAmount", "TaxRate"};
        bool allZero = true, allAbove = true;
        for (double v : row) {
            allZero = allZero && v == 0;
            allAbove = allAbove && v > 0;
        }
        if (allZero || allAbove) continue;
        for (int c = 0; c < 4; ++c)
            if (!(row[c] > 0)) return name(columns[c], r);
    }
    return QString();
}

// Tax amount of row r + 1 := the tax on the whole of row r plus row r's own
// amount, for r up to lastRow, unrounded; an open top row gives nothing below.
template <int Rows>
void CalculateTaxAmount(const TColumn<Rows>& over, const TColumn<Rows>& butNotOver,
                        TColumn<Rows>& taxAmount, const TColumn<Rows>& taxRate, int lastRow) {
    for (int r = 1; r <= lastRow; ++r)
        if (butNotOver[r] != StateTable::kOpenTop)
            taxAmount[r + 1] = (butNotOver[r] - over[r]) * taxRate[r] / 100 + taxAmount[r];
}

} // namespace TaxBrackets
