/*
 * Keeps two SQLite tables recording which set-aside files hold stored orders and which folders
 * outside `trezor` may hold such files, and settles them against what each folder's listing shows
 * before a write. Paths pass through folderKey, recordOf and placeOfRecord so that stored records
 * and listed files compare equal. The tables are made first and on their own; recordFolder comes
 * before a file is set aside; recordKept runs inside the orders' transaction; forgetKept follows
 * once the file is in place. settleKeptFiles matches records against the listings, renames
 * unrecorded files, and drops records whose files are gone.
 */
#include "treasury/kept_files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/desktop/files.h"
#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace treasury {

namespace {

namespace fs = std::filesystem;

const std::string files = "ZadrzaniFajlovi";
const std::string folders = "ZadrzaniFolderi";

// Ime is the set-aside file's path. A file in TREZOR is recorded by its bare
// name (as every record made before files could be set aside elsewhere), so
// that its record follows the data folder wherever it is moved.
const std::string createFiles = "CREATE TABLE IF NOT EXISTS " + files + " (Ime TEXT NOT NULL PRIMARY KEY)";
const std::string createFolders = "CREATE TABLE IF NOT EXISTS " + folders + " (Folder TEXT NOT NULL PRIMARY KEY)";

// A folder as records and listings compare it: absolute, its links followed
// as far as it stands, without a final slash.
std::string folderKey(const std::string& folder) {
    // One error code serves both calls: if canonicalising fails, the key falls back to the
    // lexically normalised absolute path, so a folder that cannot be resolved still yields a
    // stable key.
    std::error_code ec;
    fs::path path = fs::absolute(fs::path(folder), ec);
    const fs::path real = fs::weakly_canonical(path, ec);
    std::string key = (ec ? path.lexically_normal() : real).string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

struct Place {
    std::string folder, name;
};

Place placeOf(const std::string& path) {
    const fs::path p(path);
    return {folderKey(p.parent_path().string()), p.filename().string()};
}

// A record's text for the set-aside file at `path`.
std::string recordOf(const std::string& path, const std::string& trezor) {
    const Place place = placeOf(path);
    // With `trezor` "/data/TREZOR", "/data/TREZOR/a.txt" is recorded as "a.txt", while
    // "/mnt/usb/a.txt" is recorded whole.
    return place.folder == folderKey(trezor) ? place.name : place.folder + "/" + place.name;
}

// Where a record's file is.
Place placeOfRecord(const std::string& record, const std::string& trezor) {
    // A record with no slash is a bare name and so lies in `trezor`, whichever folder `trezor` is
    // now.
    if (record.find('/') == std::string::npos) return {folderKey(trezor), record};
    return placeOf(record);
}

// The records as stored.
struct Records {
    std::vector<std::string> files, folders;
};

outcome::Result<std::vector<std::string>> column(sqlite3* db, const std::string& table, const std::string& name) {
    const outcome::Result<bool> made = shell::findTable(db, table);
    if (!made.ok()) return made.failure();
    std::vector<std::string> values;
    // A table that was never made is read as no records rather than as a failure.
    if (!made.value()) return values;
    const outcome::Result<ui::TextTable> rows = shell::read(db, "SELECT " + name + " FROM " + table);
    if (!rows.ok()) return rows.failure();
    for (std::size_t r = 0; r < rows.value().rows(); ++r) values.push_back(rows.value().at(r, 0));
    return values;
}

// Without the tables nothing was recorded: a file set aside then was set
// aside before a commit that never came.
outcome::Result<Records> readRecords(sqlite3* db) {
    outcome::Result<std::vector<std::string>> kept = column(db, files, "Ime");
    if (!kept.ok()) return kept.failure();
    outcome::Result<std::vector<std::string>> where = column(db, folders, "Folder");
    if (!where.ok()) return where.failure();
    return Records{std::move(kept.value()), std::move(where.value())};
}

// A folder to look into and what is recorded of it.
struct Folder {
    std::optional<std::string> record;                       // its own record, as stored
    std::vector<std::pair<std::string, std::string>> files;  // the names recorded there, each with its record
};

}  // namespace

// The second table is made only if the first one was.
bool makeKeptRecords(sqlite3* db) { return shell::MISCSQL1(db, createFiles) && shell::MISCSQL1(db, createFolders); }

outcome::Result<std::vector<std::string>> recordFolder(sqlite3* db, const std::string& folder,
                                                       const std::string& trezor) {
    // Without a database there is nothing to record, and no names are reserved.
    if (!db) return std::vector<std::string>();
    const std::string key = folderKey(folder);
    // `trezor` is always checked at settling, so only other folders need a record; OR IGNORE lets
    // the same folder be recorded again without failing.
    if (key != folderKey(trezor))
        if (outcome::Failure failure =
                shell::exec(db, "INSERT OR IGNORE INTO " + folders + " (Folder) VALUES (" + shell::quoted(key) + ")");
            failure.failed())
            return failure;
    const outcome::Result<Records> records = readRecords(db);
    if (!records.ok()) return records.failure();
    std::vector<std::string> names;
    // The names come from every file record, bare or full, whose folder resolves to this folder's
    // key.
    for (const std::string& record : records.value().files)
        if (const Place place = placeOfRecord(record, trezor); place.folder == key) names.push_back(place.name);
    return names;
}

bool recordKept(shell::Transaction& transaction, const std::string& kept, const std::string& trezor) {
    // Ime is the primary key, so recording the same path twice fails the statement.
    return transaction.run("INSERT INTO " + files + " (Ime) VALUES (" + shell::quoted(recordOf(kept, trezor)) + ")");
}

void forgetKept(sqlite3* db, const std::string& kept, const std::string& trezor) {
    if (!db) return;
    // Quietly: a record left is dropped by the next settling, which finds its file gone.
    static_cast<void>(
        shell::exec(db, "DELETE FROM " + files + " WHERE Ime = " + shell::quoted(recordOf(kept, trezor))));
}

Settled settleKeptFiles(sqlite3* db, const std::string& trezor) {
    Settled settled;
    if (!db) return settled;
    // Each stop both tells the reason and forbids the write, while settling of other folders goes
    // on unless it returned.
    const auto stop = [&](std::string message) {
        settled.told.push_back(std::move(message));
        settled.writeMayStart = false;
    };
    const outcome::Result<Records> records = readRecords(db);
    if (!records.ok()) {
        stop(vocab::CPORZAPISIZADRZANINECITLIVI + records.failure().message());
        return settled;
    }
    const std::string trezorKey = folderKey(trezor);
    // `trezor` is seeded so that it is listed even with no records of its own.
    std::map<std::string, Folder> byFolder{{trezorKey, {}}};
    for (const std::string& record : records.value().files) {
        const Place place = placeOfRecord(record, trezor);
        byFolder[place.folder].files.emplace_back(place.name, record);
    }
    // A folder record is matched by its key, so it joins the entry of files recorded in that same
    // folder.
    for (const std::string& record : records.value().folders) byFolder[folderKey(record)].record = record;

    std::vector<std::string> goneFiles, settledFolders;
    const auto settle = [&](const std::string& key, const Folder& folder) {
        const desktop::KeptListing listing = desktop::keptFiles(key);
        // A missing folder keeps all its records; it is named only when something is recorded
        // there, so an absent `trezor` with no records passes silently.
        if (listing.state == desktop::KeptListing::State::absent) {
            if (folder.record || !folder.files.empty()) settled.told.push_back(vocab::CPORZADRZANFOLDERNEDOSTAPEN + key);
            return;
        }
        // Returning here leaves goneFiles without this folder's records, so an unreadable folder
        // never loses a record.
        if (listing.state == desktop::KeptListing::State::unreadable)
            return stop(vocab::CPORFOLDERNECITLIV + key + ": " + listing.reason);
        std::vector<std::string> present;
        bool unrecordedLeft = false;
        for (const std::string& file : listing.files) {
            const std::string name = fs::path(file).filename().string();
            present.push_back(name);
            // Files are matched by name alone, since the listing and the records already share one
            // folder key.
            const bool recorded = std::any_of(folder.files.begin(), folder.files.end(),
                                              [&](const auto& f) { return f.first == name; });
            if (recorded) {
                settled.told.push_back(vocab::CPORZADRZANZAPRAKJANJE + file);
                continue;
            }
            // If the rename fails the file keeps its name, so the folder's own record must stay to
            // find it again.
            const outcome::Result<std::string> renamed = desktop::markAside(file, ".непратен");
            unrecordedLeft = unrecordedLeft || !renamed.ok();
            settled.told.push_back(vocab::CPORZADRZANNEZACUVAN + file + "\r\n" +
                                   (renamed.ok() ? vocab::CPORNOVOIME + renamed.value()
                                                 : vocab::CPORNEMOZESOCUVAFAJL + renamed.failure().message()));
        }
        // A recorded name absent from a folder that was read means its file went in place or away:
        // its record goes.
        for (const auto& [name, record] : folder.files)
            if (std::find(present.begin(), present.end(), name) == present.end()) goneFiles.push_back(record);
        if (folder.record && !unrecordedLeft) settledFolders.push_back(*folder.record);
    };
    // `trezor` is settled first so its messages lead; other folders follow in key order.
    settle(trezorKey, byFolder[trezorKey]);
    for (const auto& [key, folder] : byFolder)
        if (key != trezorKey) settle(key, folder);

    outcome::Failure dropped;
    if (!goneFiles.empty())
        dropped = shell::exec(db, "DELETE FROM " + files + " WHERE Ime IN (" + shell::quotedValues(goneFiles) + ")");
    // Folder records are dropped only after the file records went, so a failed first delete leaves
    // both tables as they were.
    if (!dropped.failed() && !settledFolders.empty())
        dropped = shell::exec(db, "DELETE FROM " + folders + " WHERE Folder IN (" +
                                      shell::quotedValues(settledFolders) + ")");
    if (dropped.failed()) stop(vocab::CPORZAPISIZADRZANINEISCISTENI + dropped.message());
    return settled;
}

bool showSettledKeptFiles(sqlite3* db, const std::string& trezor) {
    const Settled settled = settleKeptFiles(db, trezor);
    // One message box per entry, in the order settling found them.
    for (const std::string& message : settled.told) ui::msgInfo(message, vocab::CPORGRESKA);
    return settled.writeMayStart;
}

}  // namespace treasury
