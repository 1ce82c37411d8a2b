// The payment item list window: the payer chosen in the combo above the grid
// and that payer's items, paid or not; the items are added, edited and
// deleted here.
#include "payments/transakcii.h"

#include <utility>

#include "listkit/record_list.h"
#include "payments/item_row.h"
#include "payments/item_selection_window.h"
#include "payments/transakcii_sql.h"
#include "payments/transakcii_table.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/layouts.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace payments {

namespace {

// The payer combo above the grid, which the search strip keeps clear of.
constexpr int PAYERCOMBOCOL = 110, PAYERCOMBOWIDTH = 300;

const std::string LIST = "frmTransakcii";

// The payers of the combo; none keeps the window from opening.
bool admitted(ItemsWindow& w) {
    outcome::Result<ui::TextTable> payers = shell::SQL(shell::app().DB, PAYERROWS);
    if (!payers.ok()) return false;  // a read that failed is no empty table: said as it is
    w.payers = std::move(payers.value());
    if (w.payers.empty()) {
        ui::msgInfo(vocab::CPORISPLAKJACNEPOSTOI, vocab::CPORGRESKA);
        return false;
    }
    w.MISPLAKJACIID = w.payers.at(0, 0);
    return true;
}

void addPayerCombo(const std::shared_ptr<ItemsWindow>& w, const std::shared_ptr<listkit::ListState>& list) {
    ui::addLabel(LIST, "lblTransakciiIsplakjaci").at(10, 10, 90, 20).text(vocab::CVALUELBLISPLAKJAC);
    std::vector<std::string> items;
    const int first = shell::NAPUNINIZIZAKOMBO(items, w->payers, "", true);
    ui::addComboBox(LIST, "cbTransakciiIsplakjaci")
        .at(PAYERCOMBOCOL, 10, PAYERCOMBOWIDTH, 20)
        .tooltip(vocab::CTOOLTIPISPLAKJACI)
        .items(items, first)
        .onChange([w, list] {
            TRANSAKCIIGETDATA(*w, list, shell::comboId(w->payers, ui::Ctl(LIST, "cbTransakciiIsplakjaci").value()));
        });
}

void TransakciiDelete(const std::shared_ptr<listkit::ListState>& list) {
    listkit::deleteRecords(list, "Transakcii", {});
}

}  // namespace

void TRANSAKCII() {
    auto w = std::make_shared<ItemsWindow>();
    listkit::openRecordList({.window = LIST,
                             .grid = "grdTransakcii",
                             .title = vocab::CTITTRANSAKCII,
                             .width = 1330,
                             .height = 600,
                             .captions = layouts::AHEADERSTRANSAKCII,
                             .widths = layouts::AWIDTHSTRANS,
                             .justify = layouts::AJUSTTRANS,
                             .createStatements = {transakciiCreate()},
                             .readStatements = itemTablesCreate(),
                             .buttonColumns = {30, 180, 780},
                             .buttons = listkit::BUTTONS24,
                             .admit = [w] { return admitted(*w); },
                             .controls = [w](const std::shared_ptr<listkit::ListState>& list) { addPayerCombo(w, list); },
                             .change = [w](const std::shared_ptr<listkit::ListState>& list,
                                           bool isNew) { TransakciiChange(w, list, isNew); },
                             .remove = TransakciiDelete,
                             .query = [w] { return itemListQuery(w->MISPLAKJACIID); },
                             .shape = [](ui::TextTable& rows) { rows = shownItemRows(std::move(rows)); },
                             .aboveGridEnd = PAYERCOMBOCOL + PAYERCOMBOWIDTH});
}

void TRANSAKCIIGETDATA(ItemsWindow& w, const std::shared_ptr<listkit::ListState>& list, const std::string& payerId) {
    w.MISPLAKJACIID = payerId;
    listkit::reload(list);
}

}  // namespace payments
