#pragma once
// Input masks of masked boxes: "9" takes a digit, "!" any character shown in
// upper case, "A" a Latin letter or a digit, a letter shown in upper case;
// every other mask character stands literally in the text.
// Positions count characters (UTF-8 aware), not bytes.
#include <optional>
#include <string>
#include <string_view>

namespace ui::mask {

// The text a masked box holds when nothing is typed: blanks, literals in place.
std::string blank(std::string_view mask);

// Types `typed` over `text` from character position `from`, as keystrokes do:
// a character the position refuses is dropped, literals are stepped over, and
// what stands after the last typed position is kept. The literal that ends a
// part of two digits, typed after its first digit, closes the part with a
// leading zero (5.3. types 05.03.). Returns the new text; the
// caret position after typing goes to `caret` when given.
std::string typeOver(std::string_view mask, std::string_view text, std::string_view typed,
                     std::size_t from = 0, std::size_t* caret = nullptr);

// Blanks the input positions in [from, to), literals kept.
std::string clear(std::string_view mask, std::string_view text, std::size_t from, std::size_t to);

// Removes the character at input position `at`: the characters after it, up to
// the next literal, move one position to the left and the last becomes blank
// (a character its new position refuses becomes blank too).
std::string removeAt(std::string_view mask, std::string_view text, std::size_t at);

// The input position before `pos` (skipping literals), or at/after it; nullopt when none.
std::optional<std::size_t> inputBefore(std::string_view mask, std::size_t pos);
std::optional<std::size_t> inputFrom(std::string_view mask, std::size_t pos);

// Where typing goes on when the caret is put after the text: after the last
// input position that holds a character, or the first input position of a box
// that holds none (literals such as the points of a date do not count).
std::size_t textEnd(std::string_view mask, std::string_view text);

// Whether mask position character `m` takes character `c` (one UTF-8 character).
bool accepts(char m, std::string_view c);

// Upper case of one UTF-8 character when it is one character (ѓ to Ѓ, ı to
// I), unchanged otherwise (ß).
std::string upper(std::string_view c);

}  // namespace ui::mask

namespace ui::mask {

// Number masks: "9" digit positions, one optional "." before the decimals,
// "," group separators. The text of `value` through the mask, right-aligned to
// the mask's width; std::nullopt when the value is too wide for it.
std::optional<std::string> formatNumber(std::string_view mask, double value);
// How a number is typed into a box whose mask has no group commas: as
// accountants here write it, a point between groups of three digits and a
// comma before the decimals ("1.500.000,50"), or with one point or comma
// before the decimals ("1500.50", "1500,50"). A point is the decimal one
// where the digits after it fit the mask's decimals ("1.50"), and separates
// groups where they do not ("1.500", and "15.000" in a box of whole numbers).
// A text with both kinds, as statements and spreadsheets in English write it
// too ("1,500,000.50"), takes the last separator as the decimal one and the
// others, all of the other kind, between groups of three; a comma with no
// point after it is always before the decimals ("1,500" is no number). A box
// of whole numbers reads zero cents only ("1.500,00" and "1,500.00" read
// 1500); other cents are no number of it, as "1.5" is not. A grouped mask
// takes its own notation ("1,234.50").
//
// Whether `text` may stand in a number box while it is typed, the caret at
// `caret` (its end when not given): a number that fits the mask, or one on its
// way there by keys typed at the caret ("1.5" in a box of whole numbers may
// still become 1.500; "1.00,00", the caret after "1.", may become 1.700,00;
// "1,500" may become 1,500.00). A box of whole numbers lets two decimals of
// any value stand, so that cents typed into it stay in view and the box is
// refused by its name rather than cut to the whole amount without a word.
// A "-" only first; no blanks.
bool typableNumber(std::string_view mask, std::string_view text, std::size_t caret = std::string_view::npos);
// The text a number box holds after typing made it `text`: a leading zero
// that a digit follows goes, so it never counts toward the digits ("012" holds
// "12"); std::nullopt when the result is not typable at the caret (at its end
// when none is given). `caret`, when given, is moved left by the characters
// taken out before it.
std::optional<std::string> typedNumber(std::string_view mask, std::string_view text, int* caret = nullptr);
// The number `text` reads as in a box of the mask, written as the program
// writes numbers: a leading "-", the digits, "." and the decimals as typed
// ("1.500,00" reads "1500.00"; a grouped mask's text stays in its notation).
// Blanks around it are ignored and the empty text reads as itself (0);
// std::nullopt for a text that is no number fitting the mask, such as one
// still being typed ("1.5" in a box of whole numbers).
std::optional<std::string> readNumber(std::string_view mask, std::string_view text);
// What readNumber reads, or `text` itself when it reads as no number.
std::string numberText(std::string_view mask, std::string_view text);
// Whether `text` reads as a number that fits the mask.
bool fitsNumber(std::string_view mask, std::string_view text);
// The number a number box shows: 0 when the text is not a number that fits.
double parseNumber(std::string_view mask, std::string_view text);

}  // namespace ui::mask
