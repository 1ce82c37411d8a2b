#include "listkit/search.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/utf8.h"
#include "shell/udfs.h"

namespace listkit {

namespace {

// The byte length of the first `characters` characters of the text.
std::size_t firstCharsBytes(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters)
        end += utf8::charLength(static_cast<unsigned char>(text[end]));
    return std::min(end, text.size());
}

// The text in both letter cases, byte for byte, for a look at a cell's bytes
// alone: a cell can hold the text in any case only where each of its bytes is
// the upper-cased text's byte or its small letters' byte at that place. That
// lets through a few more (the bytes of two forms mixed within one letter), so
// a cell let through is upper-cased to be sure; every other cell is passed over
// without upper-casing it.
struct BothCases {
    std::string capital, small;

    bool at(std::string_view cell, std::size_t from) const {
        for (std::size_t j = 0; j < capital.size(); ++j)
            if (cell[from + j] != capital[j] && cell[from + j] != small[j]) return false;
        return true;
    }
    // Where the cell holds the text's last byte in either form, the rest is looked at.
    bool anywhere(std::string_view cell) const {
        return endingIn(cell, capital.back()) || (small.back() != capital.back() && endingIn(cell, small.back()));
    }
    bool endingIn(std::string_view cell, char last) const {
        const std::size_t n = capital.size();
        for (std::size_t end = n - 1; end < cell.size(); ++end) {
            const void* found = std::memchr(cell.data() + end, last, cell.size() - end);
            if (!found) return false;
            end = static_cast<std::size_t>(static_cast<const char*>(found) - cell.data());
            if (at(cell, end + 1 - n)) return true;
        }
        return false;
    }
};

// The number of blanks a text begins with.
std::size_t leadingBlanks(std::string_view text) { return std::min(text.find_first_not_of(' '), text.size()); }

// The search over the cells that `walk(visit)` visits in order: a row that
// begins with the text wins at once; the first row that contains it is kept for
// when none begins so. The blanks before a cell's text (an amount aligned to
// the right) do not count for its beginning: the text's own leading blanks meet
// the last of them. Upper-casing keeps byte lengths, so a cell shorter than the
// text is passed over, and a beginning of another byte length cannot match.
template <class Walk>
int firstLine(std::string_view text, Walk walk) {
    const std::string key = utf8::upper(text);
    const BothCases both{key, utf8::smallLetters(key)};
    const std::size_t characters = utf8::length(text), keyBlanks = leadingBlanks(key);
    int beginning = 0, containing = 0;
    std::string cellUpper;
    walk([&](std::size_t r, std::string_view cell) {
        if (cell.size() < key.size()) return true;
        const std::size_t cellBlanks = leadingBlanks(cell);
        const std::string_view start = cell.substr(cellBlanks > keyBlanks ? cellBlanks - keyBlanks : 0);
        if (start.size() >= key.size() && both.at(start, 0) && firstCharsBytes(start, characters) == key.size() &&
            utf8::upperEquals(start.substr(0, key.size()), key)) {
            beginning = static_cast<int>(r) + 1;
            return false;
        }
        if (containing == 0 && both.anywhere(cell)) {
            cellUpper.clear();
            utf8::appendUpper(cellUpper, cell);
            if (cellUpper.find(key) != std::string::npos) containing = static_cast<int>(r) + 1;
        }
        return true;
    });
    return beginning != 0 ? beginning : containing;
}

bool searchable(const ui::TextTable& rows, int column, std::string_view text) {
    return !shell::isBlank(text) && column >= 1 && column <= static_cast<int>(rows.columns());
}

}  // namespace

int findLine(const ui::TextTable& rows, int column, std::string_view text) {
    if (!searchable(rows, column, text)) return 0;
    const ui::TextTable::ColumnText& cells = rows.columnText(static_cast<std::size_t>(column - 1));
    return firstLine(text, [&](auto visit) {
        for (std::size_t r = 0; r < cells.ends.size(); ++r)
            if (!visit(r, cells.cell(r))) return;
    });
}

int findLine(const ui::TextTable& rows, int column, std::string_view text, std::span<const std::uint32_t> runStarts) {
    if (!searchable(rows, column, text)) return 0;
    return firstLine(text, [&](auto visit) { rows.forEachCell(static_cast<std::size_t>(column - 1), runStarts, visit); });
}

int moveTo(Move move, int lineCount, const std::vector<int>& selection) {
    if (lineCount <= 0) return 0;
    const bool single = selection.size() == 1;
    switch (move) {
        case Move::First: return 1;
        case Move::Last: return lineCount;
        case Move::Previous: return single && selection[0] > 1 && selection[0] <= lineCount ? selection[0] - 1 : 0;
        case Move::Next: return single && selection[0] >= 1 && selection[0] < lineCount ? selection[0] + 1 : 0;
    }
    return 0;
}

}  // namespace listkit
