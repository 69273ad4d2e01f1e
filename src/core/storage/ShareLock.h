#pragma once

// Windows-style share modes for an open file, built from open-file-description
// locks on four bytes far past any record (so they never touch file contents):
// one byte says "someone reads", one "someone writes", one "someone denies
// reading", one "someone denies writing". The locks belong to the descriptor
// and vanish when it is closed, also when the process dies.
namespace ShareLock {

struct TAccess {
    bool Read = false;
    bool Write = false;
    bool DenyRead = false;
    bool DenyWrite = false;
};

// Takes the locks of `access` on fd and checks them against every other open
// of the file. False (and nothing held) when the file's current users and
// this open exclude each other.
bool Acquire(int fd, const TAccess& access);

} // namespace ShareLock
