#include "shell/database_file.h"

#include <fcntl.h>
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

bool mayWrite(const std::string& file) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(file, ec).parent_path();
    // Writing needs the folder too: SQLite keeps its journal beside the file.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    return !std::filesystem::exists(file, ec) || ::access(file.c_str(), W_OK) == 0;
}

// Why the file cannot be opened for writing although its folder allows it:
// SQLite then opens it for reading only, or not at all, without a word of
// the system's reason. The empty text when it can be opened now, or refuses
// writing after all. A file made only to ask is removed again.
std::string whyNotWritable(const std::string& file) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
        if (!existed) ::unlink(file.c_str());
        return {};
    }
    if (refusesWriting(error)) return {};
    return std::filesystem::absolute(file, ec).string() + ": " + std::strerror(error);
}

}  // namespace

bool refusesWriting(int error) {
    // A folder in the file's place refuses a database as well.
    return error == EACCES || error == EPERM || error == EROFS || error == EISDIR;
}

OpenedDatabase openDatabase(const std::string& file) {
    OpenedDatabase opened;
    const bool writable = mayWrite(file);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, busyTimeout);
    // A file that is no SQLite database fails its first read.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        opened.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        opened.state = rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? DatabaseState::InUse : DatabaseState::Unusable;
        if (rc == SQLITE_CANTOPEN && writable) opened.systemReason = whyNotWritable(file);
        sqlite3_close(db);
        return opened;
    }
    const bool openedReadOnly = sqlite3_db_readonly(db, "main") == 1;
    if (writable && openedReadOnly) {
        // A failing or full disk is no folder that refuses writing: the program ends with its reason.
        opened.systemReason = whyNotWritable(file);
        if (!opened.systemReason.empty()) {
            sqlite3_close(db);
            return opened;
        }
    }
    opened.db = db;
    opened.state = writable && !openedReadOnly ? DatabaseState::Writable : DatabaseState::ReadOnly;
    return opened;
}

int busyTimeoutMs() { return busyTimeout; }
void setBusyTimeoutMs(int ms) { busyTimeout = ms; }

bool readOnly(sqlite3* db) { return db && sqlite3_db_readonly(db, "main") == 1; }

}  // namespace shell
