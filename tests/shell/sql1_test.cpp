/*
 * These tests cover the shell's SQLite layer. SQL and MISCSQL1 show a failure to the user, while
 * read, exec and findTable return an outcome::Failure that holds the same message, word for word,
 * and show nothing. Each fixture holds a RecordingInteraction whose shown list records every
 * message as parts joined by '|', so a test checks both the returned outcome and what the user
 * saw. Other tests cover literal splicing (C2SQL, quoted, quotedValues), Transaction's rollback at
 * the first failure, notOneRow's kinds, and a file that a second connection holds with an
 * exclusive lock.
 */
#include "shell/sql1.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "listkit/references.h"
#include "platform/fault/fault.h"
#include "registers/edit_window.h"
#include "shell/app_state.h"
#include "shell/database_file.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"
#include "support/short_busy_timeout.h"
#include "support/temp_folder.h"

namespace {

using shell::C2SQL;
using shell::MISCSQL1;
using shell::SQL;

// The unique index on Name lets a repeated insert fail on purpose.
class Sql1 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT, Amount REAL, N INTEGER);"
                                 "CREATE UNIQUE INDEX tName ON t (Name);"));
    }
    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(Sql1, RowsComeBackAsTextInSelectOrder) {
    ASSERT_TRUE(MISCSQL1(db, "INSERT INTO t (Name, Amount, N) VALUES ('Ана', 100, 7), (NULL, 2.5, NULL);"));
    const auto rows = SQL(db, "SELECT N, Name, Amount, ID FROM t ORDER BY ID").value();
    ASSERT_EQ(rows.rows(), 2u);
    // Cells come back in the SELECT's column order. The REAL 100 reads as "100.0".
    EXPECT_EQ(rows.row(0), (std::vector<std::string>{"7", "Ана", "100.0", "1"}));
    // NULL reads as the empty string, in both the TEXT and the INTEGER column.
    EXPECT_EQ(rows.row(1), (std::vector<std::string>{"", "", "2.5", "2"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1, NoRowsIsNotAFailure) {
    // The ID is compared as quoted text. An empty result is still ok(), and nothing is shown.
    const auto r = shell::read(db, "SELECT * FROM t WHERE ID = '42'");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.value().empty());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1, RowsHandedOverOneAtATimeAreTheRowsOfTheQuery) {
    ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE d (D DATE, T TEXT); INSERT INTO d VALUES ('2026-12-10', 'Ана'), "
                             "('kiwi', NULL), ('2026-01-31', 'Петар');"));
    const std::string sql = "SELECT rowid, D, T FROM d ORDER BY rowid";
    std::vector<std::vector<std::string>> handed;
    // The callback is handed a one-row, three-column table for each result row.
    const outcome::Failure r = shell::read(db, sql, [&](const ui::TextTable& row) {
        EXPECT_EQ(row.rows(), 1u);
        EXPECT_EQ(row.columns(), 3u);
        handed.push_back(row.row(0));
    });
    EXPECT_FALSE(r.failed());
    // The whole read goes through the same conversion, including the DATE column, so the handed
    // rows must equal its rows one by one.
    const ui::TextTable whole = SQL(db, sql).value();
    ASSERT_EQ(handed.size(), whole.rows());
    for (std::size_t i = 0; i < handed.size(); ++i) EXPECT_EQ(handed[i], whole.row(i));
    // A query that fails gives its failure as every query does.
    const outcome::Failure failed = shell::read(db, "SELECT * FROM Nema", [&](const ui::TextTable&) { ADD_FAILURE(); });
    // Every failure message takes the form "<SQLite's message> Query is : <statement>".
    EXPECT_EQ(failed.message(), "no such table: Nema Query is : SELECT * FROM Nema");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1, MissingTableShowsSqliteMessageAndStatement) {
    // The quiet read shows nothing and gives the kind other.
    EXPECT_TRUE(shell::read(db, "SELECT * FROM Nema").failure().is(outcome::Failure::Kind::other));
    // Shown here, the failure comes back told: never as an empty table.
    const outcome::Result<ui::TextTable> rows = SQL(db, "SELECT * FROM Nema");
    // wasTold marks a failure that has already been shown, so callers do not show it again.
    EXPECT_TRUE(rows.failure().wasTold());
    EXPECT_TRUE(rows.failure().is(outcome::Failure::Kind::other));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "stop||no such table: Nema Query is : SELECT * FROM Nema");
}

TEST_F(Sql1, UniqueViolationIsReportedAndInsertsNothing) {
    ASSERT_TRUE(MISCSQL1(db, "INSERT INTO t (Name) VALUES ('a');"));
    const std::string insert = "INSERT INTO t (Name) VALUES ('a');";
    // The failed insert is shown once and adds no row.
    EXPECT_FALSE(MISCSQL1(db, insert));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "stop||UNIQUE constraint failed: t.Name Query is : " + insert);
    EXPECT_EQ(SQL(db, "SELECT count(*) FROM t").value().at(0, 0), "1");
}

TEST_F(Sql1, NoConnection) {
    // A null connection fails before any SQL is sent. Each of the two calls shows the connection
    // error once.
    EXPECT_TRUE(SQL(nullptr, "SELECT 1").failure().wasTold());
    EXPECT_FALSE(MISCSQL1(nullptr, "DELETE FROM t"));
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"stop||Database Connection Error!", "stop||Database Connection Error!"}));
}

// The calls under SQL, query and MISCSQL1 show nothing: their failure holds
// the message the wrappers show, word for word.
TEST_F(Sql1, TheQuietCallsReturnTheMessageTheWrappersShow) {
    // This row makes the case's second INSERT of 'a' break the unique index.
    ASSERT_TRUE(MISCSQL1(db, "INSERT INTO t (Name) VALUES ('a');"));
    struct Case {
        sqlite3* db;
        const char* statement;
        bool isQuery;
        std::string message;
    };
    const Case cases[] = {
        {db, "SELECT * FROM Nema", true, "no such table: Nema Query is : SELECT * FROM Nema"},
        {db, "INSERT INTO t (Name) VALUES ('a');", false,
         "UNIQUE constraint failed: t.Name Query is : INSERT INTO t (Name) VALUES ('a');"},
        {nullptr, "SELECT 1", true, "Database Connection Error!"},
        {nullptr, "DELETE FROM t", false, "Database Connection Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        ui.shown.clear();
        const outcome::Failure failure =
            c.isQuery ? shell::read(c.db, c.statement).failure() : shell::exec(c.db, c.statement);
        // toShow means the failure has not yet been shown to the user.
        EXPECT_TRUE(failure.toShow());
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_TRUE(ui.shown.empty());
        // showFailure shows the held message as a stop message, with an empty title.
        shell::showFailure(failure);
        EXPECT_EQ(ui.shown, std::vector<std::string>{"stop||" + c.message});
    }
    ui.shown.clear();
    const auto rows = shell::read(db, "SELECT Name FROM t");
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value().row(0), std::vector<std::string>{"a"});
    // A failure that was already told shows nothing again, which avoids showing it twice.
    shell::showFailure(outcome::Failure::told());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1, DeclaredDateColumnsReadAsDates) {
    ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE d (D DATE, T TEXT); INSERT INTO d VALUES ('2026-12-10', '2026-12-10'), ('kiwi', 'x');"));
    const auto rows = SQL(db, "SELECT D, T FROM d").value();
    // In a column declared DATE, '2026-12-10' reads as "20261210". The same text in a TEXT column
    // is left as stored.
    EXPECT_EQ(rows.row(0), (std::vector<std::string>{"20261210", "2026-12-10"}));
    // A DATE value that does not read as a date comes back empty.
    EXPECT_EQ(rows.row(1), (std::vector<std::string>{"", "x"}));
}

TEST_F(Sql1, ApostropheRoundTrips) {
    const std::string name = "O'Brien ''x''";
    // C2SQL doubles each apostrophe, so the name, with its existing pairs, matches itself exactly.
    ASSERT_TRUE(MISCSQL1(db, "INSERT INTO t (Name) VALUES (" + C2SQL(name) + ");"));
    EXPECT_EQ(SQL(db, "SELECT Name FROM t WHERE Name = " + C2SQL(name)).value().at(0, 0), name);
}

TEST(C2sql, Literals) {
    EXPECT_EQ(C2SQL("it's"), "'it''s'");
    // Text of blanks only becomes the empty literal, while other text keeps its spaces.
    EXPECT_EQ(C2SQL("   "), "''");
    EXPECT_EQ(C2SQL(""), "''");
    EXPECT_EQ(C2SQL(" a "), "' a '");
    EXPECT_EQ(C2SQL(42), "42");
    EXPECT_EQ(C2SQL(-7LL), "-7");
    EXPECT_EQ(C2SQL(2.5), "2.5");
    // A bool is spliced as 1 or 0, and numbers are left unquoted.
    EXPECT_EQ(C2SQL(true), "1");
    EXPECT_EQ(C2SQL(false), "0");
}

TEST_F(Sql1, TransactionRollsBackAtFirstFailure) {
    {
        shell::Transaction t(db);
        ASSERT_TRUE(t.open());
        EXPECT_TRUE(t.run("INSERT INTO t (Name) VALUES ('x');"));
        // The unique failure rolls the transaction back at once.
        EXPECT_FALSE(t.run("INSERT INTO t (Name) VALUES ('x');"));
        // After the rollback, run returns false without sending its statement.
        EXPECT_FALSE(t.run("INSERT INTO t (Name) VALUES ('y');"));  // nothing more is sent
        EXPECT_FALSE(t.commit());
    }
    // The first insert, which succeeded, was undone by the rollback.
    EXPECT_EQ(SQL(db, "SELECT count(*) FROM t").value().at(0, 0), "0");
}

TEST_F(Sql1, FailedCommitRollsBackAndReportsFailure) {
    ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE p (ID INTEGER PRIMARY KEY); CREATE TABLE c (P INTEGER REFERENCES p(ID) DEFERRABLE INITIALLY DEFERRED);"
                             "PRAGMA foreign_keys = ON;"));
    shell::Transaction t(db);
    // Without open(), run still succeeds here.
    ASSERT_TRUE(t.run("INSERT INTO c VALUES (5);"));  // the deferred key fails only at the commit
    // The deferred key fails only at END, and commit must then roll back rather than leave the
    // transaction open.
    EXPECT_FALSE(t.commit());
    EXPECT_EQ(SQL(db, "SELECT count(*) FROM c").value().at(0, 0), "0");
    EXPECT_FALSE(sqlite3_get_autocommit(db) == 0) << "the transaction must not stay open";
}

// A statement meant for one row that changed none or several says which, as
// a kind its caller may branch on, and shows as the program's own words.
TEST_F(Sql1, AStatementMeantForOneRowSaysWhetherItFoundNoneOrSeveral) {
    using Kind = outcome::Failure::Kind;
    // r has no primary key, so ID 2 appears on two rows.
    ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE r (ID INTEGER, Name TEXT); INSERT INTO r VALUES (1, 'a'), (2, 'b'), (2, 'c');"));
    const struct {
        const char* id;
        bool failed;
        Kind kind;
        std::string shown;
    } cases[] = {
        {"1", false, Kind::other, ""},
        {"9", true, Kind::notFound, "info|" + vocab::CPORGRESKA + "|" + vocab::CPORZAPISNEPOSTOI},
        {"2", true, Kind::severalRows, "info|" + vocab::CPORGRESKA + "|" + vocab::CPORPOVTORENIID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ui.shown.clear();
        // UPDATE Name = Name still counts each matched row as changed. The quoted ID matches the
        // INTEGER column through SQLite's column affinity.
        ASSERT_FALSE(shell::exec(db, "UPDATE r SET Name = Name WHERE ID = " + shell::quoted(c.id)).failed());
        // The count of changed rows decides the kind: 1 is no failure, 0 is notFound, and 2 is
        // severalRows.
        const outcome::Failure changed = shell::notOneRow(sqlite3_changes(db));
        EXPECT_EQ(changed.failed(), c.failed);
        EXPECT_EQ(changed.is(c.kind), c.failed);
        shell::showFailure(changed);
        // A result that is not a failure shows nothing.
        EXPECT_EQ(ui.shown, c.failed ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    }
}

TEST_F(Sql1, AQueryRunsExactlyOneStatement) {
    ASSERT_TRUE(MISCSQL1(db, "INSERT INTO t (Name) VALUES ('a');"));
    // Blanks, semicolons and comments after the statement are no statement.
    for (const char* sql : {"SELECT Name FROM t;", "SELECT Name FROM t ;  ; -- all\n", "SELECT Name FROM t /* x */"}) {
        const auto r = shell::read(db, sql);
        ASSERT_TRUE(r.ok()) << sql;
        EXPECT_EQ(r.value().rows(), 1u) << sql;
    }
    // A second statement is a program fault, raised so that what is open
    // unwinds: nothing of the text runs.
    for (const char* sql : {"SELECT Name FROM t; DELETE FROM t", "SELECT 1; SELECT 2", "SELECT 1; nonsense"}) {
        SCOPED_TRACE(sql);
        try {
            ADD_FAILURE() << "the program goes on: " << shell::read(db, sql).ok();
        } catch (const fault::ProgramFault& raised) {
            EXPECT_TRUE(std::string_view(raised.what()).ends_with(": A query holds more than one statement: " +
                                                                  std::string(sql)))
                << raised.what();
        }
    }
    // The count is still 1, so the DELETE in the first text never ran.
    EXPECT_EQ(SQL(db, "SELECT count(*) FROM t").value().at(0, 0), "1");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1, SplicedValuesStayLiterals) {
    // IDs of a foreign database may be any text; spliced in, each stays one
    // value and the statement stays one statement.
    ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE x (ID TEXT, Name TEXT);"
                             "INSERT INTO x VALUES ('1; DELETE FROM t', 'a'), ('2'' OR ''1''=''1', 'b'), ('3', 'c');"
                             "INSERT INTO t (Name) VALUES ('kept');"));
    // " 3 " keeps its blanks when quoted, so it does not match the stored '3'. Only the first two
    // IDs match, which gives the count of 2 below.
    const std::vector<std::string> ids = {"1; DELETE FROM t", "2' OR '1'='1", " 3 "};
    for (const std::string& id : ids) {
        const auto r = shell::read(db, "SELECT Name FROM x WHERE ID = " + shell::quoted(id));
        ASSERT_TRUE(r.ok()) << id;
        // Each quoted ID matches at most its own row, and never the whole table.
        EXPECT_LE(r.value().rows(), 1u) << id;
    }
    EXPECT_EQ(SQL(db, "SELECT Name FROM x WHERE ID IN (" + shell::quotedValues(ids) + ") ORDER BY Name").value().row(0),
              (std::vector<std::string>{"a"}));
    EXPECT_EQ(SQL(db, "SELECT count(*) FROM x WHERE ID IN (" + shell::quotedValues(ids) + ")").value().at(0, 0), "2");
    // An empty list splices to the empty string.
    EXPECT_EQ(shell::quotedValues({}), "");
    // The 'kept' row is still there, so no spliced text ran as a DELETE.
    EXPECT_EQ(SQL(db, "SELECT count(*) FROM t").value().at(0, 0), "1");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1, IntegerIdsCompareEqualQuoted) {
    ASSERT_TRUE(MISCSQL1(db, "INSERT INTO t (ID, Name) VALUES (7, 'a');"));
    // The text '7' matches the integer key 7 through affinity, so quoted can be used for integer
    // IDs too.
    EXPECT_EQ(SQL(db, "SELECT Name FROM t WHERE ID = " + shell::quoted("7")).value().at(0, 0), "a");
    EXPECT_EQ(SQL(db, "SELECT Name FROM t WHERE ID IN (" + shell::quotedValues({"7", "8"}) + ")").value().at(0, 0),
              "a");
}

// Another program holding the file: a read that cannot be made is said as
// SQLite says it; a lock let go within the wait lets the read pass.
class Sql1Locked : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture opens a real file, because a lock needs a second connection to the same
        // database.
        opened = shell::openDatabase(file);
        ASSERT_EQ(opened.state, shell::DatabaseState::Writable);
        ASSERT_TRUE(MISCSQL1(opened.db, "CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT); INSERT INTO t VALUES (1, 'a');"));
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // other keeps an exclusive transaction, with an uncommitted row 2, open until a test ends
        // it. Until then, opened.db can neither read nor write.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO t VALUES (2, 'b');", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override {
        sqlite3_close(other);
        sqlite3_close(opened.db);
    }
    testing_support::TempFolder folder;
    // folder is declared before file, so it is constructed first, and file's initializer can use
    // it.
    const std::string file = folder.file("Kasavel.db");
    shell::OpenedDatabase opened;
    sqlite3* other = nullptr;
    testing_support::RecordingInteraction ui;
};

// A lock nobody lets go while the test waits: given up on at once.
class Sql1LockedThroughout : public Sql1Locked {
protected:
    // Members of the derived fixture are constructed before SetUp runs, so the short wait is
    // already in force when openDatabase opens the connection.
    testing_support::ShortBusyTimeout shortWait;  // in force before SetUp opens the connection
};

TEST_F(Sql1LockedThroughout, ALockedReadIsReportedAsLocked) {
    // SQL shows the message and returns it as told, with the kind busy kept.
    const outcome::Failure locked = SQL(opened.db, "SELECT Name FROM t").failure();
    EXPECT_TRUE(locked.wasTold());
    EXPECT_TRUE(locked.is(outcome::Failure::Kind::busy));  // its kind kept for the caller
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"stop||database is locked Query is : SELECT Name FROM t"}));
    ui.shown.clear();
    // tableExists gives false when the read cannot be made, and it still shows SQLite's reason.
    EXPECT_FALSE(shell::tableExists(opened.db, "t"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].starts_with("stop||database is locked Query is : ")) << ui.shown[0];
    // A combo's lookup says SQLite's reason only, never that its table is empty.
    ui.shown.clear();
    // lookup reads through app().DB, so the test points it at the locked connection for one call
    // and then restores it.
    sqlite3* const before = shell::app().DB;
    shell::app().DB = opened.db;
    EXPECT_FALSE(registers::lookup("SELECT ID, Name, '' FROM t", "Табелата е празна!!", "", true));
    shell::app().DB = before;
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"stop||database is locked Query is : SELECT ID, Name, '' FROM t"}));
    // The rollback ends the lock and discards row 2.
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    // Once the file is free, an empty table is said as such.
    ui.shown.clear();
    shell::app().DB = opened.db;
    // WHERE ID = 0 matches no row, so lookup shows the empty-table text it was given as an info
    // message.
    EXPECT_FALSE(registers::lookup("SELECT ID, Name, '' FROM t WHERE ID = 0", "Табелата е празна!!", "", true));
    shell::app().DB = before;
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"info|Грешка!!!|Табелата е празна!!"}));
}

// Every quiet call on a file another connection holds says so by its kind, so
// that a caller can tell a locked file from no rows, and shows nothing.
TEST_F(Sql1LockedThroughout, EveryQuietCallSaysTheFileIsBusy) {
    using Kind = outcome::Failure::Kind;
    const struct {
        const char* what;
        // Each failure is taken while the cases array is built, all of them while the lock is
        // held.
        outcome::Failure failure;
    } cases[] = {
        {"read", shell::read(opened.db, "SELECT Name FROM t").failure()},
        {"read row by row", shell::read(opened.db, "SELECT Name FROM t", [](const ui::TextTable&) {})},
        {"exec", shell::exec(opened.db, "INSERT INTO t VALUES (3, 'c');")},
        {"findTable", shell::findTable(opened.db, "t").failure()},
        {"referenced", listkit::referenced(opened.db, "t", "Name", "a").failure()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.failure.is(Kind::busy));
        // The busy kind still carries the usual message that names the statement.
        EXPECT_TRUE(c.failure.message().starts_with("database is locked Query is : ")) << c.failure.message();
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1LockedThroughout, AQuietReadSaysTheFileIsLockedAndShowsNothing) {
    const auto r = shell::read(opened.db, "SELECT Name FROM t");
    EXPECT_TRUE(r.failure().is(outcome::Failure::Kind::busy));
    EXPECT_EQ(r.failure().message(), "database is locked Query is : SELECT Name FROM t");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Sql1Locked, AShortLockIsWaitedFor) {
    // The release happens on another thread, so the read below blocks in SQLite's busy wait until
    // the commit lets it go.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    });
    const auto r = shell::read(opened.db, "SELECT Name FROM t ORDER BY ID");
    releaser.join();
    ASSERT_TRUE(r.ok());
    // Row 2 was committed by the release, so two rows are read.
    EXPECT_EQ(r.value().rows(), 2u);
    EXPECT_TRUE(ui.shown.empty());
    // A change waits the same way.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // A rollback this time, so the insert of ID 3 does not clash with a committed row.
    std::thread again([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    });
    // MISCSQL1 waits for the lock in the same way and succeeds without showing anything.
    EXPECT_TRUE(MISCSQL1(opened.db, "INSERT INTO t VALUES (3, 'c');"));
    again.join();
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
