/*
 * Prepares the payer choice of windows that work on one payer. openPayerSelection brings an open
 * window to the front, otherwise creates its tables, checks their column types, looks up the
 * payers and chooses the first one. choose changes the chosen ID only after ISPLAKJACICITAJ has
 * read the record.
 */
#include "registers/payer_selection.h"

#include "platform/ui/ui.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/typed_columns.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

bool PayerSelection::choose(const std::string& payerId) {
    if (!ISPLAKJACICITAJ(payerId, payer)) return false;
    MISPLAKJACIID = payerId;
    return true;
}

void showChosenPayer(const ui::Ctl& combo, const ui::TextTable& payerRows, const std::string& payerId) {
    std::vector<std::string> items;
    // NAPUNINIZIZAKOMBO fills the items and gives the payer's position, which the combo is set to.
    const int position = shell::NAPUNINIZIZAKOMBO(items, payerRows, payerId, false);
    combo.items(items, position);
}

bool payerTablePresent(const std::string& missing) {
    const outcome::Result<bool> payerTable = shell::findTable(shell::app().DB, "Isplakjaci");
    shell::showFailure(payerTable.failure());
    if (payerTable.ok() && !payerTable.value()) ui::msgInfo(missing, vocab::CPORGRESKA);
    return payerTable.ok() && payerTable.value();
}

bool openPayerSelection(PayerSelection& state, const std::string& window, const std::vector<std::string>& tables) {
    using namespace vocab;
    // A window already open stops the opening here, before any table work.
    if (ui::bringToFront(window)) return false;
    {
        ui::WaitWindow wait(CPORSEPREZEMAATPODATOCITEODBAZA);
        shell::createTables(shell::app().DB, tables);
    }
    if (!shell::columnTypesKept(shell::app().DB, tables)) return false;
    auto payers = lookup(PAYERROWS, CPORPRAZNAISPLAKJACI, "", true);
    if (!payers) return false;
    state.payers = std::move(*payers);
    // Combo position 1, the first payer in the lookup, becomes the chosen one.
    return state.choose(state.payers.idAt(1));
}

}  // namespace registers
