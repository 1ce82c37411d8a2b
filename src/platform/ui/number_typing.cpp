/*
 * Applies keys to a number box's text one at a time, keeping each key only when typedNumber finds
 * the result still typable at the new caret. pasteNumber first tries its text as keys on a copy of
 * the box; if any key is refused, it puts the paste in unchanged instead. NumberBox carries the
 * text and the selection that a key replaces, both counted in UTF-8 bytes.
 */
#include "platform/ui/number_typing.h"

#include <algorithm>
#include <utility>

#include "platform/text/utf8.h"
#include "platform/ui/mask.h"

namespace ui::mask {

namespace {

bool isDigit(std::string_view k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }

// The whole part [start, end) of a held number.
std::pair<std::size_t, std::size_t> wholePart(const std::string& text) {
    // For "-12,5" this gives [1, 3); with no separator, npos is clamped to the text's end.
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    return {start, std::min(text.find_first_of(".,"), text.size())};
}

// Blanks, no-break blanks and line breaks.
bool isBlank(std::string_view k) {
    return k == " " || k == "\t" || k == "\r" || k == "\n" || k == "\u00A0" || k == "\u202F";
}

}  // namespace

bool typeNumber(std::string_view mask, bool minus, NumberBox& box, std::string_view keys) {
    bool all = true;
    for (const std::string_view k : utf8::chars(keys)) {
        if (k == "-" && !minus) {
            all = false;
            continue;
        }
        std::size_t from = box.from, to = box.to;
        // A lone zero is replaced: in "0,50" with the caret at 0 or 1, typing 7 gives "7,50".
        if (isDigit(k) && from == to) {
            const auto [start, end] = wholePart(box.text);
            if (end - start == 1 && box.text[start] == '0' && from >= start && from <= end) from = start, to = start + 1;
        }
        const std::string candidate = box.text.substr(0, from) + std::string(k) + box.text.substr(to);
        // The caret goes after the key; typedNumber moves it left past any leading zeros it takes
        // out.
        int caret = static_cast<int>(from) + 1;
        const auto held = typedNumber(mask, candidate, &caret);
        // A refused key leaves the box as it was, and the keys after it are still tried.
        if (!held) {
            all = false;
            continue;
        }
        box.text = *held;
        box.from = box.to = static_cast<std::size_t>(caret);
    }
    return all;
}

void pasteNumber(std::string_view mask, bool minus, NumberBox& box, std::string_view text) {
    std::string keys;
    for (const std::string_view k : utf8::chars(text))
        if (!isBlank(k)) keys += k;
    NumberBox typed = box;
    // Typing on a copy means a partly refused paste leaves none of its keys behind.
    if (typeNumber(mask, minus, typed, keys)) {
        box = typed;
        return;
    }
    const std::string line = utf8::oneLine(text);
    const std::string_view pasted = utf8::trimBlanks(line);
    box.text = box.text.substr(0, box.from) + std::string(pasted) + box.text.substr(box.to);
    box.from = box.to = box.from + pasted.size();
}

}  // namespace ui::mask
