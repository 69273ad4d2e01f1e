#include "core/storage/RecordSet.h"

#include "core/storage/JournalFaults.h"
#include "core/storage/ShareLock.h"
#include "core/util/Exceptions.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsBlankText(const QString& text) {
    return text.trimmed().isEmpty();
}

ShareLock::TAccess AccessOf(TFileOpenMode openMode, TFileShareMode shareMode) {
    ShareLock::TAccess a;
    a.Read = openMode != omOpenWrite;
    a.Write = openMode != omOpenRead;
    switch (shareMode) {
    case smShareCompat:
    case smShareExclusive:
        a.DenyRead = a.DenyWrite = true;
        break;
    case smShareDenyWrite:
        a.DenyWrite = true;
        break;
    case smShareDenyRead:
        a.DenyRead = true;
        break;
    case smShareDenyNone:
        break;
    }
    return a;
}

void CloseEach(std::initializer_list<int*> handles) {
    for (int* fd : handles) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

int OpenFlags(TFileOpenMode openMode) {
    switch (openMode) {
    case omOpenRead:
        return O_RDONLY;
    case omOpenWrite:
        return O_WRONLY;
    default:
        return O_RDWR;
    }
}

} // namespace

TRecordSet::TRecordSet()
    : OpenErrText(QStringLiteral("Unable to open database file")),
      NewErrText(QStringLiteral("Unable to create new record.~You have reached the maximum "
                                "number of records that~can be created with this version of "
                                "the program.")),
      DelErrText(QStringLiteral("Unable to delete current record~you cannot delete the first "
                                "record when~it's the only record in the database.")),
      DelMsgText(QStringLiteral("Confirm request~Delete current record from database?")),
      FBuffer(32, 0) {}

TRecordSet::~TRecordSet() {
    CloseHandle();
}

void TRecordSet::SetRecSize(int size) {
    if (size == FRecSize || size < 32) return;
    FRecSize = size;
    FBuffer.assign(std::size_t(size), 0);
}

bool TRecordSet::Fire(const TRecordSetEvent& event) {
    if (event) event(*this);
    if (FCancel) {
        FCancel = false;
        return false;
    }
    return true;
}

void TRecordSet::RaiseOpenError() const {
    throw ERecordSetException(OpenErrText);
}

QString TRecordSet::OpenModeNote() const {
    if (!FActive || !FBrowseOnly || !FShowOpenMode) return {};
    // A file the user may not write is not in use by anyone: say which.
    // The open went by the effective user, so the check does too.
    const bool readOnly =
        ::faccessat(AT_FDCWD, QFile::encodeName(FFileName).constData(), W_OK, AT_EACCESS) != 0;
    return FFileName +
           (readOnly ? QStringLiteral(" is read-only!") : QStringLiteral(" is already in use!")) +
           QStringLiteral("~~The file has been opened in browse only mode. You will not be able "
                          "to record any changes.");
}

void TRecordSet::CheckCanDelete() const {
    if (FActive && RecordCount() <= 1) throw ERecordSetException(DelErrText);
}

bool TRecordSet::OpenHandle(const QString& name, TFileOpenMode openMode, TFileShareMode shareMode,
                            bool create) {
    const QByteArray path = QFile::encodeName(name);
    // Client files hold social security and bank numbers: readable by the user only.
    const int flags = OpenFlags(openMode) | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0);
    int fd = ::open(path.constData(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    int lockFd = fd;
    if (openMode == omOpenWrite) {
        lockFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (lockFd < 0) {
            ::close(fd);
            return false;
        }
    }
    if (!ShareLock::Acquire(lockFd, AccessOf(openMode, shareMode))) {
        if (lockFd != fd) ::close(lockFd);
        ::close(fd);
        return false;
    }
    FFileHandle = fd;
    FLockHandle = lockFd != fd ? lockFd : -1;
    return true;
}

void TRecordSet::CloseHandle() {
    FFileBytesRecord = 0;
    CloseEach({&FLockHandle, &FFileHandle, &FHeldLockHandle, &FHeldHandle});
}

void TRecordSet::Redirect(const QString& path) {
    if (!FActive || Redirected())
        throw ERecordSetException(
            QStringLiteral("Unable to change %1 on a copy: it is not open.").arg(FFileName));
    const int file = FFileHandle, lock = FLockHandle;
    // A failed open leaves the set's own handles as they are.
    if (!OpenHandle(path, FBrowseOnly ? omOpenRead : FFileOpenMode,
                    FBrowseOnly ? smShareDenyNone : FFileShareMode, false))
        RaiseIoError(QStringLiteral("Unable to open the copy %1 of").arg(path), errno);
    FHeldHandle = file;
    FHeldLockHandle = lock;
    FFileBytesRecord = 0;
}

void TRecordSet::EndRedirect(bool keepCopy) {
    if (!Redirected()) return;
    if (!keepCopy) {
        std::swap(FFileHandle, FHeldHandle);
        std::swap(FLockHandle, FHeldLockHandle);
    }
    CloseEach({&FHeldLockHandle, &FHeldHandle});
    FFileBytesRecord = 0;
    FLastRec = RecordCount();
}

void TRecordSet::OpenRecSet() {
    if (FActive) return;
    if (!Fire(OnBeforeOpen)) return;
    if (IsBlankText(FFileName)) RaiseOpenError();
    FBrowseOnly = false;
    if (QFileInfo::exists(FFileName)) {
        if (OpenHandle(FFileName, FFileOpenMode, FFileShareMode, false)) {
            // opened as asked
        } else if (FFileShareMode == smShareDenyWrite &&
                   OpenHandle(FFileName, omOpenRead, smShareDenyNone, false)) {
            FBrowseOnly = true;
        } else {
            RaiseOpenError();
        }
        FActive = true;
        FCurRec = 1;
        FLastRec = RecordCount();
    } else {
        if (!FAutoCreate) RaiseOpenError();
        // A folder that takes no new file (read-only, full) is named with the reason.
        if (!OpenHandle(FFileName, omOpenReadWrite, FFileShareMode, true))
            RaiseIoError(QStringLiteral("Unable to create"), errno);
        FActive = true;
        FCurRec = FLastRec = 1;
        NewRecData();
        try {
            WriteRecord(1, FBuffer.data());
        } catch (...) {
            // A file we could not even give its first record is no file at all.
            CloseHandle();
            FActive = false;
            ::unlink(QFile::encodeName(FFileName).constData());
            throw;
        }
        if (OnCreateFile) OnCreateFile(*this);
    }
    if (OnAfterOpen) OnAfterOpen(*this);
}

void TRecordSet::CloseRecSet() {
    if (!FActive) return;
    if (!Fire(OnBeforeClose)) return;
    CloseHandle();
    FActive = false;
    if (OnAfterClose) OnAfterClose(*this);
}

int TRecordSet::RecordCount() const {
    if (!FActive) return 0;
    struct stat st;
    if (::fstat(FFileHandle, &st) != 0) return 0;
    const off_t count = st.st_size / FRecSize;
    return count > INT32_MAX ? INT32_MAX : int(count);
}

void TRecordSet::SetCurrentRecord(int record) {
    if (FActive && record >= 1 && record <= FLastRec) FCurRec = record;
}

void TRecordSet::RaiseIoError(const QString& what, int error) const {
    throw ERecordSetException(what + QStringLiteral(" ") + FFileName + QStringLiteral(":~") +
                              QString::fromLocal8Bit(std::strerror(error)));
}

void TRecordSet::ReadRecord(int record, std::uint8_t* into) const {
    const off_t at = off_t(record - 1) * FRecSize;
    std::size_t done = 0;
    while (done < std::size_t(FRecSize)) {
        const ssize_t n = ::pread(FFileHandle, into + done, FRecSize - done, at + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RaiseIoError(QStringLiteral("Unable to read record %1 of").arg(record), errno);
        if (n == 0) {
            // The file was cut short behind our back; never hand out stale bytes.
            std::memset(into + done, 0, FRecSize - done);
            RaiseIoError(QStringLiteral("Unable to read record %1 of").arg(record), EIO);
        }
        done += std::size_t(n);
    }
}

void TRecordSet::ReadRecordAt(int record, void* into, std::size_t size) const {
    if (!FActive || record < 1 || record > FLastRec || size != std::size_t(FRecSize))
        throw ERecordSetException(
            QStringLiteral("Unable to read record %1 of %2: there is no such record.")
                .arg(record)
                .arg(FFileName));
    ReadRecord(record, static_cast<std::uint8_t*>(into));
}

void TRecordSet::WriteRecord(int record, const std::uint8_t* from) {
    WriteBytes(record, from, 0, std::size_t(FRecSize));
}

void TRecordSet::WriteBytes(int record, const std::uint8_t* from, std::size_t begin,
                            std::size_t end) {
    const off_t at = off_t(record - 1) * FRecSize;
    std::size_t done = begin;
    // Under a fault test the bytes go out in two halves, so that a stop
    // can fall between them and leave a torn record.
    const std::size_t half = JournalFaults::Armed() ? begin + (end - begin) / 2 : begin;
    while (done < end) {
        JournalFaults::Point();
        const std::size_t chunk = done < half ? half - done : end - done;
        const ssize_t n = ::pwrite(FFileHandle, from + done, chunk, at + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            RaiseIoError(QStringLiteral("Unable to write record %1 of").arg(record),
                         n < 0 ? errno : ENOSPC);
        done += std::size_t(n);
    }
}

void TRecordSet::RememberFileBytes(int record) {
    FFileBytes.assign(FBuffer.begin(), FBuffer.end());
    FFileBytesRecord = record;
}

void TRecordSet::WriteBuffer(int record) {
    std::size_t begin = 0, end = std::size_t(FRecSize);
    if (FFileBytesRecord == record && FFileBytes.size() == FBuffer.size()) {
        // Only the bytes that differ from the file go out: a posting or a
        // closing changes a few kilobytes of a record ten times that size.
        const std::uint8_t* now = FBuffer.data();
        const std::uint8_t* was = FFileBytes.data();
        constexpr std::size_t kBlock = 256;
        while (begin < end) {
            const std::size_t n = std::min(kBlock, end - begin);
            if (std::memcmp(now + begin, was + begin, n) != 0) break;
            begin += n;
        }
        if (begin == end) return;
        while (now[begin] == was[begin])
            ++begin;
        while (end - begin > kBlock &&
               std::memcmp(now + end - kBlock, was + end - kBlock, kBlock) == 0)
            end -= kBlock;
        while (now[end - 1] == was[end - 1])
            --end;
    }
    // Until the write is through, what the file holds there is not known.
    FFileBytesRecord = 0;
    WriteBytes(record, FBuffer.data(), begin, end);
    RememberFileBytes(record);
}

void TRecordSet::GetRec() {
    if (!FActive) return;
    if (FCurRec >= 1 && FCurRec <= FLastRec) {
        FFileBytesRecord = 0;
        ReadRecord(FCurRec, FBuffer.data());
        if (CanWrite()) RememberFileBytes(FCurRec);
    } else
        NewRecData(); // before the first record (after RootRec) or an empty file
    if (OnAfterRead) OnAfterRead(*this);
}

void TRecordSet::PostRec() {
    if (!FActive) return;
    if (!Fire(OnBeforePost)) return;
    // An empty file gets its first record; nothing else may be written past the end.
    if (FCurRec < 1 || FCurRec > FLastRec + 1 || (FCurRec > FLastRec && FLastRec > 0))
        throw ERecordSetException(
            QStringLiteral("Unable to write record %1 of %2: there is no such record.")
                .arg(FCurRec)
                .arg(FFileName));
    WriteBuffer(FCurRec);
    FLastRec = std::max(FLastRec, FCurRec);
    if (OnAfterPost) OnAfterPost(*this);
}

void TRecordSet::NewRec() {
    if (!FActive) return;
    if (FLastRec >= FMaxRec) throw ERecordSetException(NewErrText);
    if (!Fire(OnBeforeNewRec)) return;
    const int previousCur = FCurRec;
    const int previousLast = FLastRec;
    const int record = FLastRec + 1;
    NewRecData();
    WriteBuffer(record);
    FLastRec = record;
    FCurRec = record;
    try {
        GetRec();
        if (OnAfterNewRec) OnAfterNewRec(*this);
    } catch (...) {
        // The owner refused the new record: take it back off the file.
        FFileBytesRecord = 0;
        if (::ftruncate(FFileHandle, off_t(previousLast) * FRecSize) == 0) {
            FLastRec = previousLast;
            FCurRec = previousCur;
        }
        throw;
    }
}

void TRecordSet::FirstRec() {
    if (!FActive) return;
    FCurRec = FFirstRec;
    GetRec();
}

void TRecordSet::LastRec() {
    if (!FActive) return;
    FCurRec = FLastRec;
    GetRec();
}

void TRecordSet::NextRec() {
    if (!FActive) return;
    FCurRec = FCurRec + 1 > FLastRec ? FFirstRec : FCurRec + 1;
    GetRec();
}

void TRecordSet::PriorRec() {
    if (!FActive) return;
    FCurRec = FCurRec - 1 < FFirstRec ? FLastRec : FCurRec - 1;
    GetRec();
}

void TRecordSet::PushRec() {
    if (FActive) FPriorRec = unsigned(std::max(FCurRec, 0));
}

void TRecordSet::PopRec() {
    if (!FActive) return;
    FCurRec = int(FPriorRec);
    GetRec();
}

void TRecordSet::RootRec() {
    if (!FActive) return;
    PushRec();
    FCurRec = 0;
}

void TRecordSet::NewRecData() {
    std::fill(FBuffer.begin(), FBuffer.end(), 0);
}

void TRecordSet::DeleteRec() {
    if (!FActive) return;
    CheckCanDelete();
    if (!Fire(OnBeforeDelete)) return;

    int d = FCurRec;
    if (d < FFirstRec || d > FLastRec)
        throw ERecordSetException(
            QStringLiteral("Unable to delete from %1: there is no current record.").arg(FFileName));
    // Read every record that moves (each read reaches the owner as usual)
    // before the first write, so a handler that raises leaves the file whole.
    FFileBytesRecord = 0;
    std::vector<std::uint8_t> moved;
    moved.reserve(std::size_t(std::max(FLastRec - d, 0)) * std::size_t(FRecSize));
    for (int i = d; i < FLastRec; ++i) {
        FCurRec = i + 1;
        GetRec();
        moved.insert(moved.end(), FBuffer.begin(), FBuffer.end());
    }
    for (int i = d; i < FLastRec; ++i)
        WriteRecord(i, moved.data() + std::size_t(i - d) * std::size_t(FRecSize));
    if (::ftruncate(FFileHandle, off_t(FLastRec - 1) * FRecSize) != 0)
        RaiseIoError(QStringLiteral("Unable to shorten"), errno);
    FLastRec = RecordCount();
    if (d > FLastRec) d = 1;
    FCurRec = d;
    GetRec();
    if (OnAfterDelete) OnAfterDelete(*this);
}
