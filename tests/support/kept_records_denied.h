#pragma once
// For a test of a disk that fails the journal of the kept files' records: while
// this lives, SQLite refuses to create their table on the connection, with its
// own "not authorized".
#include <sqlite3.h>

#include <cstring>

namespace testing_support {

class KeptRecordsDenied {
public:
    explicit KeptRecordsDenied(sqlite3* db) : db_(db) { sqlite3_set_authorizer(db_, deny, nullptr); }
    ~KeptRecordsDenied() { sqlite3_set_authorizer(db_, nullptr, nullptr); }
    KeptRecordsDenied(const KeptRecordsDenied&) = delete;
    KeptRecordsDenied& operator=(const KeptRecordsDenied&) = delete;

private:
    static int deny(void*, int action, const char* table, const char*, const char*, const char*) {
        return action == SQLITE_CREATE_TABLE && std::strcmp(table, "ZadrzaniFajlovi") == 0 ? SQLITE_DENY : SQLITE_OK;
    }
    sqlite3* const db_;
};

}  // namespace testing_support
