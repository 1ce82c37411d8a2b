#pragma once
// An empty database in memory for one test, closed when the test ends. Made
// the application's database, it gives the application its own back at the end.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "shell/app_state.h"
#include "shell/sql1.h"

namespace testing_support {

class MemoryDatabase {
public:
    MemoryDatabase() { open(); }
    ~MemoryDatabase() {
        if (madeApp_) shell::app().DB = previousApp_;
        sqlite3_close(db_);
    }
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

    // Stands wherever a connection is asked for.
    operator sqlite3*() const { return db_; }

    // Fills it; a statement that fails fails the test, naming the statement.
    void run(const std::string& sql) const { ASSERT_TRUE(shell::MISCSQL1(db_, sql)) << sql; }

    // The application's database (shell::app().DB) until this ends.
    void makeAppDatabase() {
        if (!madeApp_) previousApp_ = shell::app().DB;
        madeApp_ = true;
        shell::app().DB = db_;
    }

    // An empty database in place of this one, for a test whose cases each
    // start on a fresh one.
    void startOver() {
        sqlite3_close(db_);
        open();
        if (madeApp_) shell::app().DB = db_;
    }

private:
    void open() {
        if (sqlite3_open(":memory:", &db_) == SQLITE_OK) return;
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("no database in memory");
    }

    sqlite3* db_ = nullptr;
    sqlite3* previousApp_ = nullptr;
    bool madeApp_ = false;
};

}  // namespace testing_support
