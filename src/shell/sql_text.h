#pragma once
// Values spliced into SQL between single quotes.
#include <string>
#include <string_view>

namespace shell {

// Only the quote doubling of the text rule, for values placed between quotes
// the statement writes itself.
std::string doubleQuotes(std::string_view text);
// A value between single quotes, its quotes doubled, blanks kept: every ID,
// code or date spliced into a statement goes in this way, so that no value,
// whatever a foreign database holds, can end the literal.
std::string quoted(std::string_view value);

}  // namespace shell
