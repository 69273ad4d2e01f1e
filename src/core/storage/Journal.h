#pragma once

#include <QString>
#include <functional>

class TDataModule;

// Makes a change to a client file set (the ".P25" and its ".C25") all or
// nothing. A crash, kill or full disk at any moment leaves the set as it was
// before or as it is after the change, and the next open puts it right
// without asking.
//
// On disk, beside the client files (Client.P25 / Client.C25):
//   Client.J25         the marker: while it exists the set is mid-change;
//                      it names the direction ("undo" or "redo")
//   Client.P25.undo    undo mode: the files as they were before the change
//   Client.C25.undo
//   Client.P25.new     redo mode: the finished replacements
//   Client.C25.new
//   Client.J25.tmp     the marker being written (holds the journal's lock)
// Every image is complete and fsynced before the marker appears; the marker
// is written whole and renamed into place, then the directory is fsynced.
// Recovery renames each image still present over its file (a missing image
// was already renamed), so a crash during recovery only repeats it. A live
// journal holds an open-file-description lock on its marker, so another
// process never "recovers" a change that is still running.
//
// Usage for a change made through the open record sets (Close Quarter):
//
//     TJournal::RunGuarded(dm, [&] {
//         ResetPayroll(dm, rpMonth);
//         ResetPayroll(dm, rpQuarter);
//         ... change dm.CompanyRec ...
//         dm.RSCompany.PostRec();
//     });
//
// Ask the questions and make the quarterly copies before, show the final
// message after. When the change raises, the set is rolled back, reopened
// (without the password prompt) and the exception passed on.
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
    // Makes the change durable (fsyncs both files), then drops the marker and
    // the images. After the marker is gone nothing can fail any more.
    void Commit();
    // Puts the images back. The record sets of the files must be closed
    // (their handles would keep writing into the replaced files).
    void Rollback();

    // Redo mode: replaces both files of this set by copies of the set of
    // sourceEmployeeFile, both or neither. A missing or unreadable source
    // raises ECopyFileException with the system's text before anything changed.
    void ReplaceFrom(const QString& sourceEmployeeFile);

    // Runs change on the open set of dm between Begin and Commit; see above.
    static void RunGuarded(TDataModule& dm, const std::function<void()>& change);

    // Finishes an interrupted change of the set of employeeFile (rolls an undo
    // journal back, a redo journal forward) and removes leftovers; nothing
    // when the set is clean or its journal is still running elsewhere.
    // Raises EInOutError when the set cannot be put right.
    static void Recover(const QString& employeeFile);
    // True while the set of employeeFile has a marker on disk.
    static bool Pending(const QString& employeeFile);

    static QString MarkerFileOf(const QString& employeeFile);

private:
    enum class TState { Idle, Running, Done };

    void Acquire();
    void Release();
    void WriteMarker(const char* mode);
    void Settle(bool undo);

    QString FFiles[2]; // the ".P25" and the ".C25"
    QString FMarker;
    QString FTemp;    // the marker being written
    int FLockFd = -1; // the marker's inode, locked while this journal lives
    TState FState = TState::Idle;
};
