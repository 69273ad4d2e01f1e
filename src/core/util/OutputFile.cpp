#include "core/util/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool StatOf(const QString& path, struct stat& st) {
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

[[noreturn]] void RaiseWrite(const QString& target, const QString& reason) {
    throw EPrintException(
        QStringLiteral("Unable to write %1: %2").arg(QDir::toNativeSeparators(target), reason));
}

// 0 or the errno of the failed write; fd is closed.
int WriteAll(int fd, const QByteArray& bytes, bool sync) {
    qsizetype done = 0;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            err = put < 0 ? errno : EIO;
            break;
        }
        done += put;
    }
    if (err == 0 && sync && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    return err;
}

// Devices and pipes keep their node: the bytes go into it.
void WriteInPlace(const QString& target, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) RaiseWrite(target, qt_error_string(errno));
    if (const int err = WriteAll(fd, bytes, false)) RaiseWrite(target, qt_error_string(err));
}

// A complete new file beside target, renamed over it: a link of that name
// is replaced, never the file it points to. The file keeps the permissions
// of the one it replaces; a new one gets the usual (the umask's).
void ReplaceWhole(const QString& target, const QByteArray& bytes) {
    const QFileInfo info(target);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = QFile::encodeName(QDir(info.absolutePath())
                                     .filePath(QStringLiteral(".salvora-out-%1")
                                                   .arg(QRandomGenerator::global()->generate(), 8,
                                                        16, QLatin1Char('0'))));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) RaiseWrite(target, qt_error_string(errno));
    // Reports, statements and forms carry social security and bank account
    // numbers: readable by the user only, like the client files, also where
    // an earlier file let others read.
    int err = ::fchmod(fd, 0600) != 0 ? errno : 0;
    if (err != 0)
        ::close(fd);
    else
        err = WriteAll(fd, bytes, true);
    if (err == 0 && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        RaiseWrite(target, qt_error_string(err));
    }
}

} // namespace

QString InputNamedBy(const QString& target, const QStringList& inputs) {
    struct stat out;
    const bool exists = StatOf(target, out);
    const QString absolute = QFileInfo(target).absoluteFilePath();
    for (const QString& input : inputs) {
        struct stat in;
        if (exists ? StatOf(input, in) && SameFile(out, in)
                   : QFileInfo(input).absoluteFilePath() == absolute)
            return input;
    }
    return {};
}

void CheckOutputFile(const QString& target, const QStringList& inputs) {
    const QString input = InputNamedBy(target, inputs);
    if (!input.isEmpty())
        throw EOutputFileException(
            QStringLiteral("%1 is the file %2, which the program reads; it has not been "
                           "overwritten.~Choose another name or folder for the output.")
                .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(input)));
}

void WriteOutputFile(const QString& target, const QByteArray& bytes, const QStringList& inputs) {
    CheckOutputFile(target, inputs);
    struct stat st;
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)) {
        WriteInPlace(target, bytes);
        return;
    }
    ReplaceWhole(target, bytes);
}
