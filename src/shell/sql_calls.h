#pragma once
// The database calls that say how they failed and show nothing themselves: a
// failure carries SQLite's message as the user is told it ("... Query is : "
// and the statement, or the read-only database's message) and the kind a
// caller may branch on (busy: another program holds the file; readOnly).
// Logic reads through these, and its window shows the failure once
// (shell::showFailure). The windows' "try, then show" operations of
// shell/sql1.h (SQL, MISCSQL1 and the others there) are these calls and that
// message: they do show it.
#include <functional>
#include <string_view>

#include "platform/failure/failure.h"
#include "platform/text/text_table.h"

struct sqlite3;

namespace shell {

// The rows of a query as text in SELECT order (NULL as "", numbers as SQLite
// prints them, DATE and DATETIME columns as yyyymmdd). Exactly one statement
// runs: a second one in the text is a program fault, and nothing of it runs.
outcome::Result<ui::TextTable> read(sqlite3* db, std::string_view sql);
// The same rows handed to `eachRow` one at a time, each as the only row of
// `row`, as they are read: a large result is never held whole.
using RowVisitor = std::function<void(const ui::TextTable& row)>;
outcome::Failure read(sqlite3* db, std::string_view sql, const RowVisitor& eachRow);
// Statements that return no rows, run one after another up to the first that fails.
outcome::Failure exec(sqlite3* db, std::string_view statements);

// Whether the database holds a table (or view) of that name, in any letter case.
outcome::Result<bool> findTable(sqlite3* db, std::string_view table);

// The connection's last error, as the user is told it for `sql`, with its kind.
outcome::Failure lastError(sqlite3* db, std::string_view sql);

}  // namespace shell
