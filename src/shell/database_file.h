#pragma once
// The database file as the program finds it at start-up: usable for reading
// and writing, only for reading (the file or its folder refuses writing), in
// use by another program, or no database at all.
#include <string>

struct sqlite3;

namespace shell {

enum class DatabaseState { Writable, ReadOnly, InUse, Unusable };

struct OpenedDatabase {
    sqlite3* db = nullptr;  // open for Writable and ReadOnly, else nullptr
    DatabaseState state = DatabaseState::Unusable;
    std::string path;    // the file's absolute path
    std::string reason;  // SQLite's message when the file is in use or unusable
    // The file's path and the system's reason when a folder that allows
    // writing could not give a file to write (a failing or full disk).
    std::string systemReason;
};

// Why a file in use or unusable could not be opened, as the start-up says it
// under its own first line: the file's path and SQLite's reason, then the
// system's reason when there is one.
std::string whyNotOpened(const OpenedDatabase& opened);

// Whether the system's error number of a failed open for writing means that
// the file or its folder does not allow writing (then the database is only
// for reading, or there is none), rather than a failure of the disk itself.
bool refusesWriting(int error);

// Opens the file, creating it when it is missing and its folder may be
// written. A file that cannot be written is opened for reading only, so that
// every change fails at once with the read-only message instead of midway.
// Read-only means that the file, its folder or the file system refuses
// writing; a file that the system would let be written but that could not be
// opened for writing (a failing disk) is unusable, with the reason.
OpenedDatabase openDatabase(const std::string& file);

// How long a statement of a connection opened from now on waits for another
// program's lock on the file (a backup, a look with another tool) before it
// fails with SQLite's message: 3 seconds, unless a test that holds the lock
// itself sets less so as not to sit the wait out.
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

// Whether the connection was opened for reading only.
bool readOnly(sqlite3* db);

// Said once at start-up for a read-only database, and again for every change
// that cannot be saved because of it.
extern const std::string readOnlyDatabase;
// Said at start-up when another program holds the database; SQLite's message follows.
extern const std::string databaseInUse;

}  // namespace shell
