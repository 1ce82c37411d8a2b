#pragma once
// Whether a stored table keeps the column types the program's own CREATE gives
// it. Statements select by ID (and by code or date) with the value quoted;
// SQLite converts one side of a comparison by the column's type, except in a
// column without one (BLOB affinity), where the number 3 a foreign program
// stored and the text '3' never match: a list would show no rows and an edit
// would find no record, although they are there. Such a table is refused when
// a window that reads it opens, rather than shown as empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace shell {

// SQLite's column affinities.
enum class Affinity { integer, text, blob, real, numeric };

// The affinity of a column declared with `type`, by SQLite's rules in their
// order: INT, then CHAR, CLOB or TEXT, then BLOB or no type, then REAL, FLOA
// or DOUB, otherwise NUMERIC.
Affinity affinity(std::string_view declaredType);

// A column and its declared type, as PRAGMA table_info gives them.
struct DeclaredColumn {
    std::string name;
    std::string type;
};

// The first column that the program declares with a type and the stored
// table keeps without one that converts (BLOB affinity); the names compared
// in any letter case. A column the stored table lacks is not looked at: the
// statements that name it fail with SQLite's message.
std::optional<std::string> untypedColumn(const std::vector<DeclaredColumn>& program,
                                         const std::vector<DeclaredColumn>& stored);

// Checks every table that `createStatements` (the program's CREATE TABLE
// statements of the tables a window reads) make, as stored in `db`: false
// after telling the user the first table and column refused, or the failure
// that kept the types from being read. A table not in the database passes.
[[nodiscard]] bool columnTypesKept(sqlite3* db, const std::vector<std::string>& createStatements);

}  // namespace shell
