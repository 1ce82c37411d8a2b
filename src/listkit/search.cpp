#include "listkit/search.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/utf8.h"
#include "shell/udfs.h"

namespace listkit {

namespace {

// The number of blanks a text begins with.
std::size_t leadingBlanks(std::string_view text) { return std::min(text.find_first_not_of(' '), text.size()); }

// The typed text upper-cased, met in cells upper-cased the same way: a cell
// matches by the bytes of its upper case alone, whatever length that has.
class Key {
public:
    explicit Key(std::string_view typed) : text_(utf8::upper(typed)), blanks_(leadingBlanks(text_)) {}

    bool longerThan(std::string_view cell) const { return text_.size() > cell.size(); }
    // The blanks before a cell's text (an amount aligned to the right) do not
    // count for its beginning: the key's own leading blanks meet the last of them.
    bool begins(std::string_view cell) const {
        const std::size_t cellBlanks = leadingBlanks(cell);
        return cell.substr(cellBlanks > blanks_ ? cellBlanks - blanks_ : 0).starts_with(text_);
    }
    // Found by the key's last byte, the one that tells a letter among the
    // letters of its script, then compared back from there.
    bool within(std::string_view cell) const {
        const std::size_t n = text_.size();
        const char last = text_.back();
        for (std::size_t end = n - 1; end < cell.size(); ++end) {
            const void* found = std::memchr(cell.data() + end, last, cell.size() - end);
            if (!found) return false;
            end = static_cast<std::size_t>(static_cast<const char*>(found) - cell.data());
            if (std::memcmp(cell.data() + end + 1 - n, text_.data(), n - 1) == 0) return true;
        }
        return false;
    }

private:
    std::string text_;
    std::size_t blanks_;
};

// The search over the upper-cased cells that `walk(visit)` visits in order: a
// row that begins with the text wins at once; the first row that contains it
// is kept for when none begins so.
template <class Walk>
int firstLine(std::string_view text, Walk walk) {
    const Key key(text);
    int beginning = 0, containing = 0;
    walk([&](std::size_t r, std::string_view cell) {
        if (key.longerThan(cell)) return true;
        if (key.begins(cell)) {
            beginning = static_cast<int>(r) + 1;
            return false;
        }
        if (containing == 0 && key.within(cell)) containing = static_cast<int>(r) + 1;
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
    const ui::TextTable::ColumnText& cells = rows.upperColumnText(static_cast<std::size_t>(column - 1));
    return firstLine(text, [&](auto visit) {
        for (std::size_t r = 0; r < cells.ends.size(); ++r)
            if (!visit(r, cells.cell(r))) return;
    });
}

int findLine(const Runs& runs, std::string_view text) {
    if (shell::isBlank(text) || !runs.keys) return 0;
    return firstLine(text, [&](auto visit) {
        for (std::size_t run = 0; run < runs.starts.size(); ++run)
            if (!visit(runs.starts[run], runs.key(run))) return;
    });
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
