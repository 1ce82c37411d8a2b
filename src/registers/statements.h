#pragma once
// Statement texts the registers share: column definitions joined the way the
// stored tables were created, and INSERT/UPDATE lists of quoted values.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace registers {

struct Column {
    std::string name;
    std::string type;  // with its constraints
};

// "name<TAB>type" of each column, joined by ", ".
std::string columnDefinitions(const std::vector<Column>& columns);

// The values between single quotes, quotes doubled, joined by "', '": the
// caller writes the outer quotes ("values ('" + list + "');").
std::string quotedList(const std::vector<std::string>& values);

// " col = 'value', " for each pair after the first, the last closed by "' "
// instead: the tail of the registers' UPDATE statements.
std::string assignments(const std::vector<std::pair<std::string, std::string>>& columns);

// A test that `column` already holds what writing `value` into it stores:
// SQLite compares with the column's affinity, as the UPDATE converts, so a
// NUMERIC column holding 1500 holds '   1500.00' and an INTEGER one holding 7
// holds '7', while texts must be byte-equal, blanks included.
std::string holds(const std::string& column, std::string_view value);

// The value an UPDATE gives `column` (a submission or payment date): its own
// when every test holds, that is when the UPDATE changes none of the record's
// values, else the empty text.
std::string keptWhen(const std::string& column, const std::vector<std::string>& tests);

}  // namespace registers
