/*
 * Builds the SQL condition that finds a record's ID in a referring column and uses it to tell
 * whether any row still names the record. named runs a one-row select with that condition;
 * referenced and refuses first ask findTable whether the table exists, so a table not yet created
 * names nothing. refuses shows the reason for refusing and stops at the first ID in use or the
 * first failed look-up.
 */
#include "listkit/references.h"

#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

// A whole number as SQLite writes one: an optional minus, then digits without
// a leading zero. Any other text never equals a stored number.
bool wholeNumber(std::string_view id) {
    // More than 18 digits is refused so the text stays within a 64-bit integer; a leading zero is
    // refused because "08" is not how a stored 8 is written, while "0" passes.
    if (id.starts_with('-')) id.remove_prefix(1);
    if (id.empty() || id.size() > 18 || (id[0] == '0' && id.size() > 1)) return false;
    return id.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether a row of the existing `table` names `id`.
outcome::Result<bool> named(sqlite3* db, std::string_view table, std::string_view column, std::string_view id) {
    // One row is enough to answer, hence limit 1.
    const outcome::Result<ui::TextTable> found =
        shell::read(db, "select 1 from " + std::string(table) + " where " + namesId(column, id) + " limit 1");
    if (!found.ok()) return found.failure();
    return !found.value().empty();
}

}  // namespace

std::string namesId(std::string_view column, std::string_view id) {
    const std::string col(column);
    std::string condition = col + " = " + shell::quoted(id);
    // For "8" the condition also compares with the integer cast of the quoted text; "007" or "8a"
    // get the text comparison alone.
    if (wholeNumber(id)) condition += " or " + col + " = CAST(" + shell::quoted(id) + " AS INTEGER)";
    return condition;
}

outcome::Result<bool> referenced(sqlite3* db, std::string_view table, std::string_view column, std::string_view id) {
    const outcome::Result<bool> exists = shell::findTable(db, table);
    // A failed look-up is passed on as it came; a missing table gives false.
    if (!exists.ok() || !exists.value()) return exists;
    return named(db, table, column, id);
}

bool refuses(sqlite3* db, const ReferenceCheck& check, const std::vector<std::string>& ids) {
    // No IDs means nothing to look up and nothing to refuse.
    if (ids.empty()) return false;
    const outcome::Result<bool> exists = shell::findTable(db, check.table);
    if (!exists.ok()) {
        shell::showFailure(exists.failure());
        return true;
    }
    if (!exists.value()) return false;
    for (const std::string& id : ids) {
        const outcome::Result<bool> used = named(db, check.table, check.column, id);
        if (!used.ok()) shell::showFailure(used.failure());
        else if (used.value()) ui::msgInfo(check.message, vocab::CPORGRESKA);
        // A failure refuses as a found row does, and the loop stops there, so at most one message
        // is shown.
        if (!used.ok() || used.value()) return true;
    }
    return false;
}

}  // namespace listkit
