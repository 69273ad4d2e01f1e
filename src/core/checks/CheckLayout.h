#pragma once

#include "core/data/CompanyRec.h"

// Where the texts of a check go, in inches from the top left corner of the
// page (x from the left edge, y down from the top), for both kinds of stock:
// pre-printed checks use the positions of the check layout setup, blank
// stock fixed positions in the top, middle or bottom third of the page.
struct TCheckPoint {
    double X = 0, Y = 0;
    // A position with a zero (or negative) coordinate prints nothing.
    bool IsSet() const { return X > 0 && Y > 0; }
};

struct TCheckPositions {
    TCheckPoint Payee, NameLine, Address, Date, Amount, AmountText, Stub;
    bool PrintStub = false;
};

namespace CheckLayout {

constexpr double ThirdHeight = 3.5;

// 0, 3.5 or 7 inches for the top, middle and bottom check; a damaged
// position byte is read as the top.
double PageOffset(int checkPosition);
// The report project page with the artwork of a blank check there.
QString ArtworkPage(int checkPosition);

// The positions the company's layout setup stores.
TCheckPositions StoredPositions(const TCompanyRec& company);
// Puts positions into the company's layout fields (the setup's Process).
void StorePositions(TCompanyRec& company, const TCheckPositions& positions);
// The fixed positions of a whole check on blank stock. The stub of a bottom
// check goes in the middle of the page, that of the others below the check.
TCheckPositions BlankStockPositions(int checkPosition, bool printStub);
// The positions a run prints with: blank stock's while the check generator
// is active, the stored layout otherwise.
TCheckPositions PositionsFor(const TCompanyRec& company);

// The stored layout has every required position: payee, date, amount and
// written amount, and the stub when the stub is printed.
bool IsLayoutComplete(const TCompanyRec& company);
// Checks can be printed: a complete layout, or the check generator active.
bool CanPrintChecks(const TCompanyRec& company);

} // namespace CheckLayout
