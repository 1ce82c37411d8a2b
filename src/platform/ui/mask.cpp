/*
 * Keeps a masked box's text as one character per mask position. '9' takes a digit or a blank, 'A'
 * a digit, Latin letter or blank, and '!' any character; 'A' and '!' show letters in upper case.
 * Every other mask character is a literal that stays in place. Each edit turns the text into cells
 * with cellsOf, changes cells and joins them again, so the result has as many characters as the
 * mask has positions, whatever the length of the text given.
 */
#include "platform/ui/mask.h"

#include <algorithm>
#include <vector>

#include "platform/text/utf8.h"

namespace ui::mask {

namespace {
bool isInput(char m) { return m == '9' || m == '!' || m == 'A'; }
bool shownUpper(char m) { return m == '!' || m == 'A'; }
}

std::string blank(std::string_view mask) {
    std::string out;
    for (char m : mask) out += isInput(m) ? ' ' : m;
    return out;
}

bool accepts(char m, std::string_view c) {
    // Only single-byte characters can pass as digits or Latin letters, so a letter with an accent
    // is refused by '9' and 'A'.
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    const bool latin = c.size() == 1 && ((c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= 'a' && c[0] <= 'z'));
    const bool blank = c == " ";
    if (m == '9') return digit || blank;
    if (m == 'A') return digit || latin || blank;
    return m == '!';
}

// One position holds one character: a letter whose upper case is several (ß)
// stays as typed.
std::string upper(std::string_view c) {
    std::string capital = utf8::upper(c);
    return utf8::length(capital) == 1 ? capital : std::string(c);
}

namespace {
// The text as one cell per mask position, literals in place.
std::vector<std::string> cellsOf(std::string_view mask, std::string_view text) {
    std::vector<std::string> cells;
    for (auto c : utf8::chars(text)) cells.emplace_back(c);
    // A longer text is cut at the mask's length and a shorter one padded with blanks; literals
    // overwrite whatever the text held there.
    cells.resize(mask.size(), " ");
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (!isInput(mask[i])) cells[i] = std::string(1, mask[i]);
    return cells;
}
// Whether `c`, typed at `pos`, is the literal that ends a part of two digits
// of which only the first stands before `pos`: people write 5.3.2027 for
// 05.03.2027, so the point closes the part with a leading zero.
bool closesPart(std::string_view mask, const std::vector<std::string>& cells, std::size_t pos, std::string_view c) {
    if (pos < 1 || pos + 1 >= mask.size() || c.size() != 1 || isInput(mask[pos + 1]) || c[0] != mask[pos + 1]) return false;
    // For mask "99.99.9999" with "5" in cell 0, a "." typed at 1 matches the literal at 2 and cell
    // 0 starts a part, so typeOver makes the cells "05" and goes on at 3.
    const bool partStart = pos == 1 || !isInput(mask[pos - 2]);
    return partStart && mask[pos - 1] == '9' && mask[pos] == '9' && cells[pos - 1] != " ";
}
std::string joined(const std::vector<std::string>& cells) {
    std::string out;
    for (const auto& c : cells) out += c;
    return out;
}
}  // namespace

std::string clear(std::string_view mask, std::string_view text, std::size_t from, std::size_t to) {
    auto cells = cellsOf(mask, text);
    for (std::size_t i = from; i < to && i < mask.size(); ++i)
        if (isInput(mask[i])) cells[i] = " ";
    return joined(cells);
}

std::string removeAt(std::string_view mask, std::string_view text, std::size_t at) {
    auto cells = cellsOf(mask, text);
    if (at >= mask.size() || !isInput(mask[at])) return joined(cells);
    std::size_t i = at;
    // The rest of the same run of input positions moves left by one. Its last cell becomes blank,
    // and a cell its new position would refuse becomes blank: mask "9999" with "1234" and at 1
    // gives "134 ".
    for (; i + 1 < mask.size() && isInput(mask[i + 1]); ++i)
        cells[i] = accepts(mask[i], cells[i + 1]) ? cells[i + 1] : " ";
    cells[i] = " ";
    return joined(cells);
}

std::optional<std::size_t> inputBefore(std::string_view mask, std::size_t pos) {
    for (std::size_t i = std::min(pos, mask.size()); i > 0; --i)
        if (isInput(mask[i - 1])) return i - 1;
    return std::nullopt;
}

std::optional<std::size_t> inputFrom(std::string_view mask, std::size_t pos) {
    for (std::size_t i = pos; i < mask.size(); ++i)
        if (isInput(mask[i])) return i;
    return std::nullopt;
}

std::size_t textEnd(std::string_view mask, std::string_view text) {
    const auto cells = cellsOf(mask, text);
    for (std::size_t i = mask.size(); i > 0; --i)
        if (isInput(mask[i - 1]) && cells[i - 1] != " ") return i;
    // With nothing typed, the end is the first input position, or 0 for a mask without any.
    return inputFrom(mask, 0).value_or(0);
}

std::string typeOver(std::string_view mask, std::string_view text, std::string_view typed,
                     std::size_t from, std::size_t* caret) {
    auto cells = cellsOf(mask, text);
    std::size_t pos = from;
    for (auto c : utf8::chars(typed)) {
        if (closesPart(mask, cells, pos, c)) {
            cells[pos] = cells[pos - 1];
            cells[pos - 1] = "0";
            pos += 2;
            continue;
        }
        while (pos < mask.size() && !isInput(mask[pos])) ++pos;
        // Characters typed past the last input position are dropped.
        if (pos >= mask.size()) break;
        // A refused character is skipped without moving pos, so the next one lands where it would
        // have gone; a literal that does not close a part is refused in this way.
        if (!accepts(mask[pos], c)) continue;
        cells[pos] = shownUpper(mask[pos]) ? upper(c) : std::string(c);
        ++pos;
    }
    if (caret) *caret = pos;
    return joined(cells);
}

}  // namespace ui::mask
