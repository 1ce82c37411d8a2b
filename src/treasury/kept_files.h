#pragma once
// Which files set aside in a folder hold orders that were stored: a producer
// that stores orders before its file goes in place records the set-aside
// file's name in the same transaction as the orders, so that a file whose
// orders never reached the database (the program ended before the commit) is
// told apart from one whose orders stand, and is never sent beside the file
// of the next batch, which pays the same items again.
#include <string>

struct sqlite3;

namespace shell {
class Transaction;
}

namespace treasury {

// Records the set-aside file `kept` (its file name) inside the transaction
// that stores its orders; false after a failed statement (rolled back).
[[nodiscard]] bool recordKept(shell::Transaction& transaction, const std::string& kept);

// Forgets the record once the file is in place. A record left behind (the
// program ended first) is dropped by the next settleKeptFiles.
void forgetKept(sqlite3* db, const std::string& kept);

// Before a file is written into `folder`: each set-aside file there whose
// orders were recorded is named as the file to send; one that was not
// recorded is renamed with ".непратен", so that it is neither sent nor taken
// for its target's, and the user is told. Records of files no longer there
// go. The first time, the records begin with the files set aside before
// them, taken as files to send as they were named then; nothing is decided
// while the records cannot be read.
void settleKeptFiles(sqlite3* db, const std::string& folder);

}  // namespace treasury
