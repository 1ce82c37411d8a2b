#include "shell/stored_rows.h"

#include <algorithm>

#include "shell/sql1.h"

namespace shell {

namespace {

constexpr std::size_t idsPerQuery = 1000;

}  // namespace

StoredLines::StoredLines(const ui::TextTable& shown, const std::vector<int>& lines, std::size_t idColumn)
    : shown_(shown), lines_(lines), idColumn_(idColumn), found_(lines.size(), Found::no) {}

// The stored rows mostly come back in the list's order: the next position is
// tried first, the lines by ID only when it holds another.
std::optional<std::size_t> StoredLines::position(std::string_view id) {
    if (added_ < lines_.size() && this->id(added_) == id) return added_;
    if (byId_.empty())
        for (std::size_t p = 0; p < lines_.size(); ++p) byId_.emplace(this->id(p), p);
    const auto found = byId_.find(id);
    if (found == byId_.end()) return std::nullopt;
    return found->second;
}

void StoredLines::add(const ui::TextTable& stored, std::size_t row, const Take& take) {
    const auto p = position(stored.cell(row, idColumn_));
    ++added_;
    if (!p || found_[*p] != Found::no) return;
    found_[*p] = take(stored, row, *p) ? Found::same : Found::changed;
}

std::optional<StoredLines::NotShown> StoredLines::firstNotShown() const {
    for (std::size_t p = 0; p < found_.size(); ++p)
        if (found_[p] != Found::same) return NotShown{p, found_[p] == Found::changed};
    return std::nullopt;
}

namespace {

// The reads inside one savepoint, ended when this returns; a read's failure
// comes back unshown.
outcome::Failure readInSnapshot(sqlite3* db, const StoredLines& lines,
                                const std::function<std::string(const std::vector<std::string>& ids)>& queryOf,
                                const RowVisitor& eachRow) {
    Savepoint snapshot(db, "storedRows");
    if (!snapshot.open()) return outcome::Failure::told();
    std::vector<std::string> ids;
    for (std::size_t from = 0; from < lines.size(); from += idsPerQuery) {
        ids.clear();
        for (std::size_t p = from; p < std::min(lines.size(), from + idsPerQuery); ++p) ids.emplace_back(lines.id(p));
        const outcome::Failure failure = read(db, queryOf(ids), eachRow);
        if (failure.failed()) return failure;  // the savepoint is rolled back on the way out
    }
    // Closed whatever the reads did: one left open would hold the database
    // and refuse the next transaction.
    if (!snapshot.release()) return outcome::Failure::told();
    return {};
}

}  // namespace

outcome::Failure readStoredLines(sqlite3* db, const StoredLines& lines,
                                 const std::function<std::string(const std::vector<std::string>& ids)>& queryOf,
                                 const RowVisitor& eachRow) {
    const outcome::Failure failure = readInSnapshot(db, lines, queryOf, eachRow);
    showFailure(failure);  // once the savepoint has ended: nothing stays locked behind the message
    return failure.shown();
}

}  // namespace shell
