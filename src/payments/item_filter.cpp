/*
 * Builds the four lookup combos that both payment filters share and reads back the IDs chosen in
 * them. readItemFilterRows loads the lookups into one shared ItemFilterRows, and the combos list
 * those rows behind a blank first item. chosenItemFilter maps each combo's position back to a row
 * through chosenId, so the rows that fill a combo must be the rows it is read against. The
 * revenue-type combo's change handler refills the sub-revenue combo from the same shared rows.
 */
#include "payments/item_filter.h"

#include "payments/transakcii_sql.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace payments {

std::shared_ptr<ItemFilterRows> readItemFilterRows() {
    auto rows = std::make_shared<ItemFilterRows>();
    const std::pair<ui::TextTable*, std::string> reads[] = {{&rows->recipients, RECIPIENTROWS},
                                                            {&rows->revenue.revenueTypes, revenueTypeRows(false)},
                                                            {&rows->paymentTypes, PAYMENTTYPEROWS}};
    for (const auto& [into, query] : reads) {
        outcome::Result<ui::TextTable> read = shell::SQL(shell::app().DB, query);
        // Stops at the first read that fails; the rows already read go away with the shared
        // object.
        if (!read.ok()) return nullptr;
        *into = std::move(read.value());
    }
    return rows;
}

std::vector<std::string> blankFirstItems(const ui::TextTable& rows) {
    std::vector<std::string> items(1);
    for (std::size_t r = 0; r < rows.rows(); ++r)
        items.push_back(shell::trimmed(rows.cell(r, 1)) + "-" + shell::trimmed(rows.cell(r, 2)));
    return items;
}

// Position 1 (the blank item) or less gives "". Any later position is passed on less one, which
// drops the blank item.
std::string chosenId(const ui::TextTable& rows, int position) {
    return position > 1 ? shell::comboId(rows, position - 1) : "";
}

void addItemFilterCombos(const std::string& window, const std::string& prefix, int row, int step, int labelCol,
                         int comboCol, const std::shared_ptr<ItemFilterRows>& rows) {
    using namespace vocab;
    const auto pair = [&](const std::string& name, const std::string& label, const std::string& tooltip,
                          std::vector<std::string> items) {
        ui::addLabel(window, "lbl" + prefix + name).at(labelCol, row, 200, 20).text(label);
        const ui::Ctl combo = ui::addComboBox(window, "cb" + prefix + name);
        combo.at(comboCol, row, 300, 24).tooltip(tooltip).items(std::move(items));
        // row is captured by reference, so each call places its pair step pixels below the one
        // before, in call order.
        row += step;
        return combo;
    };
    pair("PrimaciOpis", CVALUELBLPRIMAC, CTOOLTIPPRIMAC, blankFirstItems(rows->recipients));
    const std::string subRevenues = "cb" + prefix + "Potprihodi";
    // The revenue-type and sub-revenue lists open wider than their boxes.
    pair("TipoviPrihodi", CVALUELBLTIPOVIPRIHODI, CTOOLTIPTIPOVIPRIHODI, blankFirstItems(rows->revenue.revenueTypes))
        .listWidth(650)
        .onChange([window, subRevenues, types = "cb" + prefix + "TipoviPrihodi", rows] {
            // The handler reads the combo's position when the change fires. It hands over
            // rows->revenue, the same object from which chosenItemFilter later reads subRevenues.
            CHANGETIPOVIPRIHODI(ui::Ctl(window, types).value(), window, subRevenues, 1, rows->revenue);
        });
    // Holds only the blank item until a revenue type is chosen.
    pair("Potprihodi", CVALUELBLPOTPRIHODI, CTOOLTIPPOTPRIHODI, {""}).listWidth(650);
    pair("TipoviPlacanja", CVALUELBLTIPOVIPLACANJA, CTOOLTIPTIPOVIPLACANJA, blankFirstItems(rows->paymentTypes));
}

ItemFilterChoice chosenItemFilter(const std::string& window, const std::string& prefix, const ItemFilterRows& rows) {
    const auto position = [&](const char* name) { return ui::Ctl(window, "cb" + prefix + name).value(); };
    return {.recipientId = chosenId(rows.recipients, position("PrimaciOpis")),
            .revenueTypeId = chosenId(rows.revenue.revenueTypes, position("TipoviPrihodi")),
            .subRevenueId = chosenId(rows.revenue.subRevenues, position("Potprihodi")),
            .paymentTypeId = chosenId(rows.paymentTypes, position("TipoviPlacanja"))};
}

}  // namespace payments
