#include "core/storage/BackupManifest.h"

#include "core/storage/DataModule.h"
#include "core/storage/DiskSteps.h"
#include "core/storage/JournalFaults.h"
#include "core/util/FileDescriptor.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace BackupManifest {
namespace {

constexpr char kHead[] = "Salvora backup manifest";

struct TEntry {
    qint64 Size = -1;
    QByteArray Sha256; // hex
};

// The entry of a file's bytes; false when it cannot be read.
bool EntryOf(const QString& path, TEntry& entry) {
    TFd in(::open(DiskSteps::Enc(path).constData(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> buf(64 * 1024);
    qint64 size = 0;
    for (;;) {
        const ssize_t got = ::read(in.Get(), buf.data(), buf.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        hash.addData(QByteArrayView(buf.data(), got));
        size += got;
    }
    entry = {size, hash.result().toHex()};
    return true;
}

QString SetFile(const QString& employeeFile, int i) {
    return i == 0 ? employeeFile : TDataModule::CompanyFileOf(employeeFile);
}

void Write(const QString& manifest, const QByteArray& text) {
    const QString temp = manifest + QStringLiteral(".tmp");
    DiskSteps::RemoveFile(temp);
    JournalFaults::Point();
    TFd out(::open(DiskSteps::Enc(temp).constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (out.Get() < 0) DiskSteps::RaiseIo(QStringLiteral("Unable to write"), temp, errno);
    errno = 0;
    if (::write(out.Get(), text.constData(), size_t(text.size())) != ssize_t(text.size()) ||
        ::fsync(out.Get()) != 0 || ::close(out.Release()) != 0) {
        const int err = errno ? errno : ENOSPC;
        DiskSteps::RemoveQuietly(temp);
        DiskSteps::RaiseIo(QStringLiteral("Unable to write"), temp, err);
    }
    DiskSteps::RenameOver(temp, manifest);
    DiskSteps::FsyncFolder(QFileInfo(manifest).absolutePath());
}

} // namespace

QString FileOf(const QString& employeeFile) {
    const QFileInfo info(employeeFile);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".M25");
}

void Update(const QString& employeeFile, const QString (&contents)[2]) {
    const QString manifest = FileOf(employeeFile);
    try {
        QByteArray text = QByteArray(kHead) + '\n';
        for (int i = 0; i < 2; ++i) {
            TEntry entry;
            if (!EntryOf(contents[i], entry))
                DiskSteps::RaiseIo(QStringLiteral("Unable to read"), contents[i], errno);
            text += QByteArray::number(entry.Size) + ' ' + entry.Sha256 + ' ' +
                    QFileInfo(SetFile(employeeFile, i)).fileName().toUtf8() + '\n';
        }
        Write(manifest, text);
    } catch (...) {
        DiskSteps::RemoveQuietly(manifest + QStringLiteral(".tmp"));
        DiskSteps::RemoveQuietly(manifest);
    }
}

QString Mismatch(const QString& employeeFile) {
    const QString manifest = FileOf(employeeFile);
    QFile file(manifest);
    if (!file.exists()) return {};
    const QString damaged =
        QStringLiteral("its manifest %1 is damaged or unreadable").arg(manifest);
    if (!file.open(QIODevice::ReadOnly)) return damaged;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    if (lines.size() != 4 || lines[0] != kHead || !lines[3].isEmpty()) return damaged;
    for (int i = 0; i < 2; ++i) {
        const QList<QByteArray> parts = lines[i + 1].split(' ');
        bool sizeOk = false;
        const qint64 size = parts.size() >= 3 ? parts[0].toLongLong(&sizeOk) : -1;
        if (!sizeOk) return damaged;
        const QString path = SetFile(employeeFile, i);
        TEntry found;
        if (!EntryOf(path, found) || found.Size != size || found.Sha256 != parts[1])
            return QStringLiteral("%1 is not the file its manifest %2 describes: the backup "
                                  "was cut off or changed after it was made")
                .arg(path, manifest);
    }
    return {};
}

} // namespace BackupManifest
