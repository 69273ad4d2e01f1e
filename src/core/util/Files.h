#pragma once

#include <QString>
#include <QStringList>

// Set when the last CopyFileOrRaise failed; cleared when a copy starts.
extern bool CopyFailed;

// Copies source to target; with failIfExists an existing target is refused.
// The copy is written beside the target and renamed into place, so a failed
// copy never leaves a truncated target; it is readable by the user only and
// keeps the source's modification time. Raises ECopyFileException with the
// system's text for the error.
void CopyFileOrRaise(const QString& source, const QString& target, bool failIfExists);

// Both name the same file, told by their absolute paths ignoring case (the
// names a user types); a blank b names no file.
bool SameFile(const QString& a, const QString& b);

// The name a save dialog proposes for an output: the non-blank parts joined
// by " - ", without the characters a file name cannot hold, then extension
// ("Acme Tools - Payroll Register - 2025-03-31.pdf").
QString SuggestedFileName(const QStringList& parts, const QString& extension);
// Removes the temporary files that copies into folder left when they were cut
// off (a crash, a kill); a copy still running keeps its own.
void RemoveAbandonedCopies(const QString& folder);

// Directory entries of any kind (hidden, folders and links included) that
// match a mask "folder/pattern" with the wildcards * and ?, compared ignoring
// case; "*.*" matches every name. A mask without a folder is relative.
int CountFiles(const QString& mask);

// The folder picker; false when cancelled, folder then unchanged.
bool SelectFolder(const QString& caption, QString& folder);
