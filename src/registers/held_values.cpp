#include "registers/held_values.h"

#include "shell/sql1.h"

namespace registers {

outcome::Result<bool> heldByAnother(sqlite3* db, const std::string& table, const std::string& column,
                                    const std::string& value, const std::string& id) {
    const outcome::Result<ui::TextTable> holders = shell::read(db, "SELECT ID, " + column + " FROM " + table +
                                                                       " WHERE " + column + " = '" +
                                                                       shell::doubleQuotes(value) + "' ");
    if (!holders.ok()) return holders.failure();
    const ui::TextTable& rows = holders.value();
    bool another = false;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        // The record holds it already: the save leaves the value as it is,
        // whoever else holds it too.
        if (!id.empty() && rows.cell(r, 0) == id) return false;
        another = true;
    }
    return another;
}

}  // namespace registers
