#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The journal marker's text (its layout is described in Journal.h) and what a
// marker may name. A marker found beside a client may have been put there by
// anyone who can write that folder, so it is obeyed only while it stays
// inside its own client set: the set's files (the names' link targets, which
// must lie in the set's folder), their images beside them, and a kept pair
// in or below that folder under the set's own name. Anything else refuses the
// marker before a file is moved.
namespace JournalMarker {

inline constexpr char Undo[] = "undo";
inline constexpr char Redo[] = "redo";

// What an image must match: its size and content hash.
struct TPrint {
    qint64 Size = -1; // -1: not recorded (a marker of the older form)
    quint64 Hash = 0;
};
struct TImage {
    QString Path;
    bool Kept = false; // a copy kept elsewhere: copied, never renamed or removed
    TPrint Print;
    QString Keep; // where the file it replaces goes first; empty: nowhere
};

// A client set as a marker sees it; every path absolute, with its folder's
// links resolved.
struct TSet {
    QString Folder; // the marker's folder
    QString Name;   // the employee file's name as the user gave it ("Acme.P25")
    QString Files[2];
};

// The path with the links of its folder resolved (the file itself is not
// followed); a missing folder leaves the path as given.
QString Resolved(const QString& path);

QString ImageOf(const QString& file, const char* mode);

// Empty when the set's files lie in its folder, else the refusal's text.
QString FilesRefusal(const TSet& set);

// Whether keptEmployeeFile and its company file may stand as the set's kept
// pair in a marker: inside the set's folder, named as the set (a quarter's
// copy with its "_nQ" before the first dot) and not the set itself.
bool KeptPairFits(const TSet& set, const QString& keptEmployeeFile);

QByteArray Text(const char* mode, const TImage (&images)[2], const QString& folder);

// The direction the marker names and each file's image. Raises EInOutError,
// with nothing done, for a marker that is damaged or names anything outside
// the set.
const char* Read(int fd, const QString& marker, const TSet& set, TImage (&images)[2]);

} // namespace JournalMarker
