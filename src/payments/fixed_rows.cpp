#include "payments/fixed_rows.h"

#include "shell/sql1.h"

namespace payments {

namespace {

// "13", "13 и 14", "13, 14 и 15".
std::string listed(const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i)
        text += (i == 0 ? "" : i + 1 == ids.size() ? " и " : ", ") + ids[i];
    return text;
}

}  // namespace

outcome::Failure missingFixedRows(sqlite3* db, std::string_view action, const std::vector<FixedRows>& rows) {
    for (const FixedRows& r : rows) {
        // A read that failed (a locked file) is no missing row: the database
        // layer has shown SQLite's reason, and nothing more is said.
        const std::optional<bool> table = shell::findTable(db, r.table);
        if (!table) return outcome::Failure::told();
        std::vector<std::string> missing;
        for (const std::string& id : r.ids) {
            if (*table) {
                const shell::QueryResult found =
                    shell::query(db, std::string("SELECT ID FROM ") + r.table + " WHERE ID = " + shell::quoted(id));
                if (!found.ok) return outcome::Failure::told();
                if (!found.rows.empty()) continue;
            }
            missing.push_back(id);
        }
        if (!missing.empty())
            return outcome::Failure(std::string(action) + ": во базата не постои " + r.what + " со ID " + listed(missing) + "!");
    }
    return {};
}

}  // namespace payments
