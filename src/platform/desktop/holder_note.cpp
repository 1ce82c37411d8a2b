#include "platform/desktop/holder_note.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>
#include <tuple>

#include "platform/text/utf8.h"

namespace desktop {

namespace {

// The note's lock: the whole file, however long it grows.
struct flock wholeNote(short type) { return {.l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0}; }

// The note at `path`, opened as `flags` say, when it may be used: a plain file
// of one name that is not the database; else -1. What stands at the name is
// looked at first through a descriptor that opens nothing (O_PATH): no link
// is followed, no pipe is waited on, no device is woken, and its close drops
// no lock of this process's even where it is the database's file. Only the
// file looked at is then opened, through the system's own link to that
// descriptor, so nothing put at the name meanwhile is opened instead.
int plainNote(const std::string& path, int flags, const struct stat& database) {
    const int seen = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (seen < 0) return -1;
    struct stat note{};
    int fd = -1;
    if (::fstat(seen, &note) == 0 && S_ISREG(note.st_mode) && note.st_nlink == 1 &&
        !(note.st_dev == database.st_dev && note.st_ino == database.st_ino))
        fd = ::open(("/proc/self/fd/" + std::to_string(seen)).c_str(), flags | O_CLOEXEC);
    ::close(seen);
    return fd;
}

// A note made now (where a name is taken, by a link too, none is made),
// shared as the database is: its group, then its bits, which the umask cut at
// the making. A group this user is not in leaves the note in the user's own.
int madeNote(const std::string& path, const struct stat& database) {
    const mode_t bits = database.st_mode & 0666;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, bits);
    if (fd >= 0) {
        std::ignore = ::fchown(fd, static_cast<uid_t>(-1), database.st_gid);
        std::ignore = ::fchmod(fd, bits);
    }
    return fd;
}

// One line a message shows as it stands: well-formed text that shows
// something and holds no control character.
bool plainLine(std::string_view line) {
    return utf8::valid(line) && !utf8::showsNothing(line) &&
           std::none_of(line.begin(), line.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

int recordHolder(const std::string& path, const struct stat& database, const std::string& computer) {
    int fd = madeNote(path, database);
    if (fd < 0 && errno == EEXIST) fd = plainNote(path, O_RDWR, database);
    if (fd < 0) return -1;
    struct flock lock = wholeNote(F_WRLCK);
    const std::string line = computer + "\n";
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0 &&
        ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size()) &&
        ::ftruncate(fd, static_cast<off_t>(line.size())) == 0)
        return fd;
    ::close(fd);
    return -1;
}

std::string recordedHolder(const std::string& path, const struct stat& database) {
    const int fd = plainNote(path, O_RDONLY, database);
    if (fd < 0) return {};
    struct flock writer = wholeNote(F_RDLCK);  // asks for the lock of a copy that wrote it
    char bytes[HOST_NAME_MAX + 2];
    const ssize_t read = ::fcntl(fd, F_OFD_GETLK, &writer) == 0 && writer.l_type == F_WRLCK
                             ? ::pread(fd, bytes, sizeof bytes, 0)
                             : 0;
    ::close(fd);
    if (read <= 0) return {};
    std::string_view line(bytes, static_cast<std::size_t>(read));
    line = line.substr(0, line.find('\n'));
    return plainLine(line) ? std::string(line) : std::string();
}

}  // namespace desktop
