#include "core/storage/ShareLock.h"

#include <fcntl.h>
#include <unistd.h>

namespace ShareLock {
namespace {

enum Slot : off_t { kReads = 0, kWrites = 1, kDeniesRead = 2, kDeniesWrite = 3 };
constexpr off_t kBase = off_t(0x7FFFFFFF00000000LL);

bool Lock(int fd, Slot slot, short type) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = kBase + slot;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// True when another open of the file holds the slot.
bool HeldByOthers(int fd, Slot slot) {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kBase + slot;
    fl.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return true;
    return fl.l_type != F_UNLCK;
}

void ReleaseAll(int fd) {
    struct flock fl = {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kBase;
    fl.l_len = 4;
    fcntl(fd, F_OFD_SETLK, &fl);
}

} // namespace

bool Acquire(int fd, const TAccess& access) {
    // Announce first, then look: two opens racing each other both see the
    // other and both fail, never both succeed.
    const struct {
        bool on;
        Slot mine;
        Slot conflicting;
    } claims[] = {
        {access.Read, kReads, kDeniesRead},
        {access.Write, kWrites, kDeniesWrite},
        {access.DenyRead, kDeniesRead, kReads},
        {access.DenyWrite, kDeniesWrite, kWrites},
    };
    for (const auto& c : claims)
        if (c.on && !Lock(fd, c.mine, F_RDLCK)) {
            ReleaseAll(fd);
            return false;
        }
    for (const auto& c : claims)
        if (c.on && HeldByOthers(fd, c.conflicting)) {
            ReleaseAll(fd);
            return false;
        }
    return true;
}

} // namespace ShareLock
