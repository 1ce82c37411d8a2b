#pragma once
// Code-table rows that a flow names by their IDs and that no operation
// creates: the flow asks for them before it does anything.
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/failure.h"

struct sqlite3;

namespace payments {

struct FixedRows {
    const char* table;
    const char* what;  // the row as the message names it
    std::vector<std::string> ids;
};

// The failure that refuses `action`, naming the first kind of rows the
// database lacks with each of its IDs that is missing (a missing table lacks
// them all); when they could not be read, SQLite's reason is shown here and
// the failure comes back told; none when every row is there.
outcome::Failure missingFixedRows(sqlite3* db, std::string_view action, const std::vector<FixedRows>& rows);

}  // namespace payments
