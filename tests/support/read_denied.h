#pragma once
// For a test of a read that fails: while this lives (or until lifted), SQLite
// refuses on the connection every read of the table, or of one of its
// columns, with its own "access to TABLE.COLUMN is prohibited".
#include <sqlite3.h>

#include <string>
#include <utility>

namespace testing_support {

class ReadDenied {
public:
    ReadDenied(sqlite3* db, std::string table, std::string column = "") :
        db_(db), table_(std::move(table)), column_(std::move(column)) {
        sqlite3_set_authorizer(db_, deny, this);
    }
    ~ReadDenied() { lift(); }
    ReadDenied(const ReadDenied&) = delete;
    ReadDenied& operator=(const ReadDenied&) = delete;
    void lift() { sqlite3_set_authorizer(db_, nullptr, nullptr); }

private:
    static int deny(void* self, int action, const char* table, const char* column, const char*, const char*) {
        const ReadDenied& d = *static_cast<const ReadDenied*>(self);
        const bool denied = action == SQLITE_READ && table && d.table_ == table &&
                            (d.column_.empty() || (column && d.column_ == column));
        return denied ? SQLITE_DENY : SQLITE_OK;
    }
    sqlite3* const db_;
    const std::string table_, column_;
};

}  // namespace testing_support
