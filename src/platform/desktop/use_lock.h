#pragma once
// The lock that keeps a file to one copy of the program: an operating-system
// lock on a small lock file, asked for without waiting. The system lets it go
// however its holder ends (closed, killed, the computer switched off; on a
// shared folder the server lets it go once the holder's computer no longer
// keeps its hold alive), so nothing stale is ever left to clear by hand. The
// lock file stays when its holder ends: removing it would let two copies lock
// two different files of one name.
#include <string>

namespace desktop {

class UseLock {
public:
    // What a copy may do with what the lock guards, and so how it holds the
    // lock: a copy that writes holds it alone; copies that only read share
    // it, never beside one that writes.
    enum class Use { Writing, Reading };
    enum class State {
        Held,    // held as the use asks
        Unheld,  // nothing to hold: for reading, where there is no lock file and none may be made
        Taken,   // another copy holds it; holder() is its computer, where known
        Failed,  // the lock could not be asked for; reason() names the lock file and why
    };

    // Holds nothing.
    UseLock() = default;
    // Asks for the lock on the file at `path`, made when missing. A copy that
    // holds it for writing records `computer` in the file, for the copies it
    // keeps out to name. For reading, a lock file that refuses writing (its
    // rights, its folder's, a read-only disk) is locked through a descriptor
    // that only reads.
    UseLock(const std::string& path, Use use, const std::string& computer);
    ~UseLock();
    UseLock(UseLock&& other) noexcept;
    UseLock& operator=(UseLock&& other) noexcept;
    UseLock(const UseLock&) = delete;
    UseLock& operator=(const UseLock&) = delete;

    State state() const { return state_; }
    const std::string& holder() const { return holder_; }
    const std::string& reason() const { return reason_; }

private:
    void fail(const std::string& path, int error);
    void release();
    int fd_ = -1;
    State state_ = State::Unheld;
    std::string holder_, reason_;
};

// This computer's name as the system knows it; empty when it cannot tell.
std::string computerName();

}  // namespace desktop
