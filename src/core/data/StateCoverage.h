#pragma once

#include <QString>

// What the shipped state tax file holds for each state and territory: its
// 2025 withholding figures, no withholding because the state taxes no wages,
// or nothing yet and why. The publications themselves are cited beside the
// figures in data/tables/states-2025.txt.
namespace StateCoverage {

enum class TKind { Figures, NoWageTax, NotShipped };

struct TEntry {
    TKind Kind;
    // Why a state is not shipped; empty for the others.
    QString Reason;
};

// The entry of a code (any case); an unknown code is not shipped.
TEntry Of(const QString& code);

// One line for the state window.
QString Caption(const QString& code);

} // namespace StateCoverage
