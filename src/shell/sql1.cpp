/*
 * Wraps the silent calls of shell/sql_calls.h so that each failure is shown to the user once, and
 * builds transactions and savepoints on them. Transaction sends BEGIN when it is built, and its
 * open_ flag guards every later statement. A failing run or commit rolls back before its failure
 * is shown, and the destructor rolls back anything never committed. Savepoint remembers whether
 * its SAVEPOINT began the transaction, so that undo can end that transaction too.
 */
#include "shell/sql1.h"

#include <sqlite3.h>

#include <charconv>

#include "platform/ui/ui.h"
#include "shell/database_file.h"
#include "shell/statement.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace shell {

void showFailure(const outcome::Failure& failure) {
    using Kind = outcome::Failure::Kind;
    // Only a failure marked to be shown reaches a message box; any other returns here.
    if (!failure.toShow()) return;
    // A statement's count of rows is the program's own word; the read-only
    // database's message says itself what failed; SQLite's names the statement.
    if (failure.kind() == Kind::notFound || failure.kind() == Kind::severalRows)
        ui::msgInfo(failure.message(), vocab::CPORGRESKA);
    else
        ui::msgStop(failure.message(), failure.kind() == Kind::readOnly ? vocab::CPORGRESKA : std::string());
}

void showError(sqlite3* db, std::string_view sql) { showFailure(lastError(db, sql)); }

outcome::Result<ui::TextTable> SQL(sqlite3* db, std::string_view sql) {
    outcome::Result<ui::TextTable> rows = read(db, sql);
    if (rows.ok()) return rows;
    showFailure(rows.failure());
    // The failure goes back with its kind kept, so the caller knows the read failed without
    // showing it again.
    return rows.failure().shown();
}

bool MISCSQL1(sqlite3* db, std::string_view statement) {
    const outcome::Failure failure = exec(db, statement);
    showFailure(failure);
    return !failure.failed();
}

void createTables(sqlite3* db, const std::vector<std::string>& statements) {
    // A failure is shown but does not stop the loop, so one bad statement leaves the rest to run.
    for (const std::string& statement : statements) showFailure(exec(db, statement));
}

std::string quotedValues(const std::vector<std::string>& values) {
    std::string list;
    // The separator goes before every value but the first: {"a", "b"} gives 'a', 'b'.
    for (const std::string& v : values) list += (list.empty() ? "" : ", ") + quoted(v);
    return list;
}

std::string C2SQL(std::string_view text) {
    // A blank text gives '' rather than its blanks in quotes, unlike quoted(), which keeps blanks.
    if (isBlank(text)) return "''";
    return quoted(text);
}
std::string C2SQL(int number) { return std::to_string(number); }
std::string C2SQL(long long number) { return std::to_string(number); }
std::string C2SQL(double number) {
    char buf[64];
    // std::to_chars with no format gives the shortest text that reads back as the same double, for
    // example 0.5 as "0.5".
    const auto r = std::to_chars(buf, buf + sizeof buf, number);
    return std::string(buf, r.ptr);
}
std::string C2SQL(bool value) { return value ? "1" : "0"; }

bool tableExists(sqlite3* db, std::string_view table) {
    const outcome::Result<bool> found = findTable(db, table);
    showFailure(found.failure());
    return found.ok() && found.value();
}

sqlite3* CONNECT2DB(const std::string& file, bool create) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, and that handle must still be
        // closed.
        sqlite3_close(db);
        ui::msgInfo("Database could not be connected!");
        return nullptr;
    }
    // A statement waits up to busyTimeoutMs() for a lock held elsewhere before it reports busy.
    sqlite3_busy_timeout(db, busyTimeoutMs());
    return db;
}

outcome::Failure notOneRow(int changed) {
    using Kind = outcome::Failure::Kind;
    if (changed == 1) return {};
    // For example, 0 gives notFound, while 2 or more give severalRows.
    if (changed == 0) return outcome::Failure(vocab::CPORZAPISNEPOSTOI, Kind::notFound);
    return outcome::Failure(vocab::CPORPOVTORENIID, Kind::severalRows);
}

bool changeOneRow(sqlite3* db, std::string_view statement) {
    Transaction transaction(db);
    // The && stops at the first failure, which has already rolled back and been shown. The
    // destructor rolls back only what is still open.
    return transaction.runOnOneRow(statement) && transaction.commit();
}

Transaction::Transaction(sqlite3* db) : db_(db) {
    const outcome::Failure failure = shell::exec(db_, "BEGIN TRANSACTION");
    showFailure(failure);  // nothing is open: nothing to let go first
    open_ = !failure.failed();
}

Transaction::~Transaction() {
    // A Transaction left without a commit, for example after an early return, is rolled back here.
    if (open_) rollback();
}

bool Transaction::ran(const outcome::Failure& failure) {
    if (!failure.failed()) return true;
    if (open_) rollback();
    showFailure(failure);
    return false;
}

bool Transaction::run(std::string_view statement) {
    return open_ && ran(shell::exec(db_, statement));
}

bool Transaction::runOnOneRow(std::string_view statement) {
    // sqlite3_changes counts the rows changed by the last statement, so this check must follow run
    // with nothing in between.
    return run(statement) && ran(notOneRow(sqlite3_changes(db_)));
}

bool Transaction::run(Statement& statement, std::initializer_list<std::string_view> values) {
    return open_ && ran(statement.run(values));
}

bool Transaction::run(Statement& statement, const ui::TextTable& rows, std::size_t row,
                      const std::vector<std::string>& after) {
    return open_ && ran(statement.run(rows, row, after));
}

bool Transaction::commit(std::string_view end) {
    // A transaction that never opened or has already ended returns false without a message,
    // because its failure was shown earlier.
    if (!open_) return false;
    const outcome::Failure failure = commitUnsaid(end);
    showFailure(failure);
    return !failure.failed();
}

outcome::Failure Transaction::commitUnsaid(std::string_view end) {
    if (!open_) return outcome::Failure::told();
    outcome::Failure failure = shell::exec(db_, end);
    // A commit that failed (database busy) leaves the transaction open.
    if (failure.failed()) rollback();
    // open_ is cleared on success and on failure alike: after END or ROLLBACK, nothing is left for
    // the destructor.
    open_ = false;
    return failure;
}

Savepoint::Savepoint(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {
    // sqlite3_get_autocommit is nonzero only when no transaction is open, so began_ records that
    // this SAVEPOINT starts one itself.
    began_ = db_ && sqlite3_get_autocommit(db_);
    // When SAVEPOINT fails, open_ stays false, so neither release nor the destructor sends
    // anything.
    open_ = MISCSQL1(db_, "SAVEPOINT " + name_);
}

Savepoint::~Savepoint() {
    if (open_) undo();
}

bool Savepoint::release() {
    if (!open_) return false;
    const outcome::Failure failure = shell::exec(db_, "RELEASE " + name_);
    if (!failure.failed()) {
        open_ = false;
        return true;
    }
    undo();  // before the user is told: nothing stays locked behind the message
    showFailure(failure);
    return false;
}

void Savepoint::undo() {
    open_ = false;
    // Quiet: what led here (a failure, already told, or a way out before the
    // release) is all there is to say, and the ROLLBACK below ends what these leave.
    static_cast<void>(shell::exec(db_, "ROLLBACK TO " + name_ + "; RELEASE " + name_));
    // If the transaction this savepoint started is still open here, it is ended outright. A
    // transaction the caller opened is left to the caller.
    if (began_ && !sqlite3_get_autocommit(db_)) static_cast<void>(shell::exec(db_, "ROLLBACK"));
}

void Transaction::rollback() {
    open_ = false;
    // open_ is cleared first, and the ROLLBACK's own failure is dropped, because the caller
    // already has a failure to show or is a destructor.
    static_cast<void>(shell::exec(db_, "ROLLBACK;"));
}

}  // namespace shell
