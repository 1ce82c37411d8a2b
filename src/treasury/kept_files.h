#pragma once
// Which set-aside files hold orders that were stored: a producer that stores
// orders before its file goes in place records the set-aside file's path in
// the same transaction as the orders, so that a file whose orders never
// reached the database (the program ended before the commit) is told apart
// from one whose orders stand, and is never sent beside the file of the next
// batch, which pays the same items again. The file may be set aside in any
// folder the user chose; every folder that may hold one is recorded before a
// file is set aside there, and checked as TREZOR is.
#include <string>
#include <vector>

#include "platform/failure/failure.h"

struct sqlite3;

namespace shell {
class Transaction;
}

namespace treasury {

// Makes the records' tables before the transaction that stores orders begins,
// on their own, so that no rollback takes them away and no file is set aside
// without them: false after SQLite's reason was shown, and then nothing is to
// be stored or set aside.
[[nodiscard]] bool makeKeptRecords(sqlite3* db);

// Right before a file is set aside in `folder`: a folder other than `trezor`
// is recorded (committed on its own), so that a file set aside there whose
// orders' commit never came is found there too; the names of the files
// recorded there, which the new set-aside file must not take. The failure
// with SQLite's reason: then nothing is to be set aside or stored.
[[nodiscard]] outcome::Result<std::vector<std::string>> recordFolder(sqlite3* db, const std::string& folder,
                                                                      const std::string& trezor);

// Records the set-aside file `kept` (its path) inside the transaction that
// stores its orders; false after a failed statement (rolled back).
[[nodiscard]] bool recordKept(shell::Transaction& transaction, const std::string& kept, const std::string& trezor);

// Forgets the record once the file is in place. A record left behind (the
// program ended first, or this failed) goes at the next settling, which
// finds its file no longer there.
void forgetKept(sqlite3* db, const std::string& kept, const std::string& trezor);

// What settling found: what the user is to be told, a message a file or a
// folder, in order; and whether a file may be written now.
struct Settled {
    std::vector<std::string> told;
    bool writeMayStart = true;
};

// Before a file is written: in `trezor` and in every recorded folder (of a
// file or of a folder), each set-aside file whose orders were recorded is
// named as the file to send; one that was not recorded (none is while there
// is no table of records) is renamed with ".непратен", so that it is neither
// sent nor taken for its target's. A record goes only when its folder was read
// and its file is no longer there; a folder's record when its folder was read
// and holds no unrecorded set-aside file. A folder that is not there (a disk
// taken out) is named and its records stay; one that cannot be read, records
// that cannot be read and records that cannot be dropped decide nothing more
// and stop the write, with the reason.
[[nodiscard]] Settled settleKeptFiles(sqlite3* db, const std::string& trezor);

// Settles them and shows what the user is to be told, a message each;
// whether the write may start.
[[nodiscard]] bool showSettledKeptFiles(sqlite3* db, const std::string& trezor);

}  // namespace treasury
