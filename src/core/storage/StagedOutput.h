#pragma once

#include "core/data/CompanyRec.h"

#include <QByteArray>
#include <QString>

// A file that belongs to a change of a client set, such as the bank file of
// a posting: it takes its name when the change commits and never when the
// change is rolled back, whatever stops the program in between.
//
// The change stages it as its last step, beside the target under the name
// "<target>.staged": a first line with the digest of the company record the
// change leaves, then the bytes. Settling compares that digest with the
// company record as the set holds it now: the same record means the change
// was committed and the bytes replace the target (no bytes remove it);
// another record means it was rolled back and the staged file goes. The
// change's command settles right after its commit and every writable open
// settles after the journal's recovery, so a stop between the two is
// finished there. Every file is readable by the user only (it may hold bank
// numbers) and appears whole or not at all.
namespace StagedOutput {

QString StagedFileOf(const QString& target);

// Raises EInOutError with the system's text; the target is untouched then.
void Stage(const QString& target, const QByteArray& bytes, const TCompanyRec& leftRecord);

// True when the target was replaced or removed; nothing when nothing is staged.
// Raises EInOutError with the system's text.
bool Settle(const QString& target, const TCompanyRec& company);

} // namespace StagedOutput
