#pragma once
// Database access on the one connection of the application state: the
// windows' "try, then show" operations, which show a failure here (SQLite's
// message, as shell/sql_calls.h gives it), so that callers only decide
// whether to go on; the showing of a failure that logic returned from the
// calls of shell/sql_calls.h; SQL literals (quoting as shell/sql_text.h
// does); transactions and savepoints.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/failure.h"
#include "platform/text/text_table.h"
#include "shell/sql_calls.h"
#include "shell/sql_text.h"

struct sqlite3;

namespace shell {

class Statement;

// The rows of a query as text in SELECT order (NULL as "", numbers as SQLite
// prints them), empty when there are none; after a failure (no connection
// included), shown here, the failure as told, its kind kept: a read that
// failed is never taken for an empty table, and the caller decides what
// stops without it.
[[nodiscard]] outcome::Result<ui::TextTable> SQL(sqlite3* db, std::string_view sql);
// Executes statements that return no rows; false after showing the error.
[[nodiscard]] bool MISCSQL1(sqlite3* db, std::string_view statement);
// Runs each statement that makes a table or an index (CREATE ... IF NOT
// EXISTS): one that fails (a table of another shape) is said, and the others
// still run; the windows then say what they cannot read.
void createTables(sqlite3* db, const std::vector<std::string>& statements);
// Shows a failure of the database side as SQL and MISCSQL1 do: a stop message
// (the read-only database's under the error caption; why a statement meant for
// one row changed none or several in an information box under it); one
// already told shows nothing.
void showFailure(const outcome::Failure& failure);
// Shows the connection's last error for `sql` the same way.
void showError(sqlite3* db, std::string_view sql);

// SQL literals: a text in quotes with its quotes doubled ('' when empty or
// blank), a number as its decimal text, a boolean as 1 or 0.
std::string C2SQL(std::string_view text);
inline std::string C2SQL(const char* text) { return C2SQL(std::string_view(text)); }
std::string C2SQL(int number);
std::string C2SQL(long long number);
std::string C2SQL(double number);
std::string C2SQL(bool value);

// The values quoted and joined by ", ", for an IN (...) list.
std::string quotedValues(const std::vector<std::string>& values);

// Whether the database holds a table (or view) of that name (findTable), a
// table that could not be read counting as missing after its message.
bool tableExists(sqlite3* db, std::string_view table);

// Opens a database file; nullptr after "Database could not be connected!".
sqlite3* CONNECT2DB(const std::string& file, bool create);

// What the user is told when a statement meant for one row (a save or delete
// by ID) changed `changed` rows: nothing for one; for none (notFound), that
// the record is not there (gone, or without an ID to be found by); for
// several (severalRows), that the table holds repeated IDs.
outcome::Failure notOneRow(int changed);

// A change of several rows: BEGIN TRANSACTION, the statements, END TRANSACTION.
// The first failing statement, or a failed commit, sends ROLLBACK and only
// then shows its failure: no message waits for the user while the database
// stays locked to every other program. After a failed BEGIN (shown, nothing
// being open) nothing more is sent.
class Transaction {
public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool open() const { return open_; }
    [[nodiscard]] bool run(std::string_view statement);
    // Runs a statement meant for one row: one that changes none or several
    // rolls the transaction back and tells the user why (notOneRow).
    [[nodiscard]] bool runOnOneRow(std::string_view statement);
    // Runs a prepared statement with its values (see shell/statement.h): the
    // given ones, or the cells of one row of `rows` and then `after`.
    [[nodiscard]] bool run(Statement& statement, std::initializer_list<std::string_view> values);
    [[nodiscard]] bool run(Statement& statement, const ui::TextTable& rows, std::size_t row,
                           const std::vector<std::string>& after = {});
    [[nodiscard]] bool commit(std::string_view end = "END TRANSACTION");
    // The same, with a failure rolled back and returned, not shown: for a
    // caller that must learn first whether the commit was done all the same
    // (a network disk whose reply was lost).
    [[nodiscard]] outcome::Failure commitUnsaid(std::string_view end = "END TRANSACTION");

private:
    // False after rolling back and then showing `failure`; true without one.
    bool ran(const outcome::Failure& failure);
    void rollback();
    sqlite3* db_;
    bool open_ = false;
};

// A savepoint that never stays open, whatever fails inside it: release() ends
// it keeping what it did; one not released, or whose release failed, is
// rolled back to and ended, and should even that fail, the transaction it
// began is rolled back, so that the next BEGIN finds none open.
class Savepoint {
public:
    Savepoint(sqlite3* db, std::string name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    bool open() const { return open_; }
    // False (its error shown, the savepoint rolled back) when RELEASE failed.
    [[nodiscard]] bool release();

private:
    void undo();
    sqlite3* db_;
    std::string name_;
    bool began_ = false;  // it began the transaction: no other was open
    bool open_ = false;
};

// One statement meant for one row, in a transaction of its own: committed only
// when it changed exactly that row, otherwise undone and said why.
[[nodiscard]] bool changeOneRow(sqlite3* db, std::string_view statement);

}  // namespace shell
