#pragma once
// For a test of a disk that fails the kept files' records: while this lives,
// SQLite refuses one kind of statement on their table (creating it, unless
// told otherwise: deleting from it, reading it) on the connection, with its
// own "not authorized" (or, for a read, its "access ... is prohibited").
#include <sqlite3.h>

#include <cstring>

namespace testing_support {

class KeptRecordsDenied {
public:
    explicit KeptRecordsDenied(sqlite3* db, int action = SQLITE_CREATE_TABLE) : db_(db), action_(action) {
        sqlite3_set_authorizer(db_, deny, this);
    }
    ~KeptRecordsDenied() { sqlite3_set_authorizer(db_, nullptr, nullptr); }
    KeptRecordsDenied(const KeptRecordsDenied&) = delete;
    KeptRecordsDenied& operator=(const KeptRecordsDenied&) = delete;

private:
    static int deny(void* self, int action, const char* table, const char*, const char*, const char*) {
        const bool denied = action == static_cast<KeptRecordsDenied*>(self)->action_ && table &&
                            std::strcmp(table, "ZadrzaniFajlovi") == 0;
        return denied ? SQLITE_DENY : SQLITE_OK;
    }
    sqlite3* const db_;
    const int action_;
};

}  // namespace testing_support
