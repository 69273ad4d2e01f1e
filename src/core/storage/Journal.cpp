#include "core/storage/Journal.h"

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/storage/BackupManifest.h"
#include "core/storage/DataModule.h"
#include "core/storage/DiskSteps.h"
#include "core/storage/JournalFaults.h"
#include "core/storage/RecordFileCheck.h"
#include "core/storage/ShareLock.h"
#include "core/util/Exceptions.h"
#include "core/util/FileDescriptor.h"
#include "core/util/Files.h"
#include "core/util/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <bit>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace DiskSteps;
using JournalMarker::ImageOf;
constexpr const char* kUndo = JournalMarker::Undo;
constexpr const char* kRedo = JournalMarker::Redo;
// Record sizes of the employee file and the company file, in file order.
constexpr qint64 kRecSize[2] = {qint64(sizeof(TEmployeeRec)), qint64(sizeof(TCompanyRec))};

[[noreturn]] void RaiseCopy(int error) {
    throw ECopyFileException(TildeToLineBreak(
        QStringLiteral("The following error occurred during the copy file process:~") +
        qt_error_string(error)));
}

bool TryLock(int fd) {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void FsyncDir(const QString& file) {
    FsyncFolder(QFileInfo(file).absolutePath());
}

// A fast 64-bit content hash: it tells an image from one that was replaced
// or damaged, not from a forgery.
class THasher {
public:
    void Add(const char* data, std::size_t n) {
        FSize += qint64(n);
        for (; n > 0 && FTailLen > 0; --n) {
            FTail[FTailLen++] = *data++;
            if (FTailLen == sizeof FTail) {
                Mix(Word(FTail));
                FTailLen = 0;
            }
        }
        for (; n >= sizeof FTail; data += sizeof FTail, n -= sizeof FTail)
            Mix(Word(data));
        for (; n > 0; --n)
            FTail[FTailLen++] = *data++;
    }
    TJournal::TPrint Print() const {
        THasher last = *this;
        char tail[sizeof FTail] = {};
        std::memcpy(tail, FTail, FTailLen);
        last.Mix(Word(tail));
        last.Mix(quint64(FSize));
        return {FSize, last.FHash ^ (last.FHash >> 29)};
    }

private:
    static quint64 Word(const char* p) {
        quint64 w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    void Mix(quint64 w) { FHash = std::rotl(FHash ^ w, 29) * 0x9E3779B97F4A7C15ULL; }

    quint64 FHash = 0x243F6A8885A308D3ULL;
    qint64 FSize = 0;
    char FTail[8] = {};
    std::size_t FTailLen = 0;
};

// 0 or the errno of the failed step; print gets the size and hash of what
// was read. The image has its file's permissions: it may take the file's
// place, and no one may read it who may not read the file (it holds the same
// social security and bank numbers). A copy for a change to be made on is
// neither printed nor put on disk here: the commit does both.
int CopyImage(int in, const QString& target, TJournal::TPrint& print, bool final = true) {
    struct stat st;
    if (::fstat(in, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (::lseek(in, 0, SEEK_SET) < 0) return errno;
    TFd out(::open(Enc(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                   S_IRUSR | S_IWUSR));
    if (out.Get() < 0) return errno;
    if (::fchmod(out.Get(), st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0) return errno;
    THasher hasher;
    // A copy that needs no print is left to the kernel, which copies it
    // without passing every byte through this process.
    bool copied = false;
    for (loff_t from = 0, to = 0; !final;) {
        JournalFaults::Point();
        const ssize_t put = ::copy_file_range(in, &from, out.Get(), &to, 1 << 20, 0);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && from == 0 &&
            (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
            break; // not between these two files: copied below
        if (put < 0) return errno;
        if (put == 0) {
            copied = true;
            break;
        }
    }
    std::vector<char> buf(64 * 1024);
    while (!copied) {
        const ssize_t got = ::read(in, buf.data(), buf.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        if (final) hasher.Add(buf.data(), std::size_t(got));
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
    if (final) {
        JournalFaults::Point();
        if (::fsync(out.Get()) != 0) return errno;
    }
    if (::close(out.Release()) != 0) return errno;
    print = hasher.Print();
    return 0;
}

// 0 or the errno of the failed read.
int PrintOf(const QString& path, TJournal::TPrint& print) {
    TFd in(::open(Enc(path).constData(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) return errno;
    THasher hasher;
    std::vector<char> buf(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(in.Get(), buf.data(), buf.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        hasher.Add(buf.data(), std::size_t(got));
    }
    print = hasher.Print();
    return 0;
}

[[noreturn]] void RaiseUnfit(const QString& image) {
    throw EInOutError(TildeToLineBreak(
        QStringLiteral("The saved copy %1 is damaged or was replaced: it cannot finish the "
                       "interrupted posting, closing, restore or save of this client.~Nothing was "
                       "changed; restore the client from a backup.")
            .arg(image)));
}

// Whether the file holds records in a layout the program writes: all that
// tells an image of a marker of the older form (which recorded no hash) from
// other bytes of the right size.
bool RecordsFit(const QString& path, int index) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    return (index == 0 ? RecordFileCheck::EmployeeProblem(bytes)
                       : RecordFileCheck::CompanyProblem(bytes))
        .isEmpty();
}

// An image stands in for file `index` only when it holds whole records of
// that file and is the image the marker recorded.
void CheckImage(const TJournal::TImage& image, int index, const TJournal::TPrint& found) {
    const bool whole = found.Size > 0 && found.Size % kRecSize[index] == 0;
    const bool recorded = image.Print.Size < 0
                              ? whole && RecordsFit(image.Path, index)
                              : found.Size == image.Print.Size && found.Hash == image.Print.Hash;
    if (!whole || !recorded) RaiseUnfit(image.Path);
}

// The file a client file name stands for: a symbolic link is followed, so
// that its target is what gets replaced and the link stays.
QString TargetOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

bool SameInode(const QString& a, const QString& b) {
    struct stat sa, sb;
    if (::stat(Enc(a).constData(), &sa) != 0 || ::stat(Enc(b).constData(), &sb) != 0) return a == b;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A set about to be replaced: files another program has open for writing
// are not pulled from under it, and while the claim is held it cannot open
// them. Raises ECopyFileException (busy) when they are in use.
TFd Claim(const QString& employeeFile) {
    TFd claim(::open(Enc(employeeFile).constData(), O_RDONLY | O_CLOEXEC));
    if (claim.Get() >= 0) {
        ShareLock::TAccess access;
        access.Write = access.DenyWrite = true;
        if (!ShareLock::Acquire(claim.Get(), access)) RaiseCopy(EBUSY);
    }
    return claim;
}

bool SameFileSystem(const QString& a, const QString& b) {
    struct stat sa, sb;
    return ::stat(Enc(QFileInfo(a).absolutePath()).constData(), &sa) == 0 &&
           ::stat(Enc(QFileInfo(b).absolutePath()).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// The folders whose entries a journal changes, each once.
QStringList FoldersOf(const QString (&files)[2], const QString& marker) {
    QStringList folders;
    for (const QString& path : {files[0], files[1], marker}) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder)) folders << folder;
    }
    return folders;
}

// Both names are entries of one file (links not followed).
bool SameNode(const QString& a, const QString& b) {
    struct stat sa, sb;
    return ::lstat(Enc(a).constData(), &sa) == 0 && ::lstat(Enc(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Gives file its kept name as well, by a hard link staged beside keep and
// renamed over it, so that the file keeps its own name until its
// replacement takes it: the client can be opened at every step. Where the
// file system has no hard links the file is moved instead. Done again after
// a stop, it finishes what is left.
void KeepAside(const QString& file, const QString& keep) {
    if (SameNode(file, keep)) return;
    const QString staged = ImageOf(keep, kRedo);
    if (!SameNode(file, staged)) {
        RemoveFile(staged);
        JournalFaults::Point();
        if (::link(Enc(file).constData(), Enc(staged).constData()) != 0) {
            if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS)
                RaiseIo(QStringLiteral("Unable to keep"), keep, errno);
            RenameOver(file, keep);
            return;
        }
    }
    RenameOver(staged, keep);
}

// The journal's view of a client set: folder links resolved, and the files
// a name's link points to.
JournalMarker::TSet SetOf(const QString& employeeFile, bool followLinks) {
    const QString absolute = QFileInfo(employeeFile).absoluteFilePath();
    const QString names[2] = {absolute, TDataModule::CompanyFileOf(absolute)};
    JournalMarker::TSet set;
    set.Folder = QFileInfo(JournalMarker::Resolved(absolute)).path();
    set.Name = QFileInfo(absolute).fileName();
    for (int i = 0; i < 2; ++i)
        set.Files[i] = JournalMarker::Resolved(followLinks ? TargetOf(names[i]) : names[i]);
    return set;
}

} // namespace

TJournal::TJournal(const QString& employeeFile) {
    FSet = SetOf(employeeFile, true);
    FMarker = JournalMarker::Resolved(MarkerFileOf(employeeFile));
    FTemp = FMarker + QStringLiteral(".tmp");
}

TJournal::~TJournal() {
    // A change on copies left before its marker goes back to the files at
    // once: the record sets must not go on writing copies nobody keeps.
    if (FState == TState::Running && FSwapDm && !FMarked) {
        try {
            Rollback();
        } catch (...) {
        }
    }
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
    for (int* fd : {&FLockFd, &FKeptFds[0], &FKeptFds[1], &FClaimFd}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    if (FKeptSet) {
        // The kept pair's journal only held its lock (its marker-to-be).
        if (FKeptSet->FLockFd >= 0) RemoveQuietly(FKeptSet->FTemp);
        FKeptSet.reset();
    }
}

// Puts each file right from its image. Every image is made ready and checked
// before the first file is replaced, so a bad image changes nothing.
void TJournal::Install(const TImage (&images)[2], bool check) {
    const QString(&files)[2] = FSet.Files;
    bool rename[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        const TImage& image = images[i];
        if (image.Kept) {
            // The kept copy stays where it is; a copy of it is renamed in.
            TFd in(::open(Enc(image.Path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (in.Get() < 0) RaiseUnfit(image.Path);
            const QString stage = ImageOf(files[i], kUndo);
            TPrint found;
            if (const int err = CopyImage(in.Get(), stage, found)) {
                RemoveQuietly(stage);
                RaiseIo(QStringLiteral("Unable to restore"), files[i], err);
            }
            try {
                CheckImage(image, i, found);
            } catch (...) {
                RemoveQuietly(stage);
                throw;
            }
            rename[i] = true;
        } else if (Exists(image.Path)) { // a missing image was renamed already
            if (check) {
                TPrint found;
                if (const int err = PrintOf(image.Path, found))
                    RaiseIo(QStringLiteral("Unable to read"), image.Path, err);
                CheckImage(image, i, found);
            }
            rename[i] = true;
        }
    }
    QStringList folders = FoldersOf(files, FMarker);
    if (!images[0].Keep.isEmpty() && (rename[0] || rename[1])) {
        // The kept pair's manifest describes the files it is about to hold:
        // the set's own while their images wait, else those already kept.
        const QString kept[2] = {rename[0] ? files[0] : images[0].Keep,
                                 rename[1] ? files[1] : images[1].Keep};
        BackupManifest::Update(images[0].Keep, kept);
        for (int i = 0; i < 2; ++i) {
            const QString folder = QFileInfo(images[i].Keep).absolutePath();
            if (!folders.contains(folder)) folders << folder;
            if (rename[i]) KeepAside(files[i], images[i].Keep);
        }
        // The files are in their kept places before anything takes their
        // names, or a loss of power could drop a file no name holds any more.
        for (const QString& folder : folders)
            FsyncFolder(folder);
    }
    for (int i = 0; i < 2; ++i)
        if (rename[i])
            RenameOver(images[i].Kept ? ImageOf(files[i], kUndo) : images[i].Path, files[i]);
    for (const QString& folder : folders)
        FsyncFolder(folder);
}

// Takes the set's journal lock and settles whatever an earlier, dead journal
// left behind: its marker obeyed (settle) or discarded. Raises
// ERecordSetException while another journal is running.
void TJournal::Acquire(bool settle) {
    const QString busy =
        QStringLiteral("%1 is being changed by another program.~Try again when it has finished.")
            .arg(FSet.Files[0]);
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
        try {
            if (settle) {
                TImage images[2];
                JournalMarker::Read(old.Get(), FMarker, FSet, images);
                Install(images, true);
            }
            RemoveFile(FMarker);
            FsyncDir(FMarker);
        } catch (...) {
            giveUp();
            throw;
        }
    }
    for (const QString& file : FSet.Files) {
        RemoveQuietly(ImageOf(file, kUndo));
        RemoveQuietly(ImageOf(file, kRedo));
    }
}

void TJournal::WriteMarker(const char* mode) {
    const QByteArray text = JournalMarker::Text(mode, FImages, FSet.Folder);
    JournalFaults::Point();
    errno = 0;
    if (::ftruncate(FLockFd, 0) != 0 ||
        ::pwrite(FLockFd, text.constData(), size_t(text.size()), 0) != ssize_t(text.size()))
        RaiseCopy(errno ? errno : ENOSPC);
    JournalFaults::Point();
    if (::fsync(FLockFd) != 0) RaiseCopy(errno);
    // The images must be on disk under their names before the marker is.
    for (const QString& folder : FoldersOf(FSet.Files, FMarker))
        FsyncFolder(folder);
    RenameOver(FTemp, FMarker);
    FsyncDir(FMarker);
}

void TJournal::Begin() {
    if (FState != TState::Idle) throw std::logic_error("journal already used");
    // Never a marker that the next open would refuse.
    if (const QString refusal = JournalMarker::FilesRefusal(FSet); !refusal.isEmpty())
        throw EInOutError(refusal);
    Acquire();
    try {
        for (int i = 0; i < 2; ++i) {
            FImages[i] = {ImageOf(FSet.Files[i], kUndo), false, {}, {}};
            TFd in(::open(Enc(FSet.Files[i]).constData(), O_RDONLY | O_CLOEXEC));
            const int err =
                in.Get() < 0 ? errno : CopyImage(in.Get(), FImages[i].Path, FImages[i].Print);
            if (err != 0) RaiseCopy(err);
        }
        WriteMarker(kUndo);
    } catch (...) {
        // Nothing was changed yet: a marker already down would only undo
        // whatever is saved after this failure.
        RemoveQuietly(FMarker);
        for (const QString& file : FSet.Files)
            RemoveQuietly(ImageOf(file, kUndo));
        RemoveQuietly(FTemp);
        Release();
        throw;
    }
    FState = TState::Running;
}

void TJournal::BeginWithCopy(const QString& copyEmployeeFile) {
    if (FState != TState::Idle) throw std::logic_error("journal already used");
    if (const QString refusal = JournalMarker::FilesRefusal(FSet); !refusal.isEmpty())
        throw EInOutError(refusal);
    TJournal copy(copyEmployeeFile);
    // A set is not its own backup.
    if (SameInode(copy.FSet.Files[0], FSet.Files[0]) ||
        SameInode(copy.FSet.Files[1], FSet.Files[1])) {
        Begin();
        return;
    }
    // A kept pair no marker may name is only a backup: the change keeps its
    // own undo images.
    if (!JournalMarker::KeptPairFits(FSet, copyEmployeeFile)) {
        copy.ReplaceFromFiles(FSet.Files, true);
        Begin();
        return;
    }
    Acquire();
    try {
        copy.ReplaceFromFiles(FSet.Files, true);
        for (int i = 0; i < 2; ++i) {
            FImages[i] = {copy.FSet.Files[i], true, copy.FImages[i].Print, {}};
            // Held while the change runs, so that no backup or save replaces
            // the undo image meanwhile; the recorded hash covers the rest.
            FKeptFds[i] = ::open(Enc(copy.FSet.Files[i]).constData(), O_RDONLY | O_CLOEXEC);
            ShareLock::TAccess access;
            access.Read = access.DenyWrite = true;
            if (FKeptFds[i] >= 0 && !ShareLock::Acquire(FKeptFds[i], access)) {
                ::close(FKeptFds[i]);
                FKeptFds[i] = -1;
            }
        }
        WriteMarker(kUndo);
    } catch (...) {
        RemoveQuietly(FMarker); // nothing was changed yet
        RemoveQuietly(FTemp);
        Release();
        throw;
    }
    FState = TState::Running;
}

void TJournal::Commit() {
    if (FState != TState::Running) throw std::logic_error("journal not running");
    if (FSwapDm) {
        CommitSwap();
        return;
    }
    for (const QString& file : FSet.Files)
        FsyncFile(file);
    RemoveFile(FMarker);
    // The change is made: from here on nothing may report a failure.
    FState = TState::Done;
    try {
        FsyncDir(FMarker);
    } catch (...) {
    }
    for (const TImage& image : FImages)
        if (!image.Kept) RemoveQuietly(image.Path);
    Release();
}

void TJournal::Settle() {
    Install(FImages, false);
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
    if (FSwapDm && !FMarked) {
        // The files were never touched: the copies go.
        RemoveQuietly(FMarker);
        for (const TImage& image : FImages)
            RemoveQuietly(image.Path);
        RemoveQuietly(FTemp);
        EndRedirect(false);
        FState = TState::Done;
        Release();
        return;
    }
    Settle();
    EndRedirect(true);
}

void TJournal::BeginWithCopy(TDataModule& dm, const QString& copyEmployeeFile) {
    if (!BeginSwap(dm, copyEmployeeFile)) BeginWithCopy(copyEmployeeFile);
}

// False, with nothing done, where the change cannot be made on copies: the
// kept pair on another file system or where no marker may name it, the set
// its own kept pair, a set not open.
bool TJournal::BeginSwap(TDataModule& dm, const QString& copyEmployeeFile) {
    if (FState != TState::Idle) throw std::logic_error("journal already used");
    auto kept = std::make_unique<TJournal>(copyEmployeeFile);
    // The kept pair's names are replaced, never what a link there points to.
    kept->FSet = SetOf(copyEmployeeFile, false);
    TRecordSet* sets[2] = {&dm.RSEmployee, &dm.RSCompany};
    if (!JournalMarker::FilesRefusal(FSet).isEmpty() ||
        !JournalMarker::KeptPairFits(FSet, copyEmployeeFile))
        return false;
    for (int i = 0; i < 2; ++i)
        if (!sets[i]->Active() || sets[i]->Redirected() || !sets[i]->CanWrite() ||
            !SameFileSystem(FSet.Files[i], kept->FSet.Files[i]) ||
            SameInode(kept->FSet.Files[i], FSet.Files[i]))
            return false;
    TFd claim = Claim(kept->FSet.Files[0]);
    FKeptSet = std::move(kept);
    FClaimFd = claim.Release();
    try {
        // A marker an earlier, dead journal left with the kept pair is
        // discarded: the pair is replaced whole.
        FKeptSet->Acquire(false);
        Acquire();
    } catch (...) {
        Release();
        throw;
    }
    try {
        for (int i = 0; i < 2; ++i) {
            FImages[i] = {ImageOf(FSet.Files[i], kRedo), false, {}, FKeptSet->FSet.Files[i]};
            TFd in(::open(Enc(FSet.Files[i]).constData(), O_RDONLY | O_CLOEXEC));
            // On disk at the commit, with the change: the disk gets them once.
            // The marker records their prints then.
            const int err = in.Get() < 0
                                ? errno
                                : CopyImage(in.Get(), FImages[i].Path, FImages[i].Print, false);
            if (err != 0) RaiseCopy(err);
        }
        sets[0]->Redirect(FImages[0].Path);
        try {
            sets[1]->Redirect(FImages[1].Path);
        } catch (...) {
            sets[0]->EndRedirect(false);
            throw;
        }
    } catch (...) {
        for (const QString& file : FSet.Files)
            RemoveQuietly(ImageOf(file, kRedo));
        RemoveQuietly(FTemp);
        Release();
        throw;
    }
    FSwapDm = &dm;
    FState = TState::Running;
    return true;
}

void TJournal::CommitSwap() {
    // Up to the marker a failure changes nothing (the rollback drops the
    // copies); the copies' prints are read while the disk takes them.
    TPrint prints[2];
    auto printing = std::async(std::launch::async, [&] {
        for (int i = 0; i < 2; ++i)
            if (const int err = PrintOf(FImages[i].Path, prints[i])) return err;
        return 0;
    });
    for (const TImage& image : FImages)
        FsyncFile(image.Path);
    if (const int err = printing.get())
        RaiseIo(QStringLiteral("Unable to read"), FImages[0].Path, err);
    for (int i = 0; i < 2; ++i)
        FImages[i].Print = prints[i];
    WriteMarker(kRedo);
    FMarked = true;
    // From here on the change is made: the next open finishes what a
    // failure here leaves. One failed step is tried once more at once.
    try {
        Settle();
    } catch (...) {
        Settle();
    }
    EndRedirect(true);
}

void TJournal::EndRedirect(bool keepCopies) {
    if (!FSwapDm) return;
    FSwapDm->RSEmployee.EndRedirect(keepCopies);
    FSwapDm->RSCompany.EndRedirect(keepCopies);
    FSwapDm = nullptr;
}

void TJournal::ReplaceFrom(const QString& sourceEmployeeFile, bool withManifest) {
    const QString absolute = QFileInfo(sourceEmployeeFile).absoluteFilePath();
    const QString sources[2] = {absolute, TDataModule::CompanyFileOf(absolute)};
    ReplaceFromFiles(sources, withManifest);
}

void TJournal::ReplaceFromFiles(const QString (&sources)[2], bool withManifest) {
    if (FState != TState::Idle) throw std::logic_error("journal already used");
    // The names are replaced, never what a link of that name points to.
    FSet = SetOf(QDir(FSet.Folder).filePath(FSet.Name), false);
    // Both sources must be there before anything is touched.
    TFd employees(::open(Enc(sources[0]).constData(), O_RDONLY | O_CLOEXEC));
    if (employees.Get() < 0) RaiseCopy(errno);
    TFd company(::open(Enc(sources[1]).constData(), O_RDONLY | O_CLOEXEC));
    if (company.Get() < 0) RaiseCopy(errno);
    const int in[2] = {employees.Get(), company.Get()};
    const TFd claim = Claim(FSet.Files[0]);
    // The set is replaced whole: what an earlier journal left is dropped.
    Acquire(false);
    try {
        for (int i = 0; i < 2; ++i) {
            FImages[i] = {ImageOf(FSet.Files[i], kRedo), false, {}, {}};
            if (const int err = CopyImage(in[i], FImages[i].Path, FImages[i].Print)) RaiseCopy(err);
        }
        WriteMarker(kRedo);
    } catch (...) {
        // Acquire dropped any earlier marker: one there now is this one.
        if (!Exists(FMarker)) {
            for (const QString& file : FSet.Files)
                RemoveQuietly(ImageOf(file, kRedo));
            RemoveQuietly(FTemp);
            Release();
            throw;
        }
        // The marker is down, so the replacements are complete: finish below.
    }
    FState = TState::Running;
    // The manifest changes with the files: a stop between leaves a backup
    // that does not match it, which a restore refuses.
    if (withManifest) BackupManifest::Update(FSet.Files[0], {FImages[0].Path, FImages[1].Path});
    // A failure from here on leaves the marker: the next open finishes the job.
    Settle();
}

void TJournal::RunGuarded(TDataModule& dm, const std::function<void()>& change) {
    TJournal journal(dm.CurrentFileName);
    journal.Begin();
    RunGuarded(dm, journal, change);
}

void TJournal::RunGuarded(TDataModule& dm, TJournal& journal, const std::function<void()>& change) {
    const QString file = dm.CurrentFileName;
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
        try {
            dm.ReopenClientFile(file);
        } catch (...) {
            // The set stays closed; its next open finishes the rollback.
        }
        std::rethrow_exception(failure);
    }
}

void TJournal::Recover(const QString& employeeFile) {
    TJournal journal(employeeFile);
    // Only within the set: a link out of it names nobody's folder to clean.
    const bool confined = JournalMarker::FilesRefusal(journal.FSet).isEmpty();
    for (const QString& folder : FoldersOf(journal.FSet.Files, journal.FMarker))
        if (confined || folder == journal.FSet.Folder) RemoveAbandonedCopies(folder);
    // A manifest cut off while written: the next backup writes it whole.
    const QString cutManifest =
        BackupManifest::FileOf(journal.FSet.Files[0]) + QStringLiteral(".tmp");
    if (confined && Exists(cutManifest)) RemoveQuietly(cutManifest);
    bool leftovers = Exists(journal.FMarker) || Exists(journal.FTemp);
    for (const QString& file : journal.FSet.Files)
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
