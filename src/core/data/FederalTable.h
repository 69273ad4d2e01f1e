#pragma once

#include "core/data/FederalRec.h"

#include <QString>

// The federal table file: exactly one 760-byte record, no header.
namespace FederalTable {

// Reads the file into rec. A missing file is created with one zero record
// (readable by the user only) and rec is zeroed when createMissing is set
// (the maintainer mode, which fills it in); otherwise it raises
// ETaxTableException. A file that cannot be read or is not one record long
// raises EInOutError naming it; rec is then unchanged.
void Load(const QString& path, TFederalRec& rec, bool createMissing);
// Writes rec as the whole file, through a temporary file renamed into place
// so that a failed write leaves the old file; errors raise EInOutError.
void Save(const QString& path, const TFederalRec& rec);
// MaxFICATax and MaxFUTATax from their wage limits and rates, to cents.
void ComputeDerived(TFederalRec& rec);

} // namespace FederalTable
