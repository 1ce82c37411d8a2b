/*
 * Guards and carries out a list's edit and delete. Each operation has a core form on explicit
 * rows, selection and database, and a wrapper that takes these from the ListState's grid and
 * shell::app().DB. Selection entries are 1-based grid lines; the record's ID comes from column 0
 * and its label from column 1.
 */
#include "listkit/edit_checks.h"

#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

std::string cellOf(const ui::TextTable& rows, int line, std::size_t column) {
    // A line of 0 or less gives an empty text without reading a row.
    return line >= 1 ? rows.at(static_cast<std::size_t>(line - 1), column) : std::string();
}

std::string deleteStatement(std::string_view table, std::string_view keyColumn, const std::string& id) {
    // The ID goes inside single quotes after passing through shell::doubleQuotes.
    return "delete from " + std::string(table) + " where " + std::string(keyColumn) + " = '" +
           shell::doubleQuotes(id) + "'";
}

}  // namespace

bool PROVERIGRID(bool isNew, int itemCount, const std::vector<int>& selection) {
    if (isNew) return true;
    // Tested in this order, so an empty list reports that rather than the missing selection.
    const std::string* refusal = itemCount == 0         ? &vocab::CPORNEPOSTOINITUEDENRED
                                 : selection.empty()    ? &vocab::CPORNITUEDENREDSELEKTIRAN
                                 : selection.size() > 1 ? &vocab::CPORSELEKTIRANISEPOVECEREDOVI
                                                        : nullptr;
    if (refusal) ui::msgInfo(*refusal, vocab::CPORGRESKA);
    return !refusal;
}

bool PROVERIGRID(bool isNew, const ListState& s) {
    const ui::Ctl grid = s.gridCtl();
    return PROVERIGRID(isNew, grid.itemCount(), grid.selection());
}

bool PROVERIPREDBRISENJE(sqlite3* db, std::string_view refTable, const ui::TextTable& rows,
                         const std::vector<int>& selection, std::string_view refColumn, std::string_view message) {
    std::vector<std::string> ids;
    ids.reserve(selection.size());
    for (int line : selection) ids.push_back(cellOf(rows, line, 0));
    return !refuses(db, {std::string(refTable), std::string(refColumn), std::string(message)}, ids);
}

bool PROVERIPREDBRISENJE(std::string_view refTable, const ListState& s, std::string_view refColumn,
                         std::string_view message) {
    const ui::Ctl grid = s.gridCtl();
    return PROVERIPREDBRISENJE(shell::app().DB, refTable, grid.rows(), grid.selection(), refColumn, message);
}

int TABLEDELETE(sqlite3* db, std::string_view table, const ui::TextTable& rows, const std::vector<int>& selection,
                std::string_view keyColumn) {
    // An empty key column falls back to ID, as the default argument does.
    if (keyColumn.empty()) keyColumn = "ID";
    if (selection.empty()) {
        ui::msgInfo(vocab::CPORNITUEDENREDSELEKTIRAN, vocab::CPORGRESKA);
        return 0;
    }
    if (selection.size() == 1) {
        const int line = selection.front();
        // A delete that fails has said why; the list is reloaded either way.
        if (ui::msgYesNo(vocab::CPORDALIBRISEZAPIS + cellOf(rows, line, 1) + " ?"))
            static_cast<void>(shell::changeOneRow(db, deleteStatement(table, keyColumn, cellOf(rows, line, 0))));
        // The line is returned whether or not the user agreed, so it is selected again after the
        // reload.
        return line;
    }
    // Declining returns 0, so no line is selected afterwards.
    if (!ui::msgYesNo(vocab::CPORDALIBRISESITEREDOVI)) return 0;
    // Each row by itself: a row that cannot go (a foreign key still refers to
    // it, it is gone, or its ID is repeated) is reported and the others are
    // still deleted.
    for (int line : selection)
        static_cast<void>(shell::changeOneRow(db, deleteStatement(table, keyColumn, cellOf(rows, line, 0))));
    // The line just above the last deleted one, at its place after the reload.
    return selection.back() - static_cast<int>(selection.size());
}

int TABLEDELETE(std::string_view table, const ListState& s, std::string_view keyColumn) {
    const ui::Ctl grid = s.gridCtl();
    return TABLEDELETE(shell::app().DB, table, grid.rows(), grid.selection(), keyColumn);
}

// Zero or negative results and lines past the reloaded end both give no selection.
int reselectedLine(int line, int lineCount) { return line >= 1 && line <= lineCount ? line : 0; }

void deleteSelectedRows(const ListState& s, std::string_view table, const std::vector<ReferenceCheck>& checks,
                        const std::function<void()>& reload) {
    for (const ReferenceCheck& c : checks)
        if (!PROVERIPREDBRISENJE(c.table, s, c.column, c.message)) return;
    const int line = TABLEDELETE(table, s);
    // The reload runs even when nothing was deleted (declined or no selection), so the list is
    // reread whenever the checks pass.
    reload();
    const ui::Ctl grid = s.gridCtl();
    const int reselected = reselectedLine(line, grid.itemCount());
    grid.selection(reselected ? std::vector<int>{reselected} : std::vector<int>{});
}

}  // namespace listkit
