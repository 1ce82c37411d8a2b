#pragma once
// The tables the registers own (the four code tables, revenue types,
// sub-revenues, payers, recipients and their giro accounts), each made by its
// own statement, for every window that reads them.
#include <string>
#include <vector>

namespace registers {

std::vector<std::string> registerTablesCreate();

}  // namespace registers
