#include "platform/desktop/use_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/text/utf8.h"

namespace desktop {

namespace {

// Open-file-description locks: unlike a process's record locks they belong to
// the open file, so no other descriptor of the same process can drop them by
// closing, and two claims in one process keep each other out as two
// processes do. The system passes them to a shared folder's server like any
// record lock.
struct flock wholeFile(short type) {
    struct flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however long the file grows
    return lock;
}

// Where the system refuses to write (the file's or its folder's rights, a
// read-only disk), as opposed to a failure of the disk itself.
bool refusesWriting(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The computer a holder for writing recorded: the file's first line, when it
// is text; nothing when the file holds none.
std::string recordedComputer(int fd) {
    char bytes[HOST_NAME_MAX + 2];
    const ssize_t read = ::pread(fd, bytes, sizeof bytes, 0);
    if (read <= 0) return {};
    std::string_view line(bytes, static_cast<std::size_t>(read));
    line = line.substr(0, line.find('\n'));
    return utf8::valid(line) && !utf8::showsNothing(line) ? std::string(line) : std::string();
}

// Only a help for the copy kept out: a name that cannot be written leaves it
// without one, and the lock guards as well.
bool recordComputer(int fd, const std::string& computer) {
    const std::string line = computer + "\n";
    return ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size()) &&
           ::ftruncate(fd, static_cast<off_t>(line.size())) == 0;
}

}  // namespace

UseLock::UseLock(const std::string& path, Use use, const std::string& computer) {
    // Never waits on a pipe standing at the path.
    constexpr int flags = O_CLOEXEC | O_NONBLOCK;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
    if (fd_ < 0 && use == Use::Reading && refusesWriting(errno)) {
        fd_ = ::open(path.c_str(), O_RDONLY | flags);
        // No copy that writes has held it: each one makes the file first.
        if (fd_ < 0 && errno == ENOENT) return;
    }
    if (fd_ < 0) {
        fail(path, errno);
        return;
    }
    const short type = use == Use::Writing ? F_WRLCK : F_RDLCK;
    // A holder that lets go between the two questions below is asked about again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock lock = wholeFile(type);
        if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0) {
            state_ = State::Held;
            if (use == Use::Writing) recordComputer(fd_, computer);
            return;
        }
        struct flock holder = wholeFile(type);  // asks for the lock that keeps this one out
        if ((errno != EAGAIN && errno != EACCES) || ::fcntl(fd_, F_OFD_GETLK, &holder) != 0) {
            fail(path, errno);
            return;
        }
        if (holder.l_type == F_UNLCK) continue;
        // Copies that share it for reading record no computer: what the file
        // says then is an earlier holder's.
        if (holder.l_type == F_WRLCK) holder_ = recordedComputer(fd_);
        break;
    }
    // Also when holders came and went as fast as they were asked about: one holds it.
    state_ = State::Taken;
    release();
}

void UseLock::fail(const std::string& path, int error) {
    state_ = State::Failed;
    reason_ = path + ": " + std::strerror(error);
    release();
}

UseLock::~UseLock() { release(); }

UseLock::UseLock(UseLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unheld)),
      holder_(std::move(other.holder_)),
      reason_(std::move(other.reason_)) {}

UseLock& UseLock::operator=(UseLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Unheld);
        holder_ = std::move(other.holder_);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

void UseLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace desktop
