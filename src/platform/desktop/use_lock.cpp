#include "platform/desktop/use_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "platform/desktop/holder_note.h"

namespace desktop {

namespace {

// The one byte the lock takes. SQLite locks a database on its pending byte
// at 1 GiB (0x40000000), the reserved byte after it and the 510 bytes of its
// shared range (to 0x400001FF), and its data never reaches 2^48 bytes (at
// most 2^32 pages of at most 64 KiB). The byte at 2^50 lies far beyond both,
// so this lock never meets a lock of SQLite's, not even one of this process's
// own connections, nor a byte SQLite reads or writes, which counts on a
// server that keeps other programs off a locked range.
constexpr off_t guardByte = off_t{1} << 50;

// Open-file-description locks: unlike a process's record locks they belong to
// the open file, so neither another descriptor's close nor SQLite's unlocking
// drops them, and two claims in one process keep each other out as two
// processes do. Against SQLite's record locks they count only where the
// ranges meet, which they never do. The system passes them to a shared
// folder's server like any record lock.
struct flock guard(short type) { return {.l_type = type, .l_whence = SEEK_SET, .l_start = guardByte, .l_len = 1}; }

// The note beside the database file itself, where a copy that reached the
// file through a link looks too.
std::string notePath(const std::string& path) {
    std::error_code unresolved;
    const std::filesystem::path file = std::filesystem::canonical(path, unresolved);
    return (unresolved ? path : file.string()) + ".lock";
}

}  // namespace

UseLock::UseLock(const std::string& path, Use use, const std::string& computer) {
    const auto fail = [&] { reason_ = path + ": " + std::strerror(errno); };
    // A copy that only reads opens it for reading: it may have no right to
    // write it. Never waits on a pipe standing at the path.
    database_ = ::open(path.c_str(), (use == Use::Writing ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    struct stat file{};
    if (database_ < 0 || ::fstat(database_, &file) != 0) {
        fail();
        return;
    }
    const short type = use == Use::Writing ? F_WRLCK : F_RDLCK;
    // A holder that lets go between the two questions below is asked about again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock lock = guard(type);
        if (::fcntl(database_, F_OFD_SETLK, &lock) == 0) {
            state_ = State::Held;
            if (use == Use::Writing) note_ = recordHolder(notePath(path), file, computer);
            return;
        }
        struct flock holder = guard(type);  // asks for the lock that keeps this one out
        if ((errno != EAGAIN && errno != EACCES) || ::fcntl(database_, F_OFD_GETLK, &holder) != 0) {
            fail();
            return;
        }
        if (holder.l_type == F_UNLCK) continue;
        // Copies that share it for reading record no computer.
        if (holder.l_type == F_WRLCK) holder_ = recordedHolder(notePath(path), file);
        break;
    }
    // Also when holders came and went as fast as they were asked about: one holds it.
    state_ = State::Taken;
}

UseLock::~UseLock() {
    if (note_ >= 0) ::close(note_);
    if (database_ >= 0) ::close(database_);
}

std::string computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace desktop
