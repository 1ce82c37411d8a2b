/*
 * Builds the SQL text for recipient and account-code lookups, the recipient row sets of the
 * combos, and the payer's unsubmitted due-date range; every ID is passed through shell::quoted.
 */
#include "treasury/orders_sql.h"

#include "shell/sql1.h"

namespace treasury {

std::string recipientIdentityQuery(std::string_view recipientId) {
    return "SELECT ID, MaticenBroj, EMBG FROM Primaci WHERE ID = " + shell::quoted(recipientId);
}

std::string accountPurposeQuery(std::string_view accountId) {
    return "SELECT ID, Opis FROM Konta WHERE ID = " + shell::quoted(accountId);
}

namespace {
// Used both as a selected column and as the sort key, so the combo's order follows the shown text.
const std::string recipientName = "Ime || ' ' || Prezime || ' ' || Mesto";
}  // namespace

const std::string ORDERRECIPIENTROWS = "select ID, ID, " + recipientName +
                                       ", MaticenBroj, EMBG, Ime, Prezime, Mesto from Primaci order by " +
                                       recipientName;

const char* const RECIPIENTROWS =
    "select ID, ID, Ime || ' ' || Prezime, Mesto from Primaci order by Ime || ' ' || Prezime ";

// Unsubmitted means an empty submission date, which is what orderColumns stores for a saved order.
std::string unsubmittedDueRangeQuery(std::string_view payerId) {
    return "select MIN(DatumNaDospeanost), MAX(DatumNaDospeanost) from Nalozi  WHERE DatumNaPodnesuvanje = '' AND "
           "IsplakjaciID = " + shell::quoted(payerId);
}

}  // namespace treasury
