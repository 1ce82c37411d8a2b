#include "registers/giro_accounts.h"

#include <sqlite3.h>

#include <algorithm>

#include "listkit/references.h"
#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

namespace {

using shell::doubleQuotes;

// Whether anything uses the row, or the failure of the first use that could
// not be looked up.
outcome::Result<bool> inUse(sqlite3* db, const AccountTables& t, std::string_view id) {
    for (const listkit::ReferenceCheck& u : t.uses) {
        outcome::Result<bool> used = listkit::referenced(db, u.table, u.column, id);
        if (!used.ok() || used.value()) return used;
    }
    return false;
}

bool heldBy(const ui::TextTable& owners, const std::string& ownerId) {
    for (std::size_t r = 0; r < owners.rows(); ++r)
        if (owners.cell(r, 0) == ownerId) return true;
    return false;
}

// Purges the owner's stored rows that nothing uses, then attaches the grid's
// numbers; gives whether a number is held by another owner (it is not
// attached), or the failure of a statement (told) or of a read (to show),
// after which the transaction is undone: a number whose owner is unknown is
// never attached. A row whose use could not be looked up counts as used: it
// is kept, the save goes on, and `unusable` keeps the first such failure.
outcome::Result<bool> syncAccounts(sqlite3* db, shell::Transaction& tx, const AccountTables& t,
                                   const std::string& ownerId, const std::vector<std::string>& accounts,
                                   outcome::Failure& unusable) {
    const outcome::Result<ui::TextTable> storedRows = shell::read(db, accountsQuery(t, ownerId));
    if (!storedRows.ok()) return storedRows.failure();
    const ui::TextTable& stored = storedRows.value();
    for (std::size_t r = 0; r < stored.rows(); ++r) {
        const std::string id = stored.at(r, 0);
        const bool listed = std::find(accounts.begin(), accounts.end(), stored.cell(r, 1)) != accounts.end();
        if (t.keepListed && listed) continue;
        const outcome::Result<bool> used = inUse(db, t, id);
        if (!used.ok() && !unusable.failed()) unusable = used.failure();
        if (!used.ok() || used.value()) continue;
        if (!tx.runOnOneRow("DELETE FROM " + t.table + " WHERE ID = '" + doubleQuotes(id) + "';"))
            return outcome::Failure::told();
    }
    bool foreign = false;
    for (const std::string& account : accounts) {
        const outcome::Result<ui::TextTable> found =
            shell::read(db, " SELECT z." + t.ownerColumn + ", z.ZiroSmetka  FROM " + t.table +
                                " AS z  WHERE z.ZiroSmetka = '" + doubleQuotes(account) + "'");
        if (!found.ok()) return found.failure();
        const ui::TextTable& owners = found.value();
        if (owners.empty()) {
            if (!tx.run("insert into " + t.table + "  (" + t.ownerColumn + ", ZiroSmetka)  values  ('" +
                        doubleQuotes(ownerId) + "', '" + doubleQuotes(account) + "');"))
                return outcome::Failure::told();
        } else if (!heldBy(owners, ownerId)) {
            foreign = true;
        }
    }
    return foreign;
}

// The record's update and its accounts in one transaction, ended when this
// returns; `unusable` as syncAccounts gives it, `foreign` whether a number of
// the grid is held by another owner and the rest was committed.
outcome::Failure saveAccounts(sqlite3* db, const AccountTables& t, const RecordSave& s, bool isNew,
                              const std::string& ownerId, const std::vector<std::string>& accounts,
                              outcome::Failure& unusable, bool& foreign) {
    shell::Transaction tx(db);
    if (!tx.open()) return outcome::Failure::told();
    if (!isNew && !tx.runOnOneRow(s.update)) return outcome::Failure::told();
    const outcome::Result<bool> synced = syncAccounts(db, tx, t, ownerId, accounts, unusable);
    if (!synced.ok()) return synced.failure();  // undone before the user is told
    // A commit that failed has shown the database's error and saved nothing:
    // there is no rest of the accounts that a foreign number stayed out of.
    if (!tx.commit()) return outcome::Failure::told();
    foreign = synced.value();
    return {};
}

}  // namespace

std::string accountsQuery(const AccountTables& t, std::string_view ownerId) {
    return " SELECT z.ID, z.ZiroSmetka  FROM " + t.table + " AS z  WHERE z." + t.ownerColumn + " = " +
           shell::quoted(ownerId) + " ORDER BY z.ID";
}

bool removable(sqlite3* db, const AccountTables& t, const ui::TextTable& rows, const std::vector<int>& selection) {
    for (int line : selection) {
        if (line < 1 || static_cast<std::size_t>(line) > rows.rows()) continue;
        const std::string id = rows.at(static_cast<std::size_t>(line - 1), 0);
        if (id.empty()) continue;  // added in this window: nothing refers to it yet
        for (const listkit::ReferenceCheck& u : t.uses)
            if (listkit::refuses(db, u, {id})) return false;
    }
    return true;
}

std::string typedAccount(const std::string& held, const std::string& shown, const std::string& original,
                         bool keepBlanks) {
    if (held == shown) return original;
    if (keepBlanks) return held;
    return held.substr(0, held.find_last_not_of(' ') + 1);
}

std::optional<std::string> accountRefusal(const ui::TextTable& rows, int line, const std::string& account) {
    if (shell::isBlank(account)) return vocab::CPORPRAZNAZIROSMETKA;
    for (std::size_t r = 0; r < rows.rows(); ++r)
        if (static_cast<int>(r) + 1 != line && rows.cell(r, 1) == account) return vocab::CPORPOSTOIZIROSMETKA;
    return std::nullopt;
}

outcome::Failure saveWithAccounts(sqlite3* db, const AccountTables& t, const RecordSave& s, std::string ownerId,
                                  const std::vector<std::string>& accounts) {
    const bool isNew = ownerId.empty();
    if (isNew) {
        // The row ID of this INSERT is the new record's: other records may
        // share any of its values (recipients with an empty EMBG do).
        if (!shell::MISCSQL1(db, s.insert)) {
            ui::msgInfo(s.lostMessage, vocab::CPORGRESKA);
            return outcome::Failure::told();
        }
        ownerId = std::to_string(sqlite3_last_insert_rowid(db));
    }
    outcome::Failure unusable;
    bool foreign = false;
    const outcome::Failure saved = saveAccounts(db, t, s, isNew, ownerId, accounts, unusable, foreign);
    // Once the transaction has ended: nothing stays locked behind the messages.
    if (foreign) ui::msgInfo(s.foreignMessage, vocab::CPORGRESKA);
    shell::showFailure(unusable);
    return saved;
}

}  // namespace registers
