/*
 * Builds the overview and report queries by appending a WHERE clause to layouts::STRNALOZI and
 * ordering by t.ID. Each filter field becomes one term through term(), so the chain of " AND "
 * joins stays well formed whatever is set. Both queries always restrict rows to the payer's ID,
 * and the overview also keeps only rows whose submission date is empty.
 */
#include "treasury/order_filters.h"

#include "shell/layouts.h"
#include "shell/sql1.h"
#include "shell/udfs.h"

namespace treasury {

namespace {

// " column op value" when the value is set, " 1 = 1 " otherwise.
std::string term(std::string_view column, std::string_view op, std::string_view value) {
    // A blank value still yields a term that is always true, so the joins around it never dangle;
    // an empty dueFrom, for example, gives " 1 = 1 ".
    if (shell::isBlank(value)) return " 1 = 1 ";
    return " " + std::string(column) + " " + std::string(op) + " " + shell::quoted(shell::trimmed(value));
}

std::string query(const std::string& conditions) {
    return layouts::STRNALOZI + " WHERE " + conditions + " ORDER BY " + "t.ID";
}

}  // namespace

std::string overviewQuery(std::string_view payerId, const OrderFilter& f) {
    return query(term("t.IsplakjaciZiroSmetkiID", "=", f.accountId) + " AND " +
                 term("t.DatumNaDospeanost", ">=", f.dueFrom) + " AND " + term("t.DatumNaDospeanost", "<=", f.dueTo) +
                 " AND " + term("t.PrimaciID", "=", f.recipientId) + " AND " + term("t.Obrazec", "=", f.formCode) +
                 " AND " + " t.IsplakjaciID = " + shell::quoted(payerId) + " AND t.DatumNaPodnesuvanje = '' ");
}

std::string reportQuery(std::string_view payerId, const OrderFilter& f) {
    // State 1 keeps orders with a submission date and state 2 keeps orders without one. Any other
    // value, including 3 or 0, adds no restriction.
    const std::string state = f.state == 1   ? " t.DatumNaPodnesuvanje <> '' "
                              : f.state == 2 ? " t.DatumNaPodnesuvanje = '' "
                                             : " 1 = 1 ";
    return query(term("t.IsplakjaciZiroSmetkiID", "=", f.accountId) + " AND " +
                 term("t.DatumNaPodnesuvanje", ">=", f.submittedFrom) + " AND " +
                 term("t.DatumNaPodnesuvanje", "<=", f.submittedTo) + " AND " +
                 term("t.DatumNaDospeanost", ">=", f.dueFrom) + " AND " + term("t.DatumNaDospeanost", "<=", f.dueTo) +
                 " AND " + term("t.PrimaciID", "=", f.recipientId) + " AND " + state + " AND " +
                 term("t.Obrazec", "=", f.formCode) + " AND " + " t.IsplakjaciID = " + shell::quoted(payerId));
}

}  // namespace treasury
