#pragma once
// Which files set aside in a folder hold orders that were stored: a producer
// that stores orders before its file goes in place records the set-aside
// file's name in the same transaction as the orders, so that a file whose
// orders never reached the database (the program ended before the commit) is
// told apart from one whose orders stand, and is never sent beside the file
// of the next batch, which pays the same items again.
#include <string>
#include <vector>

struct sqlite3;

namespace shell {
class Transaction;
}

namespace treasury {

// Makes the records' table before the transaction that stores orders begins,
// on its own, so that no rollback takes it away and no file is set aside
// without it: false after SQLite's reason was shown, and then nothing is to
// be stored or set aside.
[[nodiscard]] bool makeKeptRecords(sqlite3* db);

// Records the set-aside file `kept` (its file name) inside the transaction
// that stores its orders; false after a failed statement (rolled back).
[[nodiscard]] bool recordKept(shell::Transaction& transaction, const std::string& kept);

// Forgets the record once the file is in place. A record left behind (the
// program ended first) is dropped by the next settleKeptFiles.
void forgetKept(sqlite3* db, const std::string& kept);

// Before a file is written into `folder`: each set-aside file there whose
// orders were recorded is named as the file to send; one that was not
// recorded (none is while there is no table of records) is renamed with
// ".непратен", so that it is neither sent nor taken for its target's. Records
// of files no longer there go; nothing is decided while the records cannot
// be read. Returns what the user is to be told, a message a file, in order.
[[nodiscard]] std::vector<std::string> settleKeptFiles(sqlite3* db, const std::string& folder);

// Settles them and shows what the user is to be told, a message a file.
void showSettledKeptFiles(sqlite3* db, const std::string& folder);

}  // namespace treasury
