#include "shell/row_changes.h"

#include <sqlite3.h>

#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/statement.h"
#include "shell/vocabulary.h"

namespace shell {

namespace {

// The usual message: what went wrong is SQLite's message shown before it, or
// a row that a run did not reach.
outcome::Failure usual() { return outcome::Failure(vocab::CPORPROBLEMIPRIUPDATE); }

// Runs the statement for every row inside the open transaction: no failure
// when every row changed; otherwise what the user is told, after SQLite's own
// error where there is one (shown by the transaction once it has rolled back).
outcome::Failure runRows(sqlite3* db, Transaction& transaction, const RowChange& change) {
    Statement statement(db, change.statement);
    for (std::size_t r = 0; r < change.rows.rows(); ++r) {
        if (!transaction.run(statement, change.rows, r, change.fixed)) return usual();
        const int changed = sqlite3_changes(db);
        if (changed > 1) return notOneRow(changed);
        if (changed == 0) {
            if (change.unchanged)
                if (auto why = change.unchanged(r)) return outcome::Failure(std::move(*why));
            return usual();
        }
    }
    return {};
}

}  // namespace

bool changeRows(sqlite3* db, const RowChange& change) {
    outcome::Failure failure;
    {
        Transaction transaction(db);
        if (!transaction.open()) {
            // The failed BEGIN has shown its error; only what stands is left to say.
            if (change.afterFailure.empty()) return false;
            failure = usual();
        } else {
            failure = runRows(db, transaction, change);
            if (!failure.failed() && transaction.commit()) return true;
            if (!failure.failed()) failure = usual();  // the failed commit has shown its error
        }
    }  // rolled back before the user is told
    std::string message = failure.message();
    if (!change.afterFailure.empty()) message += "\r\n" + change.afterFailure;
    ui::msgInfo(message, vocab::CPORGRESKA);
    return false;
}

}  // namespace shell
