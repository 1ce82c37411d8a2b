#include "treasury/kept_files.h"

#include <sqlite3.h>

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

// The records begin: files set aside before there were any are taken as
// their old message named them, as files to send.
void beginRecords(sqlite3* db, const std::string& folder) {
    // Made inside another's transaction, the table would go with its rollback.
    if (!sqlite3_get_autocommit(db)) return;
    shell::Transaction records(db, shell::Transaction::Failures::quiet);
    bool recorded = records.run(create);
    for (const std::string& file : desktop::keptFiles(folder)) recorded = recorded && records.run(recordStatement(file));
    // Quiet as the rest: a commit that fails rolls the records back, and the next write begins them again.
    if (recorded) static_cast<void>(records.commit());
}

}  // namespace

bool recordKept(shell::Transaction& transaction, const std::string& kept) {
    return transaction.run(create) && transaction.run(recordStatement(kept));
}

void forgetKept(sqlite3* db, const std::string& kept) {
    if (!db) return;
    quietly(db, "DELETE FROM " + table + " WHERE Ime = " + shell::quoted(fileName(kept)));
}

void settleKeptFiles(sqlite3* db, const std::string& folder) {
    if (!db) return;
    const std::optional<bool> kept = shell::findTable(db, table);
    if (!kept) return;
    if (!*kept) return beginRecords(db, folder);
    const shell::QueryResult records = shell::query(db, "SELECT Ime FROM " + table);
    if (!records.ok) return;
    std::vector<std::string> recorded;
    for (std::size_t r = 0; r < records.rows.rows(); ++r) recorded.push_back(records.rows.at(r, 0));
    std::vector<std::string> present;
    for (const std::string& file : desktop::keptFiles(folder)) {
        const std::string name = fileName(file);
        if (std::find(recorded.begin(), recorded.end(), name) != recorded.end()) {
            present.push_back(name);
            ui::msgInfo(vocab::CPORZADRZANZAPRAKJANJE + file, vocab::CPORGRESKA);
            continue;
        }
        std::string renamed;
        const std::string failure = desktop::markAside(file, ".непратен", renamed);
        ui::msgInfo(vocab::CPORZADRZANNEZACUVAN + file + "\r\n" +
                        (renamed.empty() ? vocab::CPORNEMOZESOCUVAFAJL + failure : vocab::CPORNOVOIME + renamed),
                    vocab::CPORGRESKA);
    }
    if (present.size() == recorded.size()) return;  // no record of a file that is gone: nothing to write
    std::string statement = "DELETE FROM " + table;
    if (!present.empty()) statement += " WHERE Ime NOT IN (" + shell::quotedValues(present) + ")";
    quietly(db, statement);
}

}  // namespace treasury
