#include "registers/statements.h"

#include "shell/sql1.h"

namespace registers {

std::string columnDefinitions(const std::vector<Column>& columns) {
    std::string out;
    for (const auto& c : columns) out += (out.empty() ? "" : ", ") + c.name + "\t" + c.type;
    return out;
}

std::string quotedList(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "', '" : "") + shell::doubleQuotes(values[i]);
    return out;
}

std::string assignments(const std::vector<std::pair<std::string, std::string>>& columns) {
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += " " + columns[i].first + " = '" + shell::doubleQuotes(columns[i].second) +
               (i + 1 < columns.size() ? "', " : "' ");
    return out;
}

std::string holds(const std::string& column, std::string_view value) { return column + " IS " + shell::quoted(value); }

std::string keptWhen(const std::string& column, const std::vector<std::string>& tests) {
    std::string all;
    for (const std::string& test : tests) all += (all.empty() ? "" : " AND ") + test;
    return "CASE WHEN " + all + " THEN " + column + " ELSE '' END";
}

}  // namespace registers
