#include "registers/held_values.h"

#include "shell/sql1.h"

namespace registers {

outcome::Result<bool> heldByAnother(sqlite3* db, const std::string& table, const std::string& column,
                                    const std::string& value, const std::string& id) {
    const outcome::Result<ui::TextTable> holders = shell::read(db, "SELECT ID, " + column + " FROM " + table +
                                                                       " WHERE " + column + " = '" +
                                                                       shell::doubleQuotes(value) + "' ");
    if (!holders.ok()) return holders.failure();
    for (std::size_t r = 0; r < holders.value().rows(); ++r)
        if (holders.value().cell(r, 0) != id) return true;
    return false;
}

}  // namespace registers
