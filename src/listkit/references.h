#pragma once
// Whether another table's rows still name a record: the one look-up behind
// every refusal to delete a record or let an account go.
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/failure.h"

struct sqlite3;

namespace listkit {

// A referring table, its column that holds the record's ID, and the refusal
// shown while a row of it names the record.
struct ReferenceCheck {
    std::string table, column, message;
};

// The condition that finds `id` in `column`: the ID as text, and, for an ID
// that is a whole number, the same number, since a column without a declared
// type keeps a number written as one (8 is not '8' there).
std::string namesId(std::string_view column, std::string_view id);

// Whether a row of `table` names `id` in `column`, or why that could not be
// looked up. A table that has not been created yet names nothing.
[[nodiscard]] outcome::Result<bool> referenced(sqlite3* db, std::string_view table, std::string_view column, std::string_view id);

// Whether the check refuses to let the records of `ids` go: a row names one
// of them (its message is shown) or the look-up failed (SQLite's is shown). Every caller refuses
// alike, so a record in use never goes because its use could not be seen.
[[nodiscard]] bool refuses(sqlite3* db, const ReferenceCheck& check, const std::vector<std::string>& ids);

}  // namespace listkit
