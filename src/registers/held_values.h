#pragma once
// The registers' duplicate checks of a value no index keeps unique in a
// foreign table (the payer's tax number, the recipient's EMBG).
#include <string>

#include "platform/failure/failure.h"

struct sqlite3;

namespace registers {

// Whether the save of record `id` (empty for a new record) would give it a
// `value` in `column` of `table` that another record holds: every row that
// holds it is looked at, since a table another program filled may hold it
// more than once. A value the record holds already is never refused, though
// others share it: the save does not change it. A read that fails gives
// SQLite's message, never "not held", so that no duplicate is stored unseen.
outcome::Result<bool> heldByAnother(sqlite3* db, const std::string& table, const std::string& column,
                                    const std::string& value, const std::string& id);

}  // namespace registers
