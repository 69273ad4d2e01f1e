#pragma once

#include <QByteArray>
#include <QString>

// The single steps by which the journal and the backup manifest change the
// disk. Each counts itself as a fault-test step (JournalFaults) and raises
// EInOutError naming the path with the system's text.
namespace DiskSteps {

QByteArray Enc(const QString& path);
// Any directory entry, a dangling link included.
bool Exists(const QString& path);

[[noreturn]] void RaiseIo(const QString& what, const QString& path, int error);

void FsyncFolder(const QString& folder);
void FsyncFile(const QString& path);
// rename(2): a link named `to` is replaced, never followed.
void RenameOver(const QString& from, const QString& to);
// A missing file is no failure.
void RemoveFile(const QString& path);
// For leftovers whose loss changes nothing.
void RemoveQuietly(const QString& path);

} // namespace DiskSteps
