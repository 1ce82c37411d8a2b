#include "shell/database_file.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace shell {

const std::string readOnlyDatabase =
    "Базата Kasavel.db е само за читање: фајлот или фолдерот во кој се наоѓа не дозволува запишување. "
    "Податоците може да се прегледуваат, печатат и извезуваат, но ниту една промена не може да се зачува.";
const std::string databaseInUse =
    "Базата Kasavel.db ја користи друга програма, па не може да се отвори. "
    "Затворете ја другата програма и стартувајте повторно.";

namespace {

int busyTimeout = 3000;

// SQLite opened for reading only a file that the system lets be written.
const std::string notOpenedForWriting =
    "фајлот не се отвори за запишување, иако ни тој ни фолдерот не го забрануваат запишувањето";

// What the file system says of writing the file: allowed, refused (the file,
// its folder or the file system itself does not allow it), or not known for a
// reason of the system's (a failing disk), which is said should the file
// then not open for writing.
struct Writing {
    bool refused = false;
    std::string reason;
};

Writing writingAsked(const std::string& file) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).string();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0) return {.refused = true};
    // Writing needs the folder too: SQLite keeps its journal beside the file.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return refusesWriting(errno) ? Writing{.refused = true} : Writing{.reason = folder + ": " + std::strerror(errno)};
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT)
        return refusesWriting(errno) ? Writing{.refused = true} : Writing{.reason = path + ": " + std::strerror(errno)};
    return {};
}

// Whether the file opens for writing now, asked of the system itself: SQLite
// opens a file it cannot write for reading only, or not at all, without a
// word of the system's reason. A file made only to ask is removed again.
Writing writingTried(const std::string& file) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
        if (!existed) ::unlink(file.c_str());
        return {};
    }
    if (refusesWriting(error)) return {.refused = true};
    return {.reason = std::filesystem::absolute(file, ec).string() + ": " + std::strerror(error)};
}

}  // namespace

bool refusesWriting(int error) {
    // A folder in the file's place refuses a database as well.
    return error == EACCES || error == EPERM || error == EROFS || error == EISDIR;
}

OpenedDatabase openDatabase(const std::string& file) {
    OpenedDatabase opened;
    std::error_code ec;
    opened.path = std::filesystem::absolute(file, ec).string();
    const Writing asked = writingAsked(file);
    const bool writable = !asked.refused;
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, busyTimeout);
    // A file that is no SQLite database fails its first read.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        opened.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        opened.state = rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? DatabaseState::InUse : DatabaseState::Unusable;
        if (rc == SQLITE_CANTOPEN && writable) opened.systemReason = writingTried(file).reason;
        sqlite3_close(db);
        return opened;
    }
    const bool openedReadOnly = sqlite3_db_readonly(db, "main") == 1;
    if (writable && openedReadOnly) {
        // Read-only only when writing is refused after all; a failing or full
        // disk is no such refusal: the program ends with the reason.
        const Writing tried = writingTried(file);
        if (!tried.refused) {
            opened.reason = notOpenedForWriting;
            opened.systemReason = !tried.reason.empty() ? tried.reason : asked.reason;
            sqlite3_close(db);
            return opened;
        }
    }
    opened.db = db;
    opened.state = openedReadOnly ? DatabaseState::ReadOnly : DatabaseState::Writable;
    return opened;
}

std::string whyNotOpened(const OpenedDatabase& opened) {
    return opened.path + ": " + opened.reason + (opened.systemReason.empty() ? "" : "\r\n" + opened.systemReason);
}

int busyTimeoutMs() { return busyTimeout; }
void setBusyTimeoutMs(int ms) { busyTimeout = ms; }

bool readOnly(sqlite3* db) { return db && sqlite3_db_readonly(db, "main") == 1; }

}  // namespace shell
