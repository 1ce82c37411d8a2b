/*
 * Checks each table the program's CREATE statements make against the same table as the open
 * database stores it. The statements run once per run in a database in memory, so SQLite itself
 * reads their column types, and programTables keeps the result. columnTypesKept then reads each
 * stored table's columns and asks untypedColumn for the first column that the program types but
 * the store leaves with BLOB affinity.
 */
#include "shell/typed_columns.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "platform/fault/fault.h"
#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/sql_calls.h"
#include "shell/vocabulary.h"

namespace shell {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Column names in any letter case, as SQLite compares them.
bool sameName(const std::string& a, const std::string& b) { return sqlite3_stricmp(a.c_str(), b.c_str()) == 0; }

// The columns of `table` as `db` holds it; none when it holds no such table.
outcome::Result<std::vector<DeclaredColumn>> columnsOf(sqlite3* db, std::string_view table) {
    auto rows = read(db, "PRAGMA table_info(" + quoted(table) + ")");
    if (!rows.ok()) return rows.failure();
    std::vector<DeclaredColumn> columns;
    for (std::size_t r = 0; r < rows.value().rows(); ++r)
        columns.push_back({std::string(rows.value().cell(r, 1)), std::string(rows.value().cell(r, 2))});
    return columns;
}

struct ProgramTable {
    std::string name;
    std::vector<DeclaredColumn> columns;
};

// The tables the statements make, each once, as SQLite itself reads their
// declarations: made in an empty database in memory.
std::vector<ProgramTable> madeTables(const std::vector<std::string>& createStatements) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open(":memory:", &opened);
    // The handle is closed whenever this function leaves, including after a failed open, which can
    // still hand back a handle.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> scratch(opened, sqlite3_close);
    if (rc != SQLITE_OK) fault::raise("no database in memory for the tables' declarations");
    for (const std::string& statement : createStatements) {
        const outcome::Failure failure = exec(scratch.get(), statement);
        if (failure.failed()) fault::raise("The program's own statement fails: " + failure.message());
    }
    const auto names = read(scratch.get(),
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
    if (!names.ok()) fault::raise(names.failure().message());
    std::vector<ProgramTable> tables;
    for (std::size_t r = 0; r < names.value().rows(); ++r) {
        const std::string name(names.value().cell(r, 0));
        auto columns = columnsOf(scratch.get(), name);
        if (!columns.ok()) fault::raise(columns.failure().message());
        tables.push_back({name, std::move(columns.value())});
    }
    return tables;
}

// The same tables, made once a run for each set of statements: the program's
// declarations never change while it runs, and windows open often.
const std::vector<ProgramTable>& programTables(const std::vector<std::string>& createStatements) {
    // Keyed by the whole list of statements. A std::map keeps its values in place as others are
    // added, so a reference returned earlier stays valid.
    static std::map<std::vector<std::string>, std::vector<ProgramTable>> made;
    auto found = made.find(createStatements);
    if (found == made.end()) found = made.emplace(createStatements, madeTables(createStatements)).first;
    return found->second;
}

}  // namespace

Affinity affinity(std::string_view declaredType) {
    // Upper-cased once so that each search matches any letter case: "varchar(20)" holds "CHAR" and
    // gives text.
    const std::string type = upper(declaredType);
    const auto holds = [&type](std::string_view part) { return type.find(part) != std::string::npos; };
    // The order decides: "BIGINT" and even "FLOATING POINT" hold "INT" and give integer before
    // REAL is tried, while "DECIMAL(10,2)" holds none of the parts and gives numeric.
    if (holds("INT")) return Affinity::integer;
    if (holds("CHAR") || holds("CLOB") || holds("TEXT")) return Affinity::text;
    if (holds("BLOB") || type.find_first_not_of(" \t\r\n") == std::string::npos) return Affinity::blob;
    if (holds("REAL") || holds("FLOA") || holds("DOUB")) return Affinity::real;
    return Affinity::numeric;
}

std::optional<std::string> untypedColumn(const std::vector<DeclaredColumn>& program,
                                         const std::vector<DeclaredColumn>& stored) {
    for (const DeclaredColumn& declared : program) {
        // A column the program itself leaves untyped compares the same either way, so it is not
        // looked at.
        if (affinity(declared.type) == Affinity::blob) continue;
        const auto kept = std::find_if(stored.begin(), stored.end(),
                                       [&](const DeclaredColumn& c) { return sameName(c.name, declared.name); });
        // The name comes back as the stored table spells it, for example "id" against the
        // program's "ID".
        if (kept != stored.end() && affinity(kept->type) == Affinity::blob) return kept->name;
    }
    return std::nullopt;
}

bool columnTypesKept(sqlite3* db, const std::vector<std::string>& createStatements) {
    for (const ProgramTable& table : programTables(createStatements)) {
        const auto stored = columnsOf(db, table.name);
        if (!stored.ok()) {
            showFailure(stored.failure());
            return false;
        }
        if (const auto column = untypedColumn(table.columns, stored.value())) {
            ui::msgInfo(vocab::CPORKOLONABEZTIP + table.name + vocab::CPORKOLONA + *column, vocab::CPORGRESKA);
            return false;
        }
    }
    return true;
}

}  // namespace shell
