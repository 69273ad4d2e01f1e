#include "core/storage/StagedOutput.h"

#include "core/storage/JournalFaults.h"
#include "core/util/Exceptions.h"
#include "core/util/FileDescriptor.h"
#include "core/util/Text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StagedOutput {
namespace {

QByteArray Enc(const QString& path) {
    return QFile::encodeName(path);
}

[[noreturn]] void Raise(const QString& path, int error) {
    throw EInOutError(TildeToLineBreak(
        QStringLiteral("Unable to write %1:~%2").arg(path, qt_error_string(error))));
}

QByteArray DigestOf(const TCompanyRec& company) {
    return QCryptographicHash::hash(
               QByteArrayView(reinterpret_cast<const char*>(&company), sizeof company),
               QCryptographicHash::Sha256)
        .toHex();
}

int WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        JournalFaults::Point();
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return put < 0 ? errno : ENOSPC;
        done += put;
    }
    return 0;
}

void FsyncFolderOf(const QString& path) {
    JournalFaults::Point();
    TFd dir(::open(Enc(QFileInfo(path).absolutePath()).constData(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) Raise(QFileInfo(path).absolutePath(), errno);
}

QString TempOf(const QString& path) {
    return path + QStringLiteral(".tmp");
}

// Puts bytes under path whole: a temporary file beside it, flushed, then
// renamed over it.
void Replace(const QString& path, const QByteArray& bytes) {
    const QByteArray temp = Enc(TempOf(path));
    JournalFaults::Point();
    TFd fd(::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                  S_IRUSR | S_IWUSR));
    if (fd.Get() < 0) Raise(path, errno);
    int err = ::fchmod(fd.Get(), S_IRUSR | S_IWUSR) == 0 ? 0 : errno;
    if (err == 0) err = WriteAll(fd.Get(), bytes);
    if (err == 0) {
        JournalFaults::Point();
        if (::fsync(fd.Get()) != 0) err = errno;
    }
    if (::close(fd.Release()) != 0 && err == 0) err = errno;
    if (err == 0) {
        JournalFaults::Point();
        if (::rename(temp.constData(), Enc(path).constData()) != 0) err = errno;
    }
    if (err != 0) {
        ::unlink(temp.constData());
        Raise(path, err);
    }
    FsyncFolderOf(path);
}

void Remove(const QString& path) {
    JournalFaults::Point();
    if (::unlink(Enc(path).constData()) != 0 && errno != ENOENT) Raise(path, errno);
}

// The staged file's digest and bytes; false when there is none or it is not one.
bool ReadStaged(const QString& staged, QByteArray& digest, QByteArray& bytes) {
    // Far more than a bank file of the largest client; anything bigger was
    // not staged here.
    constexpr qint64 kLargest = 4 << 20;
    QFile file(staged);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargest) return false;
    const QByteArray content = file.readAll();
    const qsizetype eol = content.indexOf('\n');
    if (eol < 0) return false;
    digest = content.left(eol);
    bytes = content.mid(eol + 1);
    return true;
}

} // namespace

QString StagedFileOf(const QString& target) {
    return target + QStringLiteral(".staged");
}

void Stage(const QString& target, const QByteArray& bytes, const TCompanyRec& leftRecord) {
    Replace(StagedFileOf(target), DigestOf(leftRecord) + '\n' + bytes);
}

bool Settle(const QString& target, const TCompanyRec& company) {
    const QString staged = StagedFileOf(target);
    // Temporary files of a write that was cut off.
    for (const QString& temp : {TempOf(staged), TempOf(target)})
        if (QFileInfo(temp).isFile()) Remove(temp);
    QByteArray digest, bytes;
    if (!ReadStaged(staged, digest, bytes)) {
        if (QFileInfo(staged).isFile()) Remove(staged); // not one this program wrote
        return false;
    }
    const bool committed = digest == DigestOf(company);
    if (committed) {
        if (bytes.isEmpty())
            Remove(target);
        else
            Replace(target, bytes);
        FsyncFolderOf(target);
    }
    Remove(staged);
    return committed;
}

} // namespace StagedOutput
