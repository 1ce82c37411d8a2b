/*
 * Fits payment items into the generic selection window. The spec is passed through with the item
 * headers and a totals hook, and stored rows go through shownItemRows before they fill the grid.
 * Totals add gross and VAT over the chosen grid lines. confirmedItems chains the totals, a yes/no
 * question and the read of the stored batch, and returns nothing at any step that stops.
 */
#include "payments/item_selection_window.h"

#include "listkit/selection_totals.h"
#include "listkit/selection_window.h"
#include "payments/item_row.h"
#include "payments/stored_batch.h"
#include "payments/transakcii_table.h"
#include "platform/ui/ui.h"
#include "registers/register_tables.h"
#include "shell/app_state.h"
#include "shell/layouts.h"
#include "shell/vocabulary.h"

namespace payments {

std::shared_ptr<listkit::ListState> defineItemSelectionWindow(const ItemSelectionSpec& definition) {
    return listkit::defineSelectionWindow({
        .window = definition.window,
        .grid = definition.grid,
        .title = definition.title,
        .captions = layouts::AHEADERSTRANSAKCII,
        .widths = definition.widths,
        .controls = definition.controls,
        .filter = definition.filter,
        .totals = [](const listkit::ListState& s) { showItemTotals(s, s.gridCtl().selection()); },
        .confirm = definition.confirm,
        .layoutMore = definition.layoutMore,
        .aboveGridEnd = definition.aboveGridEnd,
    });
}

void showItems(listkit::ListState& s, ui::TextTable stored) {
    listkit::fill(s, shownItemRows(std::move(stored)));
    s.layout(s);
}

listkit::SelectionTotals showItemTotals(const listkit::ListState& s, const std::vector<int>& lines) {
    const ui::TextTable& rows = s.gridCtl().rows();
    const auto totals = listkit::selectionTotals(lines, [&](int line) {
        const std::size_t row = static_cast<std::size_t>(line - 1);
        // Amounts are read back from their shown, right-aligned form, so an amount shown as
        // asterisks counts as 0.
        return amountOf(itemValue(rows, row, item::GROSS)) + amountOf(itemValue(rows, row, item::VAT));
    });
    listkit::showSelectionTotals(s.window, totals.count, totals.total);
    return totals;
}

std::optional<ui::TextTable> confirmedItems(const listkit::ListState& s, const std::vector<int>& lines,
                                            const std::string& question,
                                            const std::vector<shell::CarriedValue>& carried) {
    const listkit::SelectionTotals totals = showItemTotals(s, lines);
    if (!ui::msgYesNo(listkit::selectionQuestion(question, totals.count, listkit::itemsTotalText(totals.total))))
        return std::nullopt;
    outcome::Result<ui::TextTable> batch = storedBatch(shell::app().DB, s.gridCtl().rows(), lines, carried);
    if (!batch.ok()) {
        // A failure that is not marked toShow gets no second message here.
        if (batch.failure().toShow()) ui::msgInfo(batch.failure().message(), vocab::CPORGRESKA);
        return std::nullopt;
    }
    return std::move(batch.value());
}

std::vector<std::string> itemTablesCreate() {
    std::vector<std::string> statements = registers::registerTablesCreate();
    statements.push_back(transakciiCreate());
    return statements;
}

}  // namespace payments
