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

// The database's failure in its own box (a stop message), so that the caller,
// which shows its own refusals otherwise, has nothing more to say.
outcome::Failure shownNow(const outcome::Failure& failure) {
    shell::showFailure(failure);
    return failure.shown();
}

}  // namespace

outcome::Failure missingFixedRows(sqlite3* db, std::string_view action, const std::vector<FixedRows>& rows) {
    for (const FixedRows& r : rows) {
        // A read that failed (a locked file) is no missing row: SQLite's
        // reason is shown as the database's failures are, and nothing more is said.
        const outcome::Result<bool> table = shell::findTable(db, r.table);
        if (!table.ok()) return shownNow(table.failure());
        std::vector<std::string> missing;
        for (const std::string& id : r.ids) {
            if (table.value()) {
                const outcome::Result<ui::TextTable> found =
                    shell::read(db, std::string("SELECT ID FROM ") + r.table + " WHERE ID = " + shell::quoted(id));
                if (!found.ok()) return shownNow(found.failure());
                if (!found.value().empty()) continue;
            }
            missing.push_back(id);
        }
        if (!missing.empty())
            return outcome::Failure(std::string(action) + ": во базата не постои " + r.what + " со ID " + listed(missing) + "!");
    }
    return {};
}

}  // namespace payments
