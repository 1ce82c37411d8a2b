#pragma once
// The selected lines of a list read again from the database by their IDs and
// compared with what the list shows, before an action takes them: a file or a
// change carries what is stored, and a line deleted or changed since the list
// was loaded stops the action naming it. The payments' batches and the
// treasury overview's share this; each gives its query, its comparison and
// what it keeps of a stored row that shows as shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/failure/failure.h"
#include "platform/text/text_table.h"
#include "shell/sql_calls.h"

struct sqlite3;

namespace shell {

class StoredLines {
public:
    // The selected `lines` (1-based, in grid order) of `shown`, whose IDs stand in `idColumn` (0-based) of
    // both the shown and the stored rows.
    StoredLines(const ui::TextTable& shown, const std::vector<int>& lines, std::size_t idColumn);

    std::size_t size() const { return lines_.size(); }
    // The shown row of a selected position, and its ID.
    std::size_t row(std::size_t position) const { return static_cast<std::size_t>(lines_[position] - 1); }
    std::string_view id(std::size_t position) const { return shown_.cell(row(position), idColumn_); }

    // Compares a stored row with the shown row of its position and keeps what
    // the caller needs of it; whether it shows as shown.
    using Take = std::function<bool(const ui::TextTable& stored, std::size_t storedRow, std::size_t position)>;
    // Hands the stored row to `take` for the first selected line of its ID
    // that has none yet; a row of an ID not selected, or of one whose line
    // has its row already, is passed over.
    void add(const ui::TextTable& stored, std::size_t row, const Take& take);

    // The first selected line whose stored row is missing, or differs from the line.
    struct NotShown {
        std::size_t position;
        bool changed;  // false: no stored row
    };
    std::optional<NotShown> firstNotShown() const;

private:
    enum class Found : std::uint8_t { no, same, changed };
    std::optional<std::size_t> position(std::string_view id);

    const ui::TextTable& shown_;
    const std::vector<int>& lines_;
    std::size_t idColumn_;
    std::vector<Found> found_;
    std::size_t added_ = 0;
    std::unordered_map<std::string_view, std::size_t> byId_;
};

// Reads the stored rows of every selected line, a thousand IDs a query (a
// statement of every ID would hold them all once more), inside one savepoint
// so that the parts show the database at one moment; `queryOf` gives the
// query of a part's IDs. Each row goes to `eachRow` as it is read, never held
// beside the others. A failed read, or a savepoint that would not open or
// close, is told (shown by the database layer) and leaves no savepoint open.
outcome::Failure readStoredLines(sqlite3* db, const StoredLines& lines,
                                 const std::function<std::string(const std::vector<std::string>& ids)>& queryOf,
                                 const RowVisitor& eachRow);

}  // namespace shell
