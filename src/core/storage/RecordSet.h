#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

enum TFileOpenMode { omOpenRead, omOpenWrite, omOpenReadWrite };
enum TFileShareMode {
    smShareCompat,
    smShareExclusive,
    smShareDenyWrite,
    smShareDenyRead,
    smShareDenyNone
};

class TRecordSet;
using TRecordSetEvent = std::function<void(TRecordSet& sender)>;

// Record-at-a-time access to a file of fixed-size records numbered from 1.
// The file has no header: record n is the n-th RecSize bytes. One buffer, a
// current record number and a one-level saved position; events around every
// operation let the owner copy its record in and out of the buffer.
//
// The record set never asks or shows anything: a failed open, a full file
// and a refused delete raise ERecordSetException with the texts below, and
// the commands that delete ask DelMsgText themselves (see CheckCanDelete).
//
// Share modes are advisory locks held for as long as the file is open, so a
// second program (or a second open in this one) that asks for write access to
// a file opened with smShareDenyWrite falls back to browse-only.
class TRecordSet {
public:
    TRecordSet();
    virtual ~TRecordSet();
    TRecordSet(const TRecordSet&) = delete;
    TRecordSet& operator=(const TRecordSet&) = delete;

    virtual void OpenRecSet();
    virtual void CloseRecSet();
    virtual void RootRec();
    virtual void PostRec();
    virtual void NewRec();
    virtual void GetRec();
    virtual void FirstRec();
    virtual void LastRec();
    virtual void NextRec();
    virtual void PriorRec();
    virtual void PushRec();
    virtual void PopRec();
    virtual void NewRecData();
    // Deletes the current record without asking: the command asks first.
    virtual void DeleteRec();
    // Raises DelErrText when the file holds a single record, which is never
    // deleted. DeleteRec checks it too; a command calls it before it asks.
    void CheckCanDelete() const;

    void Cancel() { FCancel = true; }

    int RecSize() const { return FRecSize; }
    void SetRecSize(int size);
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name) { FFileName = name; }
    TFileOpenMode FileOpenMode() const { return FFileOpenMode; }
    void SetFileOpenMode(TFileOpenMode mode) { FFileOpenMode = mode; }
    TFileShareMode FileShareMode() const { return FFileShareMode; }
    void SetFileShareMode(TFileShareMode mode) { FFileShareMode = mode; }
    int MaxRec() const { return FMaxRec; }
    void SetMaxRec(int max) { FMaxRec = max; }
    bool AutoCreate() const { return FAutoCreate; }
    void SetAutoCreate(bool on) { FAutoCreate = on; }
    bool ShowOpenMode() const { return FShowOpenMode; }
    void SetShowOpenMode(bool on) { FShowOpenMode = on; }

    QString OpenErrText; // a failed open
    QString NewErrText;  // NewRec on a file holding MaxRec records
    QString DelErrText;  // deleting the only record
    // The question a deleting command asks (OK/Cancel, Cancel the default);
    // an empty caption is the application title.
    QString DelMsgText, DelMsgCaption;

    // The note for an open that fell back to browse-only (with ShowOpenMode
    // set), for the command that opened the file to show; empty otherwise.
    QString OpenModeNote() const;

    TRecordSetEvent OnCreateFile, OnAfterClose, OnAfterDelete, OnAfterNewRec, OnAfterOpen,
        OnAfterPost, OnAfterRead, OnBeforeClose, OnBeforeDelete, OnBeforeNewRec, OnBeforeOpen,
        OnBeforePost;

    std::uint8_t* RecordBuffer() { return FBuffer.data(); }
    const std::uint8_t* RecordBuffer() const { return FBuffer.data(); }
    int CurrentRecord() const { return FCurRec; }
    void SetCurrentRecord(int record);
    int FirstRecord() const { return FFirstRec; }
    unsigned PriorRecord() const { return FPriorRec; }
    int LastRecord() const { return FLastRec; }
    int RecordCount() const;
    bool Active() const { return FActive; }
    bool BrowseOnly() const { return FBrowseOnly; }
    bool IsFirstRecord() const { return FCurRec == FFirstRec; }
    bool IsLastRecord() const { return FCurRec == FLastRec; }
    // False when a browse-only or read-only open would refuse a post.
    bool CanWrite() const { return !FBrowseOnly && FFileOpenMode != omOpenRead; }

    // Makes the open set read and write `path`, a copy of its file, instead;
    // its own file stays open, with its share locks, until EndRedirect: a
    // change made on a copy that then replaces the file keeps others out of
    // both. Raises ERecordSetException when the copy cannot be opened.
    void Redirect(const QString& path);
    // Keeps the copy (now under the file's own name) and lets the file go,
    // or goes back to the file and lets the copy go.
    void EndRedirect(bool keepCopy);
    bool Redirected() const { return FHeldHandle >= 0; }

    // Copies record `record` (1..LastRecord) of the open file into `into`,
    // which holds RecSize bytes, without moving the current record or firing
    // any event: what code that only reads uses.
    void ReadRecordAt(int record, void* into, std::size_t size) const;

private:
    bool Fire(const TRecordSetEvent& event); // false when the handler cancelled
    bool OpenHandle(const QString& path, TFileOpenMode openMode, TFileShareMode shareMode,
                    bool create);
    void CloseHandle();
    void ReadRecord(int record, std::uint8_t* into) const;
    void WriteRecord(int record, const std::uint8_t* from);
    void WriteBytes(int record, const std::uint8_t* from, std::size_t begin, std::size_t end);
    // Writes the buffer as record `record`, only the bytes the file does not
    // hold already when they are known.
    void WriteBuffer(int record);
    void RememberFileBytes(int record);
    [[noreturn]] void RaiseIoError(const QString& what, int error) const;
    [[noreturn]] void RaiseOpenError() const;

    int FRecSize = 32;
    std::vector<std::uint8_t> FBuffer;
    // What the file holds as record FFileBytesRecord (0: not known), as this
    // set last read or wrote it; no other writer can change it while the
    // set holds its share lock.
    std::vector<std::uint8_t> FFileBytes;
    int FFileBytesRecord = 0;
    QString FFileName;
    TFileOpenMode FFileOpenMode = omOpenReadWrite;
    TFileShareMode FFileShareMode = smShareDenyNone;
    int FFileHandle = -1; // -1 when closed
    // The set's own file while it is redirected to a copy, -1 otherwise.
    int FHeldHandle = -1;
    int FHeldLockHandle = -1;
    int FLockHandle =
        -1; // a readable descriptor for the share locks when FFileHandle is write-only
    int FFirstRec = 1;
    unsigned FPriorRec = 0;
    int FLastRec = 0;
    int FCurRec = 0;
    int FMaxRec = 10000;
    bool FActive = false;
    bool FAutoCreate = true;
    bool FCancel = false;
    bool FShowOpenMode = true;
    bool FBrowseOnly = false;
};
