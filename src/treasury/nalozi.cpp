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
    std::optional<ui::TextTable> payers = shell::rowsUnlessBusy(shell::app().DB, payerRowsQuery(*orders.form));
    if (!payers) return false;  // a locked file is no empty table: said as it is
    orders.payers = std::move(*payers);
    if (orders.payers.empty()) {
        ui::msgInfo(CPORISPLAKJACNALOGNEPOSTOI, CPORGRESKA);
        return false;
    }
    orders.MISPLAKJACIID = orders.payers.at(0, 0);
    registers::ISPLAKJACICITAJ(orders.MISPLAKJACIID, orders.payer);
    return true;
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
    orders.MISPLAKJACIID = payerId;
    registers::ISPLAKJACICITAJ(payerId, orders.payer);
    listkit::reload(orders.list.lock());
}

PayerOffer followPayers(OrderWindow& orders) {
    std::optional<ui::TextTable> payers = shell::rowsUnlessBusy(shell::app().DB, payerRowsQuery(*orders.form));
    if (!payers) return PayerOffer::Unread;
    orders.payers = std::move(*payers);
    std::vector<std::string> items;
    const int position = shell::NAPUNINIZIZAKOMBO(items, orders.payers, orders.MISPLAKJACIID, false);
    const bool empty = orders.payers.empty();
    // Filled with its choice, the combo runs no change: the list is loaded here.
    ui::Ctl(LIST, "cbNaloziIsplakjaci").items(items, empty ? 0 : position);
    const std::string chosen = shell::comboId(orders.payers, position);
    if (!empty && chosen == orders.MISPLAKJACIID) {
        registers::ISPLAKJACICITAJ(chosen, orders.payer);
        return PayerOffer::Kept;
    }
    NALOZIGETDATA(orders, chosen);
    return empty ? PayerOffer::NoPayer : PayerOffer::Withdrawn;
}

}  // namespace treasury
