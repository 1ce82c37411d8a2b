#pragma once
// Every table of the program, made at start-up by its owner's own statement,
// so that no window reads a table whose owning window was never opened.
struct sqlite3;

namespace shell {

// Nothing on a read-only database: start-up has already said why nothing can
// be added to it.
void createOwnedTables(sqlite3* db);

}  // namespace shell
