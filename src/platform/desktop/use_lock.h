#pragma once
// The lock that keeps a database to one copy of the program: an
// operating-system lock on the database file itself, on a byte SQLite never
// locks, asked for without waiting. Whoever may open the database may take it,
// and it is on the file however the copy reached it (through a link, by
// another name), whatever lies beside it. The system lets it go however its
// holder ends (closed, killed, the computer switched off; on a shared folder
// the server lets it go once the holder's computer no longer keeps its hold
// alive), so nothing stale is ever left to clear by hand.
//
// Closing any descriptor of a file drops every lock a process's SQLite
// connections hold on it (the system's record locks belong to the process
// and the file, not to the descriptor). So the descriptor a lock opens stays
// open, whatever the answer, until the lock is destroyed; its owner destroys
// it only where no connection of the process can hold a lock on the file.
#include <string>

namespace desktop {

class UseLock {
public:
    // What a copy may do with the database, and so how it holds the lock: a
    // copy that writes holds it alone; copies that only read share it, never
    // beside one that writes.
    enum class Use { Writing, Reading };
    enum class State {
        Held,    // held as the use asks
        Taken,   // another copy holds it; holder() is its computer, where known
        Failed,  // the lock could not be asked for; reason() names the database and why
    };

    // Asks for the lock on the database at `path`, opened for writing or for
    // reading as `use` says. A copy that holds it for writing records
    // `computer` in the note beside the database (holder_note.h), for the
    // copies it keeps out to name.
    UseLock(const std::string& path, Use use, const std::string& computer);
    ~UseLock();
    UseLock(const UseLock&) = delete;
    UseLock& operator=(const UseLock&) = delete;

    State state() const { return state_; }
    const std::string& holder() const { return holder_; }
    const std::string& reason() const { return reason_; }

private:
    int database_ = -1;
    int note_ = -1;
    State state_ = State::Failed;
    std::string holder_, reason_;
};

// This computer's name as the system knows it; empty when it cannot tell.
std::string computerName();

}  // namespace desktop
