/*
 * Builds the treasury order window and the filter-dialog combos shared by the order overview and
 * report. openOrderSelectionWindow wraps the frame's own control and layout callbacks so that the
 * payer combo is added and placed first, then registers the list and loads the chosen payer when
 * the window starts. Changing the payer calls `load`, and the combo goes back to the held payer
 * when `load` returns false. filterCombo and orderFilterCombos read the lookup rows, and idAt maps
 * a chosen position back to a row ID, with the leading empty item meaning no condition.
 */
#include "treasury/order_selection.h"

#include <algorithm>

#include "platform/ui/ui.h"
#include "registers/code_table_sql.h"
#include "registers/isplakjaci_sql.h"
#include "registers/primaci_sql.h"
#include "shell/app_state.h"
#include "shell/layouts.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"
#include "treasury/amounts.h"
#include "treasury/nalozi_table.h"
#include "treasury/order_list_row.h"
#include "treasury/order_values.h"
#include "treasury/orders_sql.h"

namespace treasury {

// The payer statements come first, then the recipient statements, then the Konta code table, then
// the orders table.
std::vector<std::string> orderTablesCreate() {
    std::vector<std::string> statements = registers::payerCreateStatements();
    for (auto& s : registers::recipientCreateStatements()) statements.push_back(std::move(s));
    statements.push_back(registers::codeTableCreate("Konta"));
    statements.push_back(naloziCreate());
    return statements;
}

namespace {

// The onChange lambda holds the shared state and the `changed` callback, so both stay alive as
// long as the combo does; the chosen position is turned into a payer ID by shell::comboId before
// `changed` sees it.
void addPayerCombo(const std::string& window, const std::string& name,
                   const std::shared_ptr<registers::PayerSelection>& state,
                   std::function<bool(const std::string& payerId)> changed) {
    ui::addLabel(window, "lbl" + name).at(130, 20, 100, 20).text(vocab::CVALUELBLISPLAKJAC);
    const std::string combo = "cb" + name;
    ui::addComboBox(window, combo)
        .at(240, 20, 300, 24)
        .items(state->payers.items, 1)
        .tooltip(vocab::CTOOLTIPISPLAKJACI)
        .onChange([window, combo, state, changed = std::move(changed)] {
            const ui::Ctl payers(window, combo);
            if (!changed(shell::comboId(state->payers.rows, payers.value())))
                registers::showChosenPayer(payers, state->payers.rows, state->MISPLAKJACIID);
        });
}

// The layout pass places the label and combo at their own positions, independent of where
// addPayerCombo first put them.
void layoutPayerCombo(const std::string& window, const std::string& name) {
    ui::Ctl(window, "lbl" + name).move(130, 15);
    ui::Ctl(window, "cb" + name).move(250, 10);
}

}  // namespace

// Each existing callback is moved into the new lambda's `own` before the frame slot is
// overwritten, so the window's own controls and layout still run, after the payer combo's.
void openOrderSelectionWindow(const std::shared_ptr<registers::PayerSelection>& state, OrderSelectionSpec definition) {
    listkit::SelectionWindowSpec& frame = definition.frame;
    frame.captions = layouts::AHEADERSNALOZI;
    frame.wholeColumns = order::WHOLE;
    // The callback ignores the returned totals and keeps only the on-screen update.
    frame.totals = [](const listkit::ListState& s) { ONSELECTGRIDIZVESTAJTREZOR(s); };
    frame.controls = [window = frame.window, payer = definition.payer, state, load = definition.load,
                      own = std::move(frame.controls)](const std::shared_ptr<listkit::ListState>& list) {
        addPayerCombo(window, payer, state, load);
        if (own) own(list);
    };
    frame.layoutMore = [window = frame.window, payer = definition.payer,
                        own = std::move(frame.layoutMore)](const listkit::ListState& s) {
        layoutPayerCombo(window, payer);
        if (own) own(s);
    };
    // Example: the combo starts at x 250 and is 300 wide, so the area above the grid is widened to
    // at least 550.
    frame.aboveGridEnd = std::max(frame.aboveGridEnd, 250 + 300);  // the payer combo
    // state->list is set before the window starts, so the start handler's load can reach the list.
    state->list = listkit::defineSelectionWindow(frame);
    // The payer read as the window opened stays chosen should this read fail.
    ui::Win(frame.window).onStart([state, load = definition.load] { load(state->MISPLAKJACIID); }).center().activate();
}

// Rows are shaped before filling, so the grid receives the displayed text (dates and padded
// amounts), and the layout runs last on the filled grid.
void showOrders(listkit::ListState& s, ui::TextTable stored) {
    shapeOrderRows(stored);
    listkit::fill(s, std::move(stored));
    s.layout(s);
}

// Selected lines are 1-based, hence line - 1 as the row index; an amount that does not parse adds
// 0 cents. The total box is shown only when selectionTotals gives a total, converted to whole
// denars.
listkit::SelectionTotals ONSELECTGRIDIZVESTAJTREZOR(const listkit::ListState& s) {
    const ui::TextTable& rows = s.gridCtl().rows();
    const auto totals = listkit::selectionTotals(s.gridCtl().selection(), [&](int line) {
        return parseCents(orderValue(rows, static_cast<std::size_t>(line - 1), order::AMOUNT)).value_or(0);
    });
    listkit::showSelectionTotals(s.window, totals.count,
                                 totals.total ? std::optional(wholeDenars(*totals.total)) : std::nullopt);
    return totals;
}

// Position 1 is the empty item, so the lookup shifts by one: position 2 gives comboId(rows, 1),
// and 0 or 1 gives no ID.
std::string FilterCombo::idAt(int position) const { return position > 1 ? shell::comboId(rows, position - 1) : ""; }

// A failed read returns nothing. On success the filled items get the empty item put in front, so
// items has one entry more than the filled list.
std::optional<FilterCombo> filterCombo(const std::string& query) {
    outcome::Result<ui::TextTable> rows = shell::SQL(shell::app().DB, query);
    if (!rows.ok()) return std::nullopt;
    FilterCombo combo;
    combo.rows = std::move(rows.value());
    std::vector<std::string> items;
    shell::NAPUNINIZIZAKOMBO(items, combo.rows, "", true);
    combo.items.push_back("");
    for (auto& item : items) combo.items.push_back(std::move(item));
    return combo;
}

// If the recipients read fails, the account query never runs; either failure gives nothing.
std::optional<OrderFilterCombos> orderFilterCombos(const std::string& payerId) {
    auto recipients = filterCombo(RECIPIENTROWS);
    if (!recipients) return std::nullopt;
    auto accounts = filterCombo(registers::payerAccountRows(payerId));
    if (!accounts) return std::nullopt;
    return OrderFilterCombos{.recipients = std::move(*recipients), .accounts = std::move(*accounts)};
}

// Both combos are created with no item chosen.
void addOrderFilterCombos(const std::string& dialog, const std::string& prefix, const OrderFilterCombos& combos) {
    using namespace vocab;
    ui::addLabel(dialog, "lbl" + prefix + "IsplakjaciZiroSmetki").at(100, 120, 300, 20).text(CVALUELBLISPLAKJACZIRO);
    ui::addComboBox(dialog, "cb" + prefix + "IsplakjaciZiroSmetki")
        .at(300, 120, 200, 24)
        .items(combos.accounts.items)
        .tooltip(CTOOLTIPZIROISPLAKJAC);
    ui::addLabel(dialog, "lbl" + prefix + "PrimaciOpis").at(100, 170, 300, 20).text(CVALUELBLPRIMAC);
    ui::addComboBox(dialog, "cb" + prefix + "PrimaciOpis")
        .at(300, 170, 300, 24)
        .items(combos.recipients.items)
        .tooltip(CTOOLTIPPRIMAC);
}

// Each control's position goes through idAt, so the empty item or no choice leaves an empty ID in
// the filter.
void readOrderFilterCombos(const std::string& dialog, const std::string& prefix, const OrderFilterCombos& combos,
                           OrderFilter& filter) {
    filter.accountId = combos.accounts.idAt(ui::Ctl(dialog, "cb" + prefix + "IsplakjaciZiroSmetki").value());
    filter.recipientId = combos.recipients.idAt(ui::Ctl(dialog, "cb" + prefix + "PrimaciOpis").value());
}

}  // namespace treasury
