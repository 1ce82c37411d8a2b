#pragma once
// Batches of stored orders awaiting their treasury file. The orders made from
// paid items are stored in one transaction with their whole file (its bytes
// and the path chosen for it), and the batch's row goes only once that file
// stands at its path, written and synced by this program or found there with
// the same bytes. A batch whose file was not written then (the program ended,
// the disk refused the file, the user gave no other place) stays here, to be
// written from the database: no file holding orders stands anywhere before
// they are stored, and none of stored orders is lost after.
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/failure.h"

struct sqlite3;

namespace shell {
class Transaction;
}

namespace treasury {

// The table FajloviVoCekanje: the file's path, its bytes and its batch's mark.
std::string awaitingFilesCreate();

struct AwaitingFile {
    std::string mark;   // the batch's own, unique
    std::string path;   // where the file is to stand
    std::string bytes;  // the whole file
};

// A mark no other batch carries, by which a batch is found again after a
// commit whose outcome is not known.
std::string newBatchMark();

// Inside the transaction that stores the batch's orders: the table made when
// missing and the file stored; false after the failure was rolled back and
// shown.
[[nodiscard]] bool storeAwaitingFile(shell::Transaction& transaction, sqlite3* db, const AwaitingFile& file);

// Whether the batch of `mark` is stored: after a commit that reported a
// failure, whether it was done all the same.
outcome::Result<bool> awaitingFileStored(sqlite3* db, const std::string& mark);

// Every batch awaiting its file, in the order stored; none without the table.
outcome::Result<std::vector<AwaitingFile>> awaitingFiles(sqlite3* db);

// The names of their files, wherever they are to stand: names the day's next
// file must not take.
outcome::Result<std::vector<std::string>> awaitingNames(sqlite3* db);

// The path the user chose instead, recorded before the file is written there.
outcome::Failure moveAwaitingFile(sqlite3* db, const std::string& mark, const std::string& path);

// The batch's row, once its file stands at its path.
outcome::Failure dropAwaitingFile(sqlite3* db, const std::string& mark);

}  // namespace treasury
