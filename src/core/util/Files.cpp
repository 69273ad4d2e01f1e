#include "core/util/Files.h"

#include "core/util/Exceptions.h"
#include "core/util/FileDescriptor.h"
#include "core/util/MsgBox.h"
#include "core/util/Prompt.h"
#include "core/util/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CopyFailed = false;

namespace {

constexpr char kTempPrefix[] = ".salvora-copy-";

// The running copy's claim on its temporary file: a lock that dies with the
// descriptor, so that a copy cut off leaves a file anybody may remove.
bool LockTemp(int fd) {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

int CopyContents(int in, int out) {
    char buf[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buf + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            done += put;
        }
    }
}

// Moves the finished temporary file to target. A hard link refuses an existing
// target atomically; file systems without links fall back to a check first.
int PlaceCopy(const QByteArray& temp, const QByteArray& target, bool failIfExists) {
    if (!failIfExists) return ::rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
    if (::link(temp.constData(), target.constData()) == 0) {
        ::unlink(temp.constData());
        return 0;
    }
    const int err = errno;
    if (err == EEXIST) return err;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0) return EEXIST;
    return ::rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
}

// 0 or the errno of the step that failed.
int CopyFileContents(const QString& source, const QString& target, bool failIfExists) {
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(target);
    TFd in(::open(src.constData(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) return errno;
    struct stat st;
    if (::fstat(in.Get(), &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    struct stat existing;
    if (failIfExists && ::lstat(dst.constData(), &existing) == 0) return EEXIST;

    const QByteArray targetDir = QFile::encodeName(QFileInfo(target).absolutePath());
    QByteArray temp = targetDir + '/' + kTempPrefix + "XXXXXX";
    TFd out(::mkostemp(temp.data(), O_CLOEXEC)); // mode 0600
    if (out.Get() < 0) return errno;
    int err = LockTemp(out.Get()) ? 0 : errno;
    if (err == 0) err = CopyContents(in.Get(), out.Get());
    if (err == 0) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.Get(), times);
        if (::fsync(out.Get()) != 0) err = errno;
    }
    // Placed while still locked, so that no cleanup takes it meanwhile.
    if (err == 0) err = PlaceCopy(temp, dst, failIfExists);
    if (::close(out.Release()) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        return err;
    }
    TFd dir(::open(targetDir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return 0;
}

} // namespace

void CopyFileOrRaise(const QString& source, const QString& target, bool failIfExists) {
    CopyFailed = false;
    const int err = CopyFileContents(source, target, failIfExists);
    if (err == 0) return;
    CopyFailed = true;
    // Name the copy: the system's text alone does not say which file it meant.
    throw ECopyFileException(TildeToLineBreak(
        QStringLiteral("The following error occurred during the copy file process:~%1 to %2: %3")
            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target),
                 qt_error_string(err))));
}

bool SameFile(const QString& a, const QString& b) {
    return !IsBlank(b) && QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(),
                                                                  Qt::CaseInsensitive) == 0;
}

void RemoveAbandonedCopies(const QString& folder) {
    const QStringList names = QDir(folder).entryList({QString::fromLatin1(kTempPrefix) + u'*'},
                                                     QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        TFd fd(::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        if (fd.Get() >= 0 && LockTemp(fd.Get())) ::unlink(path.constData());
    }
}

int CountFiles(const QString& mask) {
    const QString path = QDir::fromNativeSeparators(mask);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    QString pattern = path.mid(slash + 1);
    if (pattern.isEmpty()) return 0;
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");

    QString regex;
    for (QChar c : pattern) {
        if (c == u'*')
            regex += QLatin1String(".*");
        else if (c == u'?')
            regex += QLatin1Char('.');
        else
            regex += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression matcher(QRegularExpression::anchoredPattern(regex),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::DotMatchesEverythingOption);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    int count = 0;
    for (const QString& name : names)
        if (matcher.match(name).hasMatch()) ++count;
    return count;
}

bool SelectFolder(const QString& caption, QString& folder) {
    return Prompt().SelectFolder(caption, folder);
}

QString SuggestedFileName(const QStringList& parts, const QString& extension) {
    QStringList kept;
    for (QString part : parts) {
        part.remove(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])")));
        part = part.simplified();
        if (!part.isEmpty()) kept << part;
    }
    return kept.join(QStringLiteral(" - ")) + u'.' + extension;
}
