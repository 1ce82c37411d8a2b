/*
 * Decides for each cell text, and then for each column, whether the report column holds numbers.
 * numberText moves an index through the trimmed text: an optional sign, the leading digits, comma
 * groups, then a decimal part, and it accepts the text only when the index reaches the end.
 * numberColumns passes each non-blank cell of a TextTable through numberText and keeps one state
 * per column.
 */
#include "gridreport/number_columns.h"

#include <cstdint>
#include <span>

#include "platform/text/utf8.h"

namespace gridreport {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The digits from `at` on; how many.
std::size_t digits(std::string_view t, std::size_t at) {
    std::size_t n = 0;
    while (at + n < t.size() && digit(t[at + n])) ++n;
    return n;
}

}  // namespace

bool numberText(std::string_view text) {
    const std::string_view t = utf8::trimBlanks(text);
    if (t.empty()) return false;
    // A text of asterisks alone, such as "****", passes before any digit is looked at.
    if (t.find_first_not_of('*') == std::string_view::npos) return true;
    std::size_t at = t[0] == '-' ? 1 : 0;
    const std::size_t lead = digits(t, at);
    if (lead == 0) return false;
    const bool grouped = at + lead < t.size() && t[at + lead] == ',';
    // The group before the first comma has 1 to 3 digits, so "1234,567" fails here.
    if (grouped && lead > 3) return false;
    if (t[at] == '0' && (lead > 1 || grouped)) return false;  // a code with its leading zeros
    at += lead;
    // digits counts the whole run after each comma, so "1,2345" gives 4 and "1,23" gives 2, and
    // both fail.
    while (at < t.size() && t[at] == ',') {
        if (digits(t, at + 1) != 3) return false;
        at += 4;
    }
    if (at < t.size() && t[at] == '.') {
        const std::size_t decimals = digits(t, at + 1);
        if (decimals == 0) return false;
        at += 1 + decimals;
    }
    // Anything left over fails. For "12.05.2024" the decimal part stops at index 5, before the
    // second point, so the text is rejected.
    return at == t.size();
}

std::vector<bool> numberColumns(const ui::TextTable& rows) {
    // A column can move from Blanks or Numbers to Text, but never out of Text, so undecided drops
    // exactly once per column.
    enum Seen : char { Blanks, Numbers, Text };
    const std::size_t columns = rows.columns();
    std::vector<Seen> seen(columns, Blanks);
    // One walk through the rows, which ends once every column has shown a text.
    std::size_t undecided = columns;
    rows.forEachRow([&](std::size_t row) {
        const std::string_view text = rows.rowText(row);
        const std::span<const std::uint32_t> ends = rows.rowEnds(row);
        // ends[c] is the byte end of cell c in the row text. Each cell starts where the one before
        // it ended, and the first starts at 0.
        for (std::size_t c = 0, start = 0; c < columns; start = ends[c++]) {
            if (seen[c] == Text) continue;
            const std::string_view cell = text.substr(start, ends[c] - start);
            if (utf8::trimBlanks(cell).empty()) continue;
            if (numberText(cell)) {
                seen[c] = Numbers;
            } else {
                seen[c] = Text;
                --undecided;
            }
        }
        return undecided > 0;
    });
    std::vector<bool> numbers(columns);
    // A column whose cells are all blank stays Blanks, so it is not a number column.
    for (std::size_t c = 0; c < columns; ++c) numbers[c] = seen[c] == Numbers;
    return numbers;
}

}  // namespace gridreport
