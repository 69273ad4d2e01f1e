/*
 * Builds and parses a journal marker's text and checks each name it holds against the client set
 * before any of it is used. Text writes a header line naming the direction, then one record per
 * image. Read parses that back, fills in the record-less form from the set's own image names, and
 * lets CheckNames tie own images to their direction's names and kept pairs to the set's folder and
 * names.
 */
#include "core/storage/JournalMarker.h"

#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <unistd.h>

namespace JournalMarker {
namespace {

constexpr char kHead[] = "Salvora journal ";

// True only for paths strictly below the folder: the folder itself is outside, and so is a sibling
// that merely shares its prefix, such as "/data/Clients2" for "/data/Clients".
bool Inside(const QString& path, const QString& folder) {
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(prefix) && path.size() > prefix.size();
}

// Inserts the mark before the first dot: "Client.P25" with quarter 2 gives "Client_2Q.P25", and a
// name without a dot gets the mark at its end.
QString QuarterName(const QString& name, int quarter) {
    const QString mark = QStringLiteral("_%1Q").arg(quarter);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name + mark : name.left(dot) + mark + name.mid(dot);
}

[[noreturn]] void RaiseDamaged(const QString& marker) {
    throw EInOutError(TildeToLineBreak(
        QStringLiteral("The journal file %1 is damaged.~The last posting, closing, restore or "
                       "save of this client was interrupted and cannot be completed; restore the "
                       "client from a backup.")
            .arg(marker)));
}

[[noreturn]] void RaiseForeign(const QString& marker, const QString& named) {
    throw EInOutError(TildeToLineBreak(
        QStringLiteral("The journal file %1 names %2, which is not a file of this client.~It "
                       "has not been acted on and nothing was changed. Unless an interrupted "
                       "posting, closing, restore or save of this client left it, delete it; "
                       "otherwise restore the client from a backup.")
            .arg(marker, named)));
}

// A marker's paths are relative to its folder and stay below it.
QString PathOf(const QByteArray& text, const QString& marker, const TSet& set) {
    // An empty path is damage. Absolute paths and any ".." component are refused before resolving,
    // and the resolved path must still lie below the folder, which also catches a subfolder link
    // leading out.
    const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(text));
    if (path.isEmpty()) RaiseDamaged(marker);
    if (QDir::isAbsolutePath(path) || path.split(u'/').contains(QStringLiteral("..")))
        RaiseForeign(marker, path);
    const QString resolved = Resolved(QDir(set.Folder).absoluteFilePath(path));
    if (!Inside(resolved, set.Folder)) RaiseForeign(marker, resolved);
    return resolved;
}

QByteArray MarkerPath(const QString& path, const QString& folder) {
    return QFile::encodeName(QDir(folder).relativeFilePath(path)).toPercentEncoding();
}

QByteArray Line(const TImage& image, const QString& folder) {
    // The kind follows Kept first, then whether Keep is set; only a swap record carries Keep as a
    // fifth field.
    const char* kind = image.Kept ? "copy " : image.Keep.isEmpty() ? "rename " : "swap ";
    QByteArray line = QByteArray(kind) + QByteArray::number(image.Print.Size) + ' ' +
                      QByteArray::number(image.Print.Hash, 16) + ' ' +
                      MarkerPath(image.Path, folder);
    if (!image.Keep.isEmpty()) line += ' ' + MarkerPath(image.Keep, folder);
    return line + '\n';
}

TImage ParseLine(const QByteArray& line, const QString& marker, const TSet& set) {
    const QList<QByteArray> parts = line.split(' ');
    // A record has four fields, five for swap: "rename 4096 1f3a Client.P25.new" parses to size
    // 4096 and hash 0x1f3a.
    const bool swap = parts.size() == 5 && parts[0] == "swap";
    if (!swap && (parts.size() != 4 || (parts[0] != "copy" && parts[0] != "rename")))
        RaiseDamaged(marker);
    bool sizeOk = false, hashOk = false;
    TImage image;
    image.Kept = parts[0] == "copy";
    image.Print.Size = parts[1].toLongLong(&sizeOk);
    image.Print.Hash = parts[2].toULongLong(&hashOk, 16);
    if (!sizeOk || !hashOk || image.Print.Size <= 0) RaiseDamaged(marker);
    image.Path = PathOf(parts[3], marker, set);
    if (swap) image.Keep = PathOf(parts[4], marker, set);
    return image;
}

// Own images sit beside their files under the direction's names; a kept
// pair (copied back on undo, or taking the files' places on redo) is one
// pair of the set's kept copies.
void CheckNames(const char* mode, const TImage (&images)[2], const QString& marker,
                const TSet& set) {
    // The first record fixes the kind and both must share it, so a marker never mixes kept with
    // own images or swap with plain ones.
    const bool kept = images[0].Kept;
    const bool swap = !images[0].Keep.isEmpty();
    for (int i = 0; i < 2; ++i) {
        const TImage& image = images[i];
        if (image.Kept != kept || image.Keep.isEmpty() == swap) RaiseDamaged(marker);
        // Own images must bear exactly the name ImageOf gives their file in this direction, such
        // as Client.P25.undo in undo mode.
        if (!kept && image.Path != ImageOf(set.Files[i], mode)) RaiseForeign(marker, image.Path);
    }
    if (!kept && !swap) return;
    // Kept copies come back only on undo and swapped pairs only on redo. The pair's employee file
    // must pass KeptPairFits, and its second file must be the company file CompanyFileOf derives
    // from it.
    if (mode != (kept ? Undo : Redo)) RaiseDamaged(marker);
    const QString pair[2] = {kept ? images[0].Path : images[0].Keep,
                             kept ? images[1].Path : images[1].Keep};
    if (!KeptPairFits(set, pair[0])) RaiseForeign(marker, pair[0]);
    if (pair[1] != Resolved(TDataModule::CompanyFileOf(pair[0]))) RaiseForeign(marker, pair[1]);
}

} // namespace

// Only the parent folder is canonicalized, so a link as the last component stays itself; a folder
// that does not exist yields the cleaned absolute path.
QString Resolved(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : QDir(folder).filePath(info.fileName());
}

QString ImageOf(const QString& file, const char* mode) {
    return file + (mode == Undo ? QStringLiteral(".undo") : QStringLiteral(".new"));
}

QString FilesRefusal(const TSet& set) {
    const QString names[2] = {QDir(set.Folder).filePath(set.Name),
                              TDataModule::CompanyFileOf(QDir(set.Folder).filePath(set.Name))};
    for (int i = 0; i < 2; ++i)
        if (!Inside(set.Files[i], set.Folder))
            return TildeToLineBreak(
                QStringLiteral("%1 is a link to %2, outside the client's folder.~A change to "
                               "this client could not be finished or undone there after a "
                               "stop, so it is not made; keep the client's files in its folder.")
                    .arg(names[i], set.Files[i]));
    return {};
}

// A kept pair must lie below the folder, be neither the set itself nor the file its employee file
// links to, and bear the set's name or one of its four quarterly names, such as Client_3Q.P25.
bool KeptPairFits(const TSet& set, const QString& keptEmployeeFile) {
    const QString kept = Resolved(keptEmployeeFile);
    if (!Inside(kept, set.Folder)) return false;
    const QString self = Resolved(QDir(set.Folder).filePath(set.Name));
    if (kept == self || kept == set.Files[0]) return false;
    const QString name = QFileInfo(kept).fileName();
    if (name == set.Name) return true;
    for (int quarter = 1; quarter <= 4; ++quarter)
        if (name == QuarterName(set.Name, quarter)) return true;
    return false;
}

QByteArray Text(const char* mode, const TImage (&images)[2], const QString& folder) {
    QByteArray text = QByteArray(kHead) + mode + '\n';
    for (const TImage& image : images)
        text += Line(image, folder);
    return text;
}

const char* Read(int fd, const QString& marker, const TSet& set, TImage (&images)[2]) {
    QByteArray content;
    char chunk[4096];
    // Reads until the content passes 64 KiB, so one last chunk may go beyond it, stopping at end
    // of file or on an error. EINTR retries the same offset, and pread leaves the descriptor's own
    // offset untouched.
    for (off_t at = 0; content.size() <= 64 * 1024;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        content.append(chunk, qsizetype(got));
        at += got;
    }
    // A whole marker ends with a newline, so the last split part is empty: two parts for the
    // header alone, four for the header and two records. Anything else, or an unknown header, is
    // damage.
    const QList<QByteArray> lines = content.split('\n');
    const char* mode = nullptr;
    for (const char* m : {Undo, Redo})
        if (lines.front() == QByteArray(kHead) + m) mode = m;
    if (!mode || lines.back() != QByteArray() || (lines.size() != 2 && lines.size() != 4))
        RaiseDamaged(marker);
    if (const QString refusal = FilesRefusal(set); !refusal.isEmpty()) throw EInOutError(refusal);
    for (int i = 0; i < 2; ++i)
        // The older form names the set's own images and records nothing.
        images[i] = lines.size() == 2 ? TImage{ImageOf(set.Files[i], mode), false, {}, {}}
                                      : ParseLine(lines[i + 1], marker, set);
    CheckNames(mode, images, marker, set);
    return mode;
}

} // namespace JournalMarker
