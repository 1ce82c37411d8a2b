#pragma once
// What keys typed into a number box do, one after the other: the text the box
// holds, its caret and its selection after each key.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui::mask {

struct NumberBox {
    std::string text;  // as typed ("1.500,00"): no blanks
    // The selection [from, to), which a key replaces; the caret when they are equal.
    std::size_t from = 0, to = 0;
};

// Types `keys` into the box key by key, each key standing in the box as typed
// (mask.h tells how a typed number reads). A key that leaves no text typable
// for the mask at the caret is refused alone and changes nothing. A digit
// typed beside a whole part that is a lone zero takes its place; a minus sign
// is refused unless `minus`. True when every key was taken.
bool typeNumber(std::string_view mask, bool minus, NumberBox& box, std::string_view keys);

// A pasted text goes in as its keys typed would when every key is taken:
// blanks and line breaks, which stand around a number or between its groups,
// are dropped. A paste any other key of which would be refused stands in
// place of the selection as it was pasted (on one line, without the blanks
// around it), as cents typed into a box of whole numbers stand: no other
// number than the one pasted stands in the box, and the save refuses the box
// by its name rather than keeping what it held.
void pasteNumber(std::string_view mask, bool minus, NumberBox& box, std::string_view text);

}  // namespace ui::mask
