#pragma once
// The payer a window loaded, read again right before a file or the orders
// stored with it carry the payer's fields: the payer corrected or moved in
// the payer register since (or deleted) stops the action, so that no file
// goes out with the payer as it was when the list was loaded.
#include <optional>
#include <string>
#include <vector>

#include "platform/failure/failure.h"
#include "registers/current_payer.h"

struct sqlite3;

namespace registers {

// One field of the current payer.
using PayerField = std::string CurrentPayer::*;

// The message that refuses an action on `held`, the payer `payerId` as the
// window loaded it, when the payer is no longer stored or is stored with
// another value in one of `carried` (the fields the action's file and orders
// carry); it names the payer as the window holds it and asks for the list to
// be loaded again. Nothing when the payer stands as held; SQLite's message
// when it could not be read.
outcome::Result<std::optional<std::string>> payerChangeRefusal(sqlite3* db, const std::string& payerId,
                                                               const CurrentPayer& held,
                                                               const std::vector<PayerField>& carried);

// The same on the program's database, its message shown: whether the payer
// stands as held, so that the action may go on.
[[nodiscard]] bool payerAsLoaded(const std::string& payerId, const CurrentPayer& held,
                                 const std::vector<PayerField>& carried);

}  // namespace registers
