#include "core/data/FederalTable.h"

#include "core/data/TaxTableCheck.h"
#include "core/util/Exceptions.h"
#include "core/util/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qint64 kSize = sizeof(TFederalRec);
constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

[[noreturn]] void Raise(const QString& what, const QString& path, const QString& reason) {
    throw EInOutError(
        QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason));
}

void Create(const QString& path) {
    QFile f(path);
    // NewOnly: never truncate a file that appeared since the caller looked.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly))
        Raise(QStringLiteral("Unable to create the federal tax table"), path, f.errorString());
    const QByteArray zero(kSize, '\0');
    if (f.write(zero) != kSize || !f.flush()) {
        const QString reason = f.errorString();
        f.close();
        f.remove();
        Raise(QStringLiteral("Unable to write the federal tax table"), path, reason);
    }
}

} // namespace

void FederalTable::Load(const QString& path, TFederalRec& rec, bool createMissing) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        if (!createMissing)
            throw ETaxTableException(
                QStringLiteral("The federal tax table %1 is missing.~Taxes cannot be computed "
                               "without it. Install the tax tables that come with the program.")
                    .arg(QDir::toNativeSeparators(path)));
        Create(path);
        TFederalRec::InitNew(rec);
        return;
    }
    // Never open a folder, a pipe or a device: a pipe would block the start.
    if (!info.isFile())
        Raise(QStringLiteral("Unable to open the federal tax table"), path,
              info.exists() ? QStringLiteral("it is not a regular file.")
                            : QStringLiteral("it is a link to a missing file."));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        Raise(QStringLiteral("Unable to open the federal tax table"), path, f.errorString());
    if (f.size() != kSize)
        Raise(QStringLiteral("The federal tax table"), path,
              QStringLiteral("the file is damaged (%1 bytes instead of %2).")
                  .arg(f.size())
                  .arg(kSize));
    TFederalRec read;
    char* into = reinterpret_cast<char*>(&read);
    qint64 done = 0;
    while (done < kSize) {
        const qint64 n = f.read(into + done, kSize - done);
        if (n <= 0)
            Raise(QStringLiteral("Unable to read the federal tax table"), path,
                  n < 0 ? f.errorString() : QStringLiteral("the file ends early."));
        done += n;
    }
    rec = read;
}

void FederalTable::Save(const QString& path, const TFederalRec& rec) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        Raise(QStringLiteral("Unable to write the federal tax table"), path, f.errorString());
    if (f.write(reinterpret_cast<const char*>(&rec), kSize) != kSize || !f.commit())
        Raise(QStringLiteral("Unable to write the federal tax table"), path, f.errorString());
}

void FederalTable::ComputeDerived(TFederalRec& rec) {
    rec.MaxFICATax = RoundDec(rec.MaxFICAWages * rec.FICARate / 100, 2);
    rec.MaxFUTATax = RoundDec(rec.MaxFUTAWages * rec.FUTARate / 100, 2);
}
