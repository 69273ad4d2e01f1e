#pragma once

class TRecordSet;

// Puts a record set back on the record that was current when the guard was
// made, and reads that record again so that the owner's copy matches the
// file, however the code in between ends (normally, early or by an
// exception). Guards nest: each keeps its own position, unlike the set's
// one-level PushRec/PopRec.
class TRecordPositionGuard {
public:
    explicit TRecordPositionGuard(TRecordSet& rs);
    ~TRecordPositionGuard();
    TRecordPositionGuard(const TRecordPositionGuard&) = delete;
    TRecordPositionGuard& operator=(const TRecordPositionGuard&) = delete;

    // Restores now and raises a failed read, which the destructor, running
    // while another exception may be on its way, has to swallow.
    void Restore();

private:
    TRecordSet& FRs;
    int FRecord;
    bool FRestored = false;
};
