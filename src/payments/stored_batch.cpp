#include "payments/stored_batch.h"

#include <algorithm>

#include "payments/item_row.h"
#include "payments/payments_sql.h"
#include "shell/dates.h"
#include "shell/stored_rows.h"
#include "shell/vocabulary.h"

namespace payments {

namespace {

// Whether row `a` of one table holds the same cells as row `b` of the other.
bool sameCells(const ui::TextTable& one, std::size_t a, const ui::TextTable& other, std::size_t b) {
    return one.columns() == other.columns() && one.rowText(a) == other.rowText(b) &&
           std::equal(one.rowEnds(a).begin(), one.rowEnds(a).end(), other.rowEnds(b).begin());
}

}  // namespace

outcome::Result<ui::TextTable> storedBatch(sqlite3* db, const ui::TextTable& shown, const std::vector<int>& lines,
                                           const std::vector<shell::CarriedValue>& carried) {
    shell::StoredLines selected(shown, lines, item::ID - 1);
    ui::TextTable now;  // the stored items as shown, in the order they were read
    std::vector<std::size_t> rowOf(lines.size());
    const shell::StoredLines::Take take = [&](const ui::TextTable& stored, std::size_t row, std::size_t p) {
        ui::TextTable item(stored.columns());
        item.appendRow(stored.row(row));
        item = shownItemRows(std::move(item));
        if (!sameCells(item, 0, shown, selected.row(p))) return false;
        if (now.columns() == 0) now = ui::TextTable(item.columns());
        rowOf[p] = now.rows();
        now.appendRow(item.row(0));
        return true;
    };
    outcome::Failure unreadable;
    const outcome::Failure read = shell::readStoredLines(db, selected, itemsByIdQuery, [&](const ui::TextTable& stored) {
        if (!unreadable.failed())
            unreadable = shell::unreadableValue(stored, carried,
                                                [&](std::size_t row) { return vocab::CPORSTAVKA + itemLabel(stored, row); });
        selected.add(stored, 0, take);
    });
    if (read.failed()) return read;
    // An item changed since the list was loaded comes before a value that does not read.
    if (const auto notShown = selected.firstNotShown())
        return outcome::Failure(vocab::CPORSTAVKAIZMENETA + itemLabel(shown, selected.row(notShown->position)));
    if (unreadable.failed()) return unreadable;
    ui::TextTable batch(now.columns());
    batch.reserve(lines.size());
    for (std::size_t p = 0; p < lines.size(); ++p) batch.appendRow(now.row(rowOf[p]));
    return batch;
}

bool isPaid(const ui::TextTable& rows, std::size_t row) {
    return itemValue(rows, row, item::PAID) != shell::BLANKDATE;
}

}  // namespace payments
