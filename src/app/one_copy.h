#pragma once
// One copy of the program on a database: a second copy would undo what the
// first one stores and send its orders and items again, so it is kept out at
// start-up, by a lock on the database file itself that the system lets go
// however the copy holding it ends.
#include <string>

#include "shell/database_file.h"

namespace shell {

// Claims the database file `file`, opened as `state` says, for this copy for
// the rest of the run: a copy that opened it for writing holds it alone,
// copies that only read it share it. Returns false after saying why when
// another copy holds it, naming the database and, where it is known, the
// other copy's computer, or when the lock could not be asked for; the
// start-up then closes its connection and ends. Whatever the answer, the
// claim keeps a descriptor of the database open until the program ends.
bool claimDatabase(const std::string& file, DatabaseState state);

}  // namespace shell
