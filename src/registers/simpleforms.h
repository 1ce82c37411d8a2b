#pragma once
// The code table windows (simpleforms.cpp): one list window for the code table
// the menu chose, with the edit window of a row.
#include <string>

namespace registers {

// Opens the list of `table` titled `title`; a row that `referringTable`'s
// `referringColumn` names is not deleted and `refusal` says why.
void SIMPLEFORMS(const std::string& table, const std::string& title, const std::string& referringTable,
                 const std::string& referringColumn, const std::string& refusal);

}  // namespace registers
