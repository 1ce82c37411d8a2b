#pragma once
// A batch of orders stored together with its treasury file, and the file
// written from what is stored (treasury/awaiting_files.h): the transaction
// that stores both, the writing that may fail and ask for another place, and
// the batches still awaiting their file, written after the login and before
// every treasury file.
#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/files.h"
#include "treasury/awaiting_files.h"

struct sqlite3;

namespace shell {
class Transaction;
}

namespace treasury {

// A producer's rows stored with its file: their inserts, run inside the
// transaction that stores the file too; false after the failure was rolled
// back and shown.
using OrderInserts = std::function<bool(shell::Transaction& transaction)>;

// Stores the orders and the file (`bytes`, to stand at `path`) in one
// transaction: the batch as stored, or nothing, after it was said. A commit
// that reports a failure is looked for by the batch's mark before anything is
// said: one done all the same is a stored batch; one not done is said as a
// failed update; one whose outcome cannot be read is said so, and its file,
// if it was stored, waits for the next check.
std::optional<AwaitingFile> storeBatch(sqlite3* db, const OrderInserts& inserts, const std::string& path,
                                       std::string bytes);

// What became of a stored batch's file.
enum class FileOutcome {
    written,      // in place and synced; the batch's row is gone
    unconfirmed,  // in place, its name not confirmed by the disk; the row stays (said)
    notWritten,   // the row stays (said)
};

// What one write of the stored batch's file came to (`written`), said after
// `lead` (what is stored): in place and synced, its row is dropped and nothing
// said here; in place but its name not confirmed, said with the path and the
// reason, and its row stays, to go at a later check that finds the same bytes
// there; not written, said with the path and the reason, and the user asked
// to choose where it goes.
FileOutcome toldWrite(sqlite3* db, const AwaitingFile& batch, const std::string& lead, const desktop::Written& written);

// Writes the stored batch's file at its path, replacing a file that stands
// there only when told (toldWrite says how it went). While the file is not
// written it asks again in the save dialog, proposing the file's name in
// TREZOR; the path chosen is recorded before the file is written there, and
// a cancel leaves the batch awaiting (said). `batch.path` ends as the last
// path tried.
FileOutcome placeStoredFile(sqlite3* db, AwaitingFile& batch, const std::string& lead, desktop::Existing existing);

// Every batch of the application's database awaiting its file, in the order
// stored: found at its path with the same bytes, or written there when that
// folder takes it and no other file stands there, it is said with the path
// and its row goes; otherwise placeStoredFile asks where. Nothing on a
// database that takes no change, where no row could go after its file.
void writeAwaitingFiles();

}  // namespace treasury
