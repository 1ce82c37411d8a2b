/*
 * Checks, before an action sends out payer data, that the payer a window loaded is still stored as
 * it was. payerChangeRefusal reads the payer again through storedPayer and compares only the
 * `carried` fields, by member pointer; payerAsLoaded runs that on the program's database and shows
 * the outcome.
 */
#include "registers/payer_as_loaded.h"

#include "platform/ui/ui.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

outcome::Result<std::optional<std::string>> payerChangeRefusal(sqlite3* db, const std::string& payerId,
                                                               const CurrentPayer& held,
                                                               const std::vector<PayerField>& carried) {
    const outcome::Result<std::optional<CurrentPayer>> stored = storedPayer(db, payerId);
    if (!stored.ok()) return stored.failure();
    // Named as the window shows it: the user knows the payer by that name.
    const std::string label =
        payerId + " " + shell::trimmed(held.MISPLAKJACINAZIV) + " " + shell::trimmed(held.MISPLAKJACISEDISTE);
    // A deleted payer gets its own message, before any field is compared.
    if (!stored.value()) return std::optional(vocab::CPORISPLAKJACNEPOSTOIVEKJE + label);
    // The first carried field that differs gives the refusal; fields not carried may change
    // freely.
    for (const PayerField field : carried)
        if ((*stored.value()).*field != held.*field) return std::optional(vocab::CPORISPLAKJACIZMENET + label);
    return std::optional<std::string>();
}

bool payerAsLoaded(const std::string& payerId, const CurrentPayer& held, const std::vector<PayerField>& carried) {
    const outcome::Result<std::optional<std::string>> refusal =
        payerChangeRefusal(shell::app().DB, payerId, held, carried);
    shell::showFailure(refusal.failure());
    if (!refusal.ok()) return false;
    if (refusal.value()) ui::msgInfo(*refusal.value(), vocab::CPORGRESKA);
    return !refusal.value();
}

}  // namespace registers
