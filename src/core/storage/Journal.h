#pragma once

#include "core/storage/JournalMarker.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class TDataModule;

// Makes a change to a client file set (the ".P25" and its ".C25") all or
// nothing. A crash, kill or full disk at any moment leaves the set as it was
// before or as it is after the change, and the next open puts it right
// without asking.
//
// On disk, beside the client files (Client.P25 / Client.C25):
//   Client.J25         the marker: while it exists the set is mid-change;
//                      its first line names the direction ("undo" or
//                      "redo"), then one line per file (employee file
//                      first) names the image that puts that file right:
//                        "rename SIZE HASH PATH"  an image of its own, renamed
//                                                 over the file
//                        "copy SIZE HASH PATH"    a copy kept elsewhere (a
//                                                 backup), copied over the file
//                        "swap SIZE HASH PATH KEEP" an image of its own, renamed
//                                                 over the file after the file
//                                                 itself took the name KEEP
//                      (SIZE in bytes, HASH the image's 64-bit content hash in
//                      hex, PATH percent-encoded and relative to the marker's
//                      folder). A marker of the first line alone names the
//                      images below; their records are checked instead.
//                      A marker obeys only within its own set (JournalMarker.h).
//   Client.P25.undo    undo mode: the files as they were before the change;
//   Client.C25.undo    with kept copies, a copy being put back
//   Client.P25.new     redo mode: the finished replacements
//   Client.C25.new
//   Client.J25.tmp     the marker being written (holds the journal's lock)
// Every image is complete and fsynced before the marker appears; the marker
// is written whole and renamed into place, then the directory is fsynced.
// Recovery first checks each image against the marker (whole records of its
// file, size, hash), then renames each image still present over its file (a
// missing one was already renamed) or copies a kept copy over it, so a crash
// during recovery only repeats it. A "swap" file first takes its KEEP name
// by a hard link, so that the client's names hold a file at every step. A
// live journal holds an open-file-description lock on its marker, so another
// process never "recovers" a change that is still running, and keeps kept
// copies from being replaced. A client file that is a symbolic link (to a
// file in or below its folder) has its images beside the file it points to,
// and that file is the one restored; ReplaceFrom replaces the link itself.
// A kept pair that is a backup (ReplaceFrom's with a manifest, posting's, a
// quarter's copy) gets its manifest (BackupManifest.h) with the files it holds.
//
// Usage for a change made through the open record sets:
//
//     TJournal::RunGuarded(dm, [&] {
//         ... change dm.CompanyRec ...
//         dm.RSCompany.PostRec();
//     });
//
// Ask the questions before, show the final message after. When the change
// raises, the set is rolled back, reopened (without the password prompt) and
// the exception passed on. A command that keeps the set as it was before the
// change (posting's local backup, close quarter's quarterly copy) lets the
// journal keep it:
//
//     TJournal journal(dm.CurrentFileName);
//     journal.BeginWithCopy(dm, backupEmployeeFile);
//     TJournal::RunGuarded(dm, journal, [&] { ... });
//
// On the set's own file system the change is then made on copies beside the
// files (the open record sets are redirected to them), and the commit renames
// the files to the kept pair and the copies to the files: the disk gets the
// set once instead of a copy before and the changed set after. Elsewhere the
// kept pair is copied first and is the undo image; outside the set's folder
// (where no marker may name it) the set also keeps undo images of its own.
class TJournal {
public:
    explicit TJournal(const QString& employeeFile);
    // An unfinished journal stays on disk for the next open to roll back.
    ~TJournal();
    TJournal(const TJournal&) = delete;
    TJournal& operator=(const TJournal&) = delete;

    // Undo mode: saves images of both files, then the marker. Raises
    // ECopyFileException (nothing changed) when the images cannot be made, and
    // ERecordSetException when another process is changing the set.
    void Begin();
    // Undo mode whose images are a copy of the set kept elsewhere: replaces
    // the set of copyEmployeeFile by copies of this set, both or neither (as
    // ReplaceFrom does), then marks the change with them. The copies stay when
    // the change commits. Raises as Begin and ReplaceFrom do, with this set
    // unchanged.
    void BeginWithCopy(const QString& copyEmployeeFile);
    // The same for a change made through dm's open record sets, made on
    // copies where the kept pair shares the set's file system (see above).
    // The commit or the rollback ends the redirection.
    void BeginWithCopy(TDataModule& dm, const QString& copyEmployeeFile);
    // Makes the change durable (fsyncs both files), then drops the marker and
    // the images of its own. After the marker is gone nothing can fail any more.
    void Commit();
    // Puts the images back. The record sets of the files must be closed
    // (their handles would keep writing into the replaced files).
    void Rollback();

    // Redo mode: replaces both files of this set by copies of the set of
    // sourceEmployeeFile, both or neither; a file of the set that is a link
    // is replaced, not what it points to. A marker an earlier, dead journal
    // left is discarded, never obeyed. A missing or unreadable source raises
    // ECopyFileException with the system's text before anything changed.
    // withManifest: the set is a backup, its manifest goes with the files.
    void ReplaceFrom(const QString& sourceEmployeeFile, bool withManifest = false);

    // Runs change on the open set of dm between Begin and Commit; see above.
    static void RunGuarded(TDataModule& dm, const std::function<void()>& change);
    // The same with a journal already begun on dm's set.
    static void RunGuarded(TDataModule& dm, TJournal& journal, const std::function<void()>& change);

    // Finishes an interrupted change of the set of employeeFile (rolls an undo
    // journal back, a redo journal forward) and removes leftovers, also the
    // temporary files of copies cut off in the set's folder; nothing when the
    // set is clean or its journal is still running elsewhere. Raises
    // EInOutError when the set cannot be put right (the marker or an image is
    // damaged or missing); the files are then left as they are.
    static void Recover(const QString& employeeFile);
    // True while the set of employeeFile has a marker on disk.
    static bool Pending(const QString& employeeFile);

    static QString MarkerFileOf(const QString& employeeFile);

    using TPrint = JournalMarker::TPrint;
    using TImage = JournalMarker::TImage;

private:
    enum class TState { Idle, Running, Done };

    // settle: an earlier journal's marker is obeyed (else discarded).
    void Acquire(bool settle = true);
    void Release();
    void WriteMarker(const char* mode);
    void Install(const TImage (&images)[2], bool check);
    void Settle();
    void ReplaceFromFiles(const QString (&sources)[2], bool withManifest);
    bool BeginSwap(TDataModule& dm, const QString& copyEmployeeFile);
    void CommitSwap();
    void EndRedirect(bool keepCopies);

    JournalMarker::TSet FSet; // its Files: the ".P25" and the ".C25" (what links point to)
    QString FMarker;
    QString FTemp;    // the marker being written
    int FLockFd = -1; // the marker's inode, locked while this journal lives
    TImage FImages[2];
    int FKeptFds[2] = {-1, -1}; // kept copies, held so that nobody replaces them
    TState FState = TState::Idle;
    // A change made on copies: the set whose record sets write them, the
    // kept pair's journal (its lock held) and its claim.
    TDataModule* FSwapDm = nullptr;
    std::unique_ptr<TJournal> FKeptSet;
    int FClaimFd = -1;
    bool FMarked = false; // the marker is down: the change goes forward
};
