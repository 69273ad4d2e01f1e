#include "core/storage/DiskSteps.h"

#include "core/storage/JournalFaults.h"
#include "core/util/Exceptions.h"
#include "core/util/FileDescriptor.h"
#include "core/util/Text.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskSteps {

QByteArray Enc(const QString& path) {
    return QFile::encodeName(path);
}

bool Exists(const QString& path) {
    struct stat st;
    return ::lstat(Enc(path).constData(), &st) == 0;
}

void RaiseIo(const QString& what, const QString& path, int error) {
    throw EInOutError(
        TildeToLineBreak(QStringLiteral("%1 %2:~%3").arg(what, path, qt_error_string(error))));
}

void FsyncFolder(const QString& folder) {
    JournalFaults::Point();
    TFd fd(::open(Enc(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        RaiseIo(QStringLiteral("Unable to flush the folder"), folder, errno);
}

void FsyncFile(const QString& path) {
    JournalFaults::Point();
    TFd fd(::open(Enc(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        RaiseIo(QStringLiteral("Unable to flush"), path, errno);
}

void RenameOver(const QString& from, const QString& to) {
    JournalFaults::Point();
    if (::rename(Enc(from).constData(), Enc(to).constData()) != 0)
        RaiseIo(QStringLiteral("Unable to replace"), to, errno);
}

void RemoveFile(const QString& path) {
    JournalFaults::Point();
    if (::unlink(Enc(path).constData()) != 0 && errno != ENOENT)
        RaiseIo(QStringLiteral("Unable to delete"), path, errno);
}

void RemoveQuietly(const QString& path) {
    try {
        RemoveFile(path);
    } catch (...) {
    }
}

} // namespace DiskSteps
