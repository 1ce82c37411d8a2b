#include "treasury/kept_files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/desktop/files.h"
#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace treasury {

namespace {

const std::string table = "ZadrzaniFajlovi";

const std::string create = "CREATE TABLE IF NOT EXISTS " + table + " (Ime TEXT NOT NULL PRIMARY KEY)";

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string recordStatement(const std::string& kept) {
    return "INSERT OR REPLACE INTO " + table + " (Ime) VALUES (" + shell::quoted(fileName(kept)) + ")";
}

// Runs a statement quietly: what it keeps is a help that a read-only or busy
// database may go without, never a reason to stop a file.
void quietly(sqlite3* db, const std::string& statement) { static_cast<void>(shell::exec(db, statement)); }

}  // namespace

bool makeKeptRecords(sqlite3* db) { return shell::MISCSQL1(db, create); }

bool recordKept(shell::Transaction& transaction, const std::string& kept) {
    return transaction.run(recordStatement(kept));
}

void forgetKept(sqlite3* db, const std::string& kept) {
    if (!db) return;
    quietly(db, "DELETE FROM " + table + " WHERE Ime = " + shell::quoted(fileName(kept)));
}

std::vector<std::string> settleKeptFiles(sqlite3* db, const std::string& folder) {
    std::vector<std::string> told;
    if (!db) return told;
    const outcome::Result<bool> kept = shell::findTable(db, table);
    if (!kept.ok()) {
        shell::showFailure(kept.failure());
        return told;
    }
    // Without the table no file's orders were recorded: whatever is set aside
    // was set aside before a commit that never came.
    std::vector<std::string> recorded;
    if (kept.value()) {
        const outcome::Result<ui::TextTable> records = shell::read(db, "SELECT Ime FROM " + table);
        if (!records.ok()) {
            shell::showFailure(records.failure());
            return told;
        }
        for (std::size_t r = 0; r < records.value().rows(); ++r) recorded.push_back(records.value().at(r, 0));
    }
    std::vector<std::string> present;
    for (const std::string& file : desktop::keptFiles(folder)) {
        const std::string name = fileName(file);
        if (std::find(recorded.begin(), recorded.end(), name) != recorded.end()) {
            present.push_back(name);
            told.push_back(vocab::CPORZADRZANZAPRAKJANJE + file);
            continue;
        }
        const outcome::Result<std::string> renamed = desktop::markAside(file, ".непратен");
        told.push_back(vocab::CPORZADRZANNEZACUVAN + file + "\r\n" +
                       (renamed.ok() ? vocab::CPORNOVOIME + renamed.value()
                                     : vocab::CPORNEMOZESOCUVAFAJL + renamed.failure().message()));
    }
    if (present.size() == recorded.size()) return told;  // no record of a file that is gone: nothing to write
    std::string statement = "DELETE FROM " + table;
    if (!present.empty()) statement += " WHERE Ime NOT IN (" + shell::quotedValues(present) + ")";
    quietly(db, statement);
    return told;
}

void showSettledKeptFiles(sqlite3* db, const std::string& folder) {
    for (const std::string& message : settleKeptFiles(db, folder)) ui::msgInfo(message, vocab::CPORGRESKA);
}

}  // namespace treasury
