#include "app/owned_tables.h"

#include "payments/transakcii_table.h"
#include "registers/register_tables.h"
#include "shell/database_file.h"
#include "shell/sql1.h"
#include "treasury/awaiting_files.h"
#include "treasury/nalozi_table.h"

namespace shell {

void createOwnedTables(sqlite3* db) {
    if (!db || readOnly(db)) return;
    std::vector<std::string> statements = registers::registerTablesCreate();
    statements.push_back(treasury::naloziCreate());
    statements.push_back(treasury::awaitingFilesCreate());
    statements.push_back(payments::transakciiCreate());
    // A statement that fails is said, as its owner's window says it. A foreign
    // table kept without column types refuses the windows that read it, each
    // as it opens (shell/typed_columns.h), not the start of the program.
    createTables(db, statements);
}

}  // namespace shell
