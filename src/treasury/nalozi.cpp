// The order list of one form: a payer chosen in the combo above the list, and
// that payer's orders of the form.
#include "treasury/nalozi.h"

#include <utility>

#include "listkit/record_list.h"
#include "platform/ui/ui.h"
#include "registers/payer_changes.h"
#include "shell/app_state.h"
#include "shell/layouts.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"
#include "treasury/nalozi_table.h"
#include "treasury/order_list_row.h"
#include "treasury/order_selection.h"
#include "treasury/order_forms.h"
#include "treasury/order_values.h"

namespace treasury {

namespace {

// The payer combo above the grid, which the search strip keeps clear of.
constexpr int PAYERCOMBOCOL = 110, PAYERCOMBOWIDTH = 300;

const std::string LIST = "frmNalozi";

// The form and its payers; false (the user told why) when the form is
// unknown or no payer may use it.
bool admitForm(OrderWindow& orders) {
    using namespace vocab;
    orders.form = findOrderForm(orders.COBRAZEC);
    if (!orders.form) {
        ui::msgInfo(CPORNEPOSTOECKIOBRAZEC, CPORGRESKA);
        return false;
    }
    outcome::Result<ui::TextTable> payers = shell::SQL(shell::app().DB, payerRowsQuery(*orders.form));
    if (!payers.ok()) return false;  // a read that failed is no empty table: said as it is
    orders.payers = std::move(payers.value());
    if (orders.payers.empty()) {
        ui::msgInfo(CPORISPLAKJACNALOGNEPOSTOI, CPORGRESKA);
        return false;
    }
    orders.MISPLAKJACIID = orders.payers.at(0, 0);
    return registers::ISPLAKJACICITAJ(orders.MISPLAKJACIID, orders.payer);
}

void addPayerCombo(const std::shared_ptr<OrderWindow>& orders) {
    using namespace vocab;
    ui::addLabel(LIST, "lblNaloziIsplakjaci").at(10, 10, 90, 20).text(CVALUELBLISPLAKJAC);
    std::vector<std::string> items;
    shell::NAPUNINIZIZAKOMBO(items, orders->payers, "", true);
    ui::addComboBox(LIST, "cbNaloziIsplakjaci")
        .at(PAYERCOMBOCOL, 10, PAYERCOMBOWIDTH, 20)
        .items(items, 1)
        .tooltip(CTOOLTIPISPLAKJACI)
        .onChange([orders] {
            const int position = ui::Ctl(LIST, "cbNaloziIsplakjaci").value();
            NALOZIGETDATA(*orders, shell::comboId(orders->payers, position));
        });
    // A payer moved to the other treasury, added or deleted in the payer
    // register shows here at once.
    registers::followPayerChanges(LIST, [orders] { followPayers(*orders); });
}

}  // namespace

void NALOZI(const std::string& formCode) {
    auto orders = std::make_shared<OrderWindow>();
    orders->COBRAZEC = formCode;
    listkit::openRecordList({.window = LIST,
                             .grid = "grdNalozi",
                             .title = vocab::CTITNALOZI + formCode,
                             .width = 1330,
                             .height = 600,
                             .captions = layouts::AHEADERSNALOZI,
                             .widths = layouts::AWIDTHSNALOZI,
                             .justify = layouts::AJUSTNALOZI,
                             .wholeColumns = order::WHOLE,
                             .createStatements = {naloziCreate()},
                             .readStatements = orderTablesCreate(),
                             .buttonColumns = {30, 180, 780},
                             .buttons = listkit::BUTTONS24,
                             .admit = [orders] { return admitForm(*orders); },
                             .controls =
                                 [orders](const std::shared_ptr<listkit::ListState>& list) {
                                     orders->list = list;
                                     addPayerCombo(orders);
                                 },
                             .change = [orders](const auto&, bool isNew) { NaloziChange(orders, isNew); },
                             .remove =
                                 [](const std::shared_ptr<listkit::ListState>& list) {
                                     listkit::deleteRecords(list, "Nalozi", {});
                                 },
                             .query = [orders] { return orderListQuery(orders->COBRAZEC, orders->MISPLAKJACIID); },
                             .shape = [](ui::TextTable& rows) { shapeOrderRows(rows); },
                             .aboveGridEnd = PAYERCOMBOCOL + PAYERCOMBOWIDTH});
}

void NALOZIGETDATA(OrderWindow& orders, const std::string& payerId) {
    // A payer that could not be read is not taken: the list stays on the one it holds.
    if (!registers::ISPLAKJACICITAJ(payerId, orders.payer)) {
        registers::showChosenPayer(ui::Ctl(LIST, "cbNaloziIsplakjaci"), orders.payers, orders.MISPLAKJACIID);
        return;
    }
    orders.MISPLAKJACIID = payerId;
    listkit::reload(orders.list.lock());
}

PayerOffer followPayers(OrderWindow& orders) {
    outcome::Result<ui::TextTable> payers = shell::SQL(shell::app().DB, payerRowsQuery(*orders.form));
    if (!payers.ok()) return PayerOffer::Unread;
    orders.payers = std::move(payers.value());
    std::vector<std::string> items;
    const int position = shell::NAPUNINIZIZAKOMBO(items, orders.payers, orders.MISPLAKJACIID, false);
    const bool empty = orders.payers.empty();
    // Filled with its choice, the combo runs no change: the list is loaded here.
    ui::Ctl(LIST, "cbNaloziIsplakjaci").items(items, empty ? 0 : position);
    const std::string chosen = shell::comboId(orders.payers, position);
    if (!empty && chosen == orders.MISPLAKJACIID)
        return registers::ISPLAKJACICITAJ(chosen, orders.payer) ? PayerOffer::Kept : PayerOffer::Unread;
    NALOZIGETDATA(orders, chosen);
    return empty ? PayerOffer::NoPayer : PayerOffer::Withdrawn;
}

}  // namespace treasury
