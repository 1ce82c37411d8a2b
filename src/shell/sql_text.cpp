/*
 * Escapes single quotes by doubling them, so the text it's becomes 'it''s' when quoted.
 */
#include "shell/sql_text.h"

namespace shell {

std::string doubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out;
}

std::string quoted(std::string_view value) { return "'" + doubleQuotes(value) + "'"; }

}  // namespace shell
