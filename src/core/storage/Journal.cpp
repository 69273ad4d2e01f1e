#include "core/storage/Journal.h"

#include "core/storage/DataModule.h"
#include "core/storage/JournalFaults.h"
#include "core/storage/ShareLock.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr char kMarkerHead[] = "Salvora journal ";
const char* const kUndo = "undo";
const char* const kRedo = "redo";

QByteArray Enc(const QString& path) {
    return QFile::encodeName(path);
}

bool Exists(const QString& path) {
    struct stat st;
    return ::lstat(Enc(path).constData(), &st) == 0;
}

class TFd {
public:
    explicit TFd(int fd = -1) : FFd(fd) {}
    ~TFd() {
        if (FFd >= 0) ::close(FFd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

[[noreturn]] void RaiseCopy(int error) {
    throw ECopyFileException(TildeToLineBreak(
        QStringLiteral("The following error occurred during the copy file process:~") +
        qt_error_string(error)));
}

[[noreturn]] void RaiseIo(const QString& what, const QString& path, int error) {
    throw EInOutError(
        TildeToLineBreak(QStringLiteral("%1 %2:~%3").arg(what, path, qt_error_string(error))));
}

bool TryLock(int fd) {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void FsyncDir(const QString& file) {
    JournalFaults::Point();
    const QString dir = QFileInfo(file).absolutePath();
    TFd fd(::open(Enc(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        RaiseIo(QStringLiteral("Unable to flush the folder"), dir, errno);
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

// Leftovers whose loss changes nothing.
void RemoveQuietly(const QString& path) {
    try {
        RemoveFile(path);
    } catch (...) {
    }
}

// 0 or the errno of the failed step. The image is readable by the user only:
// it holds the same social security and bank numbers as its file.
int CopyImage(int in, const QString& target) {
    struct stat st;
    if (::fstat(in, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (::lseek(in, 0, SEEK_SET) < 0) return errno;
    TFd out(::open(Enc(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                   S_IRUSR | S_IWUSR));
    if (out.Get() < 0) return errno;
    if (::fchmod(out.Get(), S_IRUSR | S_IWUSR) != 0) return errno;
    std::vector<char> buf(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(in, buf.data(), buf.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        for (ssize_t done = 0; done < got;) {
            JournalFaults::Point();
            const ssize_t put = ::write(out.Get(), buf.data() + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return put < 0 ? errno : ENOSPC;
            done += put;
        }
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out.Get(), times);
    JournalFaults::Point();
    if (::fsync(out.Get()) != 0) return errno;
    if (::close(out.Release()) != 0) return errno;
    return 0;
}

QString ImageOf(const QString& file, const char* mode) {
    return file + (mode == kUndo ? QStringLiteral(".undo") : QStringLiteral(".new"));
}

// The direction a marker names; nullptr for a marker that is not one.
const char* ReadMarker(int fd) {
    char text[64] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return nullptr;
    const QByteArray content(text, int(got));
    if (content == QByteArray(kMarkerHead) + kUndo + '\n') return kUndo;
    if (content == QByteArray(kMarkerHead) + kRedo + '\n') return kRedo;
    return nullptr;
}

} // namespace

TJournal::TJournal(const QString& employeeFile) {
    const QString absolute = QFileInfo(employeeFile).absoluteFilePath();
    FFiles[0] = absolute;
    FFiles[1] = TDataModule::CompanyFileOf(absolute);
    FMarker = MarkerFileOf(absolute);
    FTemp = FMarker + QStringLiteral(".tmp");
}

TJournal::~TJournal() {
    Release();
}

QString TJournal::MarkerFileOf(const QString& employeeFile) {
    const QFileInfo info(QFileInfo(employeeFile).absoluteFilePath());
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".J25");
}

bool TJournal::Pending(const QString& employeeFile) {
    return Exists(MarkerFileOf(employeeFile));
}

void TJournal::Release() {
    if (FLockFd >= 0) ::close(FLockFd);
    FLockFd = -1;
}

// Takes the set's journal lock and settles whatever an earlier, dead journal
// left behind. Raises ERecordSetException while another journal is running.
void TJournal::Acquire() {
    const QString busy =
        QStringLiteral("%1 is being changed by another program.~Try again when it has finished.")
            .arg(FFiles[0]);
    const QByteArray temp = Enc(FTemp);
    bool created = true;
    FLockFd = ::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     S_IRUSR | S_IWUSR);
    if (FLockFd < 0 && errno == EEXIST) {
        created = false;
        FLockFd = ::open(temp.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    }
    if (FLockFd < 0) RaiseCopy(errno);
    // Gives up the lock, and the temporary marker when nobody else can know it.
    const auto giveUp = [&] {
        if (created) ::unlink(temp.constData());
        Release();
    };
    if (!TryLock(FLockFd)) {
        Release();
        throw ERecordSetException(TildeToLineBreak(busy));
    }
    TFd old(::open(Enc(FMarker).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (old.Get() >= 0) {
        if (!TryLock(old.Get())) {
            giveUp();
            throw ERecordSetException(TildeToLineBreak(busy));
        }
        const char* mode = ReadMarker(old.Get());
        if (!mode) {
            giveUp();
            throw EInOutError(TildeToLineBreak(
                QStringLiteral("The journal file %1 is damaged.~The last posting, closing, "
                               "restore or save of this client was interrupted and cannot be "
                               "completed; restore the client from a backup.")
                    .arg(FMarker)));
        }
        try {
            for (const QString& file : FFiles)
                if (Exists(ImageOf(file, mode))) RenameOver(ImageOf(file, mode), file);
            FsyncDir(FMarker);
            RemoveFile(FMarker);
            FsyncDir(FMarker);
        } catch (...) {
            giveUp();
            throw;
        }
    }
    for (const QString& file : FFiles) {
        RemoveQuietly(ImageOf(file, kUndo));
        RemoveQuietly(ImageOf(file, kRedo));
    }
}

void TJournal::WriteMarker(const char* mode) {
    const QByteArray text = QByteArray(kMarkerHead) + mode + '\n';
    JournalFaults::Point();
    errno = 0;
    if (::ftruncate(FLockFd, 0) != 0 ||
        ::pwrite(FLockFd, text.constData(), size_t(text.size()), 0) != ssize_t(text.size()))
        RaiseCopy(errno ? errno : ENOSPC);
    JournalFaults::Point();
    if (::fsync(FLockFd) != 0) RaiseCopy(errno);
    // The images must be on disk under their names before the marker is.
    FsyncDir(FMarker);
    RenameOver(FTemp, FMarker);
    FsyncDir(FMarker);
}

void TJournal::Begin() {
    if (FState != TState::Idle) throw std::logic_error("journal already used");
    Acquire();
    try {
        for (const QString& file : FFiles) {
            TFd in(::open(Enc(file).constData(), O_RDONLY | O_CLOEXEC));
            const int err = in.Get() < 0 ? errno : CopyImage(in.Get(), ImageOf(file, kUndo));
            if (err != 0) RaiseCopy(err);
        }
        WriteMarker(kUndo);
    } catch (...) {
        // Nothing was changed yet: a marker already down would only undo
        // whatever is saved after this failure.
        RemoveQuietly(FMarker);
        for (const QString& file : FFiles)
            RemoveQuietly(ImageOf(file, kUndo));
        RemoveQuietly(FTemp);
        Release();
        throw;
    }
    FState = TState::Running;
}

void TJournal::Commit() {
    if (FState != TState::Running) throw std::logic_error("journal not running");
    for (const QString& file : FFiles)
        FsyncFile(file);
    RemoveFile(FMarker);
    // The change is made: from here on nothing may report a failure.
    FState = TState::Done;
    try {
        FsyncDir(FMarker);
    } catch (...) {
    }
    for (const QString& file : FFiles)
        RemoveQuietly(ImageOf(file, kUndo));
    Release();
}

void TJournal::Settle(bool undo) {
    const char* mode = undo ? kUndo : kRedo;
    for (const QString& file : FFiles)
        if (Exists(ImageOf(file, mode))) RenameOver(ImageOf(file, mode), file);
    FsyncDir(FMarker);
    RemoveFile(FMarker);
    FState = TState::Done;
    try {
        FsyncDir(FMarker);
    } catch (...) {
    }
    Release();
}

void TJournal::Rollback() {
    if (FState != TState::Running) throw std::logic_error("journal not running");
    Settle(true);
}

void TJournal::ReplaceFrom(const QString& sourceEmployeeFile) {
    if (FState != TState::Idle) throw std::logic_error("journal already used");
    const QString sources[2] = {sourceEmployeeFile, TDataModule::CompanyFileOf(sourceEmployeeFile)};
    // Both sources must be there before anything is touched.
    TFd employees(::open(Enc(sources[0]).constData(), O_RDONLY | O_CLOEXEC));
    if (employees.Get() < 0) RaiseCopy(errno);
    TFd company(::open(Enc(sources[1]).constData(), O_RDONLY | O_CLOEXEC));
    if (company.Get() < 0) RaiseCopy(errno);
    const int in[2] = {employees.Get(), company.Get()};
    // Files another program has open for writing are not pulled from under
    // it; holding the claim also keeps it from opening them meanwhile.
    TFd claim(::open(Enc(FFiles[0]).constData(), O_RDONLY | O_CLOEXEC));
    if (claim.Get() >= 0) {
        ShareLock::TAccess access;
        access.Write = access.DenyWrite = true;
        if (!ShareLock::Acquire(claim.Get(), access)) RaiseCopy(EBUSY);
    }
    Acquire();
    try {
        for (int i = 0; i < 2; ++i)
            if (const int err = CopyImage(in[i], ImageOf(FFiles[i], kRedo))) RaiseCopy(err);
        WriteMarker(kRedo);
    } catch (...) {
        if (!Exists(FMarker)) {
            for (const QString& file : FFiles)
                RemoveQuietly(ImageOf(file, kRedo));
            RemoveQuietly(FTemp);
            Release();
            throw;
        }
        // The marker is down, so the replacements are complete: finish below.
    }
    FState = TState::Running;
    // A failure from here on leaves the marker: the next open finishes the job.
    Settle(false);
}

void TJournal::RunGuarded(TDataModule& dm, const std::function<void()>& change) {
    const QString file = dm.CurrentFileName;
    TJournal journal(file);
    journal.Begin();
    try {
        change();
        journal.Commit();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        dm.AbandonClientFile();
        try {
            journal.Rollback();
        } catch (...) {
            // The marker stays; the open below tries the rollback once more.
            journal.Release();
        }
        const bool skip = dm.SkipPasswordPrompt;
        dm.SkipPasswordPrompt = true;
        try {
            dm.OpenClientFile(file);
        } catch (...) {
            // The set stays closed; its next open finishes the rollback.
        }
        dm.SkipPasswordPrompt = skip;
        std::rethrow_exception(failure);
    }
}

void TJournal::Recover(const QString& employeeFile) {
    TJournal journal(employeeFile);
    bool leftovers = Exists(journal.FMarker) || Exists(journal.FTemp);
    for (const QString& file : journal.FFiles)
        leftovers = leftovers || Exists(ImageOf(file, kUndo)) || Exists(ImageOf(file, kRedo));
    if (!leftovers) return;
    const bool marked = Exists(journal.FMarker);
    try {
        journal.Acquire();
    } catch (const ERecordSetException&) {
        return; // still running elsewhere
    } catch (const ECopyFileException& e) {
        // No journal lock in a read-only folder: a marker there cannot be
        // settled, mere leftovers can stay.
        if (marked) throw EInOutError(e.Message());
        return;
    }
    RemoveQuietly(journal.FTemp);
    journal.Release();
}
