#pragma once
// Small UTF-8 helpers shared by the platform layer and the subsystems.
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// Byte length of the character starting with byte `lead` (1 for invalid bytes).
std::size_t charLength(unsigned char lead);

// One well-formed character at `at`: its code point and byte length; a
// length of 0 for a byte that starts no well-formed character (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a code
// point beyond U+10FFFF).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Decoded decode(std::string_view text, std::size_t at);

// What a file of well-formed text holds for the character at `at`: U+FFFD
// for a byte that starts no well-formed character, nothing for U+FFFE and
// U+FFFF (which such a file may not hold), else the character's own bytes;
// with the character's code point and the bytes of `text` it stands for.
struct Kept {
    std::string_view bytes;
    char32_t codePoint = 0;
    std::size_t length = 1;
};
Kept wellFormedChar(std::string_view text, std::size_t at);

// The text split into its characters.
std::vector<std::string_view> chars(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no stray continuation bytes, no
// cut or overlong sequences, no surrogates).
bool valid(std::string_view text);

// Number of characters.
std::size_t length(std::string_view text);

// The character's UTF-8 bytes appended to `out`.
void append(std::string& out, char32_t c);

// The longest prefix of at most `bytes` bytes that ends on a character boundary.
std::string_view cutBytes(std::string_view text, std::size_t bytes);

// The text in a fixed-width field: cut at the last whole character within
// `bytes`, then filled with blanks to exactly `bytes` bytes.
std::string fitBytes(std::string_view text, std::size_t bytes);

// Without leading and trailing blanks (only the blank character).
std::string_view trimBlanks(std::string_view text);

// Whether the text shows nothing: every character a Unicode blank (the
// White_Space characters: the no-break and ideographic spaces, the line and
// paragraph separators, ...), a control character or a format character (the
// zero-width space and joiners, direction marks, the byte order mark, ...).
// Bytes that are not UTF-8 show something.
bool showsNothing(std::string_view text);

// The text on one line, as a one-line box shows it: a CR LF pair, a CR, a LF
// and a TAB each become one blank.
std::string oneLine(std::string_view text);
// Whether oneLine changes the text: it holds a CR, a LF or a TAB.
bool breaksLine(std::string_view text);

// Upper case, character by character, as the GUI framework's string
// upper-casing makes it: every character that has an upper case in the Unicode
// data, beyond U+FFFF too, takes it (é to É, ѓ to Ѓ, ς and σ to Σ, ſ to S, ß
// to SS); a capital may be longer or shorter than its small letter (ı to I,
// ɐ to Ɐ). Other characters, and bytes that start no well-formed character,
// stay as they are.
std::string upper(std::string_view text);
// The same, appended to `out` (no allocation once `out` has room, unless the
// upper case is longer); returns whether the text is well-formed UTF-8.
bool appendUpper(std::string& out, std::string_view text);

}  // namespace utf8
