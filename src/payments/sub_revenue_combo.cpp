/*
 * Builds the sub-revenue combo's items and refills that combo when another revenue type is chosen.
 * The rows it reads are kept in RevenueRows for later lookups.
 */
#include "payments/sub_revenue_combo.h"

#include "payments/transakcii_sql.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace payments {

std::vector<std::string> subRevenueItems(const ui::TextTable& subRevenues, bool blankFirst) {
    std::vector<std::string> items;
    if (blankFirst) items.emplace_back();
    for (std::size_t r = 0; r < subRevenues.rows(); ++r)
        items.push_back(shell::trimmed(subRevenues.cell(r, 1)) + "-" + shell::trimmed(subRevenues.cell(r, 2)));
    return items;
}

void CHANGETIPOVIPRIHODI(int position, const std::string& window, const std::string& combo, int offset,
                         RevenueRows& rows) {
    const ui::Ctl subRevenues(window, combo);
    // Cleared first, so every return below leaves no rows of an earlier type.
    rows.subRevenues = ui::TextTable();
    // With offset 1, position 1 maps to no revenue type, so the combo is emptied without a
    // message.
    if (offset == 1 && position == 1) {
        subRevenues.deleteAllItems();
        return;
    }
    // position - offset turns the combo position into a position in revenueTypes.
    const std::string revenueType = shell::comboId(rows.revenueTypes, position - offset);
    if (!revenueType.empty()) {
        outcome::Result<ui::TextTable> read = shell::SQL(shell::app().DB, subRevenueRows(revenueType));
        if (!read.ok()) {  // said as it is, never as an empty table; the combo offers no choice
            subRevenues.deleteAllItems();
            return;
        }
        rows.subRevenues = std::move(read.value());
    }
    // Also reached when no revenue type ID was found, which leaves the rows empty.
    if (rows.subRevenues.empty()) {
        subRevenues.deleteAllItems();
        ui::msgInfo(vocab::CPORPRAZNAPOTPRIHODI, vocab::CPORGRESKA);
        return;
    }
    // Position 1 is chosen, which is the empty entry when offset is 1 and the first sub-revenue
    // otherwise.
    subRevenues.items(subRevenueItems(rows.subRevenues, offset == 1)).value(1);
}

}  // namespace payments
