#include "registers/payer_selection.h"

#include "platform/ui/ui.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/typed_columns.h"
#include "shell/vocabulary.h"

namespace registers {

void PayerSelection::choose(const std::string& payerId) {
    MISPLAKJACIID = payerId;
    ISPLAKJACICITAJ(payerId, payer);
}

bool payerTablePresent(const std::string& missing) {
    const outcome::Result<bool> payerTable = shell::findTable(shell::app().DB, "Isplakjaci");
    shell::showFailure(payerTable.failure());
    if (payerTable.ok() && !payerTable.value()) ui::msgInfo(missing, vocab::CPORGRESKA);
    return payerTable.ok() && payerTable.value();
}

bool openPayerSelection(PayerSelection& state, const std::string& window, const std::vector<std::string>& tables) {
    using namespace vocab;
    if (ui::bringToFront(window)) return false;
    {
        ui::WaitWindow wait(CPORSEPREZEMAATPODATOCITEODBAZA);
        shell::createTables(shell::app().DB, tables);
    }
    if (!shell::columnTypesKept(shell::app().DB, tables)) return false;
    auto payers = lookup(PAYERROWS, CPORPRAZNAISPLAKJACI, "", true);
    if (!payers) return false;
    state.payers = std::move(*payers);
    state.choose(state.payers.idAt(1));
    return true;
}

}  // namespace registers
