// A failure inside a transaction or savepoint is shown only once what it held
// is let go: while the message waits for the user, another program on the
// same file writes without waiting.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "shell/database_file.h"
#include "shell/row_changes.h"
#include "shell/sql1.h"
#include "shell/statement.h"
#include "shell/stored_rows.h"
#include "shell/vocabulary.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

// program is opened through openDatabase; other is a plain connection with no busy timeout. Each
// time a message is shown, ui.whileMessageUp makes other insert into w and records "written" or
// SQLite's error.
class MessagesAfterRollback : public ::testing::Test {
protected:
    void SetUp() override {
        opened = shell::openDatabase(file);
        ASSERT_EQ(opened.state, shell::DatabaseState::Writable);
        program = opened.db;
        ASSERT_TRUE(shell::MISCSQL1(
            program, "CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE);"
                "CREATE TABLE p (ID INTEGER PRIMARY KEY);"
                "CREATE TABLE c (P INTEGER REFERENCES p (ID) DEFERRABLE INITIALLY DEFERRED);"
                "CREATE TABLE w (ID INTEGER PRIMARY KEY);"
                "INSERT INTO t VALUES (1, 'a'), (2, 'b');"
                "PRAGMA foreign_keys = ON;"));
        // Another program: it gives up on a lock at once (no busy timeout).
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // If program still held its lock while a message was up, other's insert would fail at once
        // and its error text would be recorded instead of "written".
        ui.whileMessageUp = [this] {
            const int rc = sqlite3_exec(other, "INSERT INTO w DEFAULT VALUES", nullptr, nullptr, nullptr);
            writes.push_back(rc == SQLITE_OK ? "written" : sqlite3_errmsg(other));
        };
    }
    void TearDown() override {
        sqlite3_close(other);
        sqlite3_close(program);
    }
    // "a,b" means every row a case inserted into t was rolled back.
    std::string names() { return shell::SQL(program, "SELECT group_concat(Name, ',') FROM t").value().at(0, 0); }

    testing_support::TempFolder folder;
    const std::string file = folder.file("Kasavel.db");
    shell::OpenedDatabase opened;
    sqlite3* program = nullptr;  // the program's connection
    sqlite3* other = nullptr;
    testing_support::RecordingInteraction ui;
    std::vector<std::string> writes;  // the other program's writes, one a message
};

TEST_F(MessagesAfterRollback, TheOtherProgramWritesWhileTheMessageIsUp) {
    const std::string problem = "info|" + vocab::CPORGRESKA + "|" + vocab::CPORPROBLEMIPRIUPDATE;
    struct Case {
        const char* what;
        std::function<void(sqlite3*)> fail;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"a statement that fails",
         [](sqlite3* db) {
             shell::Transaction t(db);
             ASSERT_TRUE(t.run("INSERT INTO t (Name) VALUES ('x')"));
             // 'a' is already in t, so the UNIQUE constraint fails.
             EXPECT_FALSE(t.run("INSERT INTO t (Name) VALUES ('a')"));
         },
         {"stop||UNIQUE constraint failed: t.Name Query is : INSERT INTO t (Name) VALUES ('a')"}},
        {"a commit that fails",
         [](sqlite3* db) {
             shell::Transaction t(db);
             // c's row 5 refers to no row of p, and the deferred reference fails only at END
             // TRANSACTION.
             ASSERT_TRUE(t.run("INSERT INTO t (Name) VALUES ('x'); INSERT INTO c VALUES (5)"));
             EXPECT_FALSE(t.commit());
         },
         {"stop||FOREIGN KEY constraint failed Query is : END TRANSACTION"}},
        {"a statement meant for one row that changes none",
         [](sqlite3* db) {
             shell::Transaction t(db);
             ASSERT_TRUE(t.run("INSERT INTO t (Name) VALUES ('x')"));
             // No row has ID 9, so the update changes no row and gives the CPORZAPISNEPOSTOI
             // message rather than SQLite's.
             EXPECT_FALSE(t.runOnOneRow("UPDATE t SET Name = 'y' WHERE ID = '9'"));
         },
         {"info|" + vocab::CPORGRESKA + "|" + vocab::CPORZAPISNEPOSTOI}},
        {"a prepared statement that fails",
         [](sqlite3* db) {
             // The Statement is declared before the Transaction, so it outlives it; the shown
             // query has the bound 'a' written in.
             shell::Statement insert(db, "INSERT INTO t (Name) VALUES (?1)");
             shell::Transaction t(db);
             ASSERT_TRUE(t.run(insert, {"x"}));
             EXPECT_FALSE(t.run(insert, {"a"}));
         },
         {"stop||UNIQUE constraint failed: t.Name Query is : INSERT INTO t (Name) VALUES ('a')"}},
        {"a change of selected rows whose second row fails",
         [](sqlite3* db) {
             // Row 1 becomes 'x'; row 2 then also takes 'x' and breaks UNIQUE. This gives two
             // messages, each with its own write by other.
             shell::RowChange change{.statement = "UPDATE t SET Name = ?2 WHERE ID = ?1", .rows = ui::TextTable(2)};
             change.rows.appendRow({"1", "x"});
             change.rows.appendRow({"2", "x"});
             EXPECT_FALSE(shell::changeRows(db, change));
         },
         {"stop||UNIQUE constraint failed: t.Name Query is : UPDATE t SET Name = 'x' WHERE ID = '2'", problem}},
        {"a read of the selected rows that fails after a row",
         [](sqlite3* db) {
             const ui::TextTable list = shell::SQL(db, "SELECT ID, Name FROM t ORDER BY ID").value();
             const std::vector<int> selected = {1, 2};
             const shell::StoredLines lines(list, selected, 0);
             const outcome::Failure read = shell::readStoredLines(
                 db, lines,
                 [](const std::vector<std::string>&) {
                     // For ID 2, abs of the smallest 64-bit integer overflows, so the read fails
                     // after row 1 was read.
                     return std::string("SELECT ID, CASE ID WHEN 2 THEN abs(-9223372036854775807 - 1) END FROM t");
                 },
                 [](const ui::TextTable&) {});
             EXPECT_TRUE(read.failed());
         },
         {"stop||integer overflow Query is : SELECT ID, CASE ID WHEN 2 THEN abs(-9223372036854775807 - 1) END FROM t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.shown.clear();
        writes.clear();
        // Each case fails on the program's connection while other writes during every message.
        c.fail(program);
        EXPECT_EQ(ui.shown, c.shown);
        // One "written" is expected for each message shown.
        EXPECT_EQ(writes, std::vector<std::string>(c.shown.size(), "written"));
        EXPECT_EQ(names(), "a,b");
        // A nonzero autocommit means no transaction was left open after the failure.
        EXPECT_NE(sqlite3_get_autocommit(program), 0);
    }
}

}  // namespace
