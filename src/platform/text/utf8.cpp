#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace utf8 {

std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

Decoded decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t n = charLength(lead);
    if (n == 1) return lead < 0x80 ? Decoded{lead, 1} : Decoded{};
    if (at + n > text.size()) return {};
    char32_t cp = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, n};
}

Kept wellFormedChar(std::string_view text, std::size_t at) {
    const Decoded d = decode(text, at);
    if (d.length == 0) return {"\xEF\xBF\xBD", 0xFFFD, 1};
    if (d.codePoint == 0xFFFE || d.codePoint == 0xFFFF) return {{}, d.codePoint, d.length};
    return {text.substr(at, d.length), d.codePoint, d.length};
}

std::vector<std::string_view> chars(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool valid(std::string_view text) {
    for (std::size_t i = 0, n = 0; i < text.size(); i += n)
        if ((n = decode(text, i).length) == 0) return false;
    return true;
}

std::size_t length(std::string_view text) { return chars(text).size(); }

std::string_view cutBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = charLength(static_cast<unsigned char>(text[i]));
        if (i + n > bytes) break;
        i += n;
        end = i;
    }
    return text.substr(0, end);
}

std::string fitBytes(std::string_view text, std::size_t bytes) {
    std::string out(cutBytes(text, bytes));
    out.resize(bytes, ' ');
    return out;
}

std::string_view trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

namespace {

struct Range {
    char32_t first, last;
};

// White_Space, Cc and Cf of the Unicode character database, in order.
constexpr Range invisible[] = {
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},
    {0x3000, 0x3000},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool isInvisible(char32_t c) {
    for (const Range& r : invisible) {
        if (c < r.first) return false;
        if (c <= r.last) return true;
    }
    return false;
}

}  // namespace

bool showsNothing(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decode(text, at);
        if (d.length == 0 || !isInvisible(d.codePoint)) return false;
        at += d.length;
    }
    return true;
}

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return out;
}

namespace {

// A run of small letters that upper-case into capitals at one distance:
// first, first + step, ... up to last.
struct CaseRun {
    char16_t first, last;
    std::uint8_t step;
    std::int32_t capitalMinusSmall;
};

constexpr CaseRun caseRuns[] = {
#include "platform/text/upper_case_runs.inc"
};

constexpr std::size_t bytesOf(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }

// Visits every (small, capital) pair of the runs.
template <class Visit>
constexpr void forEachPair(Visit visit) {
    for (const CaseRun& run : caseRuns)
        for (char32_t small = run.first; small <= run.last; small += run.step)
            visit(small, static_cast<char32_t>(static_cast<std::int32_t>(small) + run.capitalMinusSmall));
}

// The letter each letter of one case turns into in the other, for the code
// points below U+10000: by blocks of 256, the blocks without such letters all
// sharing block 0, which changes nothing. A block holds the distance to add,
// modulo 2^16.
template <std::size_t Blocks>
struct CaseTable {
    std::array<std::uint8_t, 256> blockOf{};
    std::array<std::array<std::uint16_t, 256>, Blocks + 1> distance{};

    constexpr char32_t operator()(char32_t c) const {
        return (c + distance[blockOf[c >> 8]][c & 0xFF]) & 0xFFFF;
    }
};

template <bool toCapital>
constexpr std::size_t blocksWithLetters() {
    std::array<bool, 256> used{};
    forEachPair([&](char32_t small, char32_t capital) { used[(toCapital ? small : capital) >> 8] = true; });
    std::size_t n = 0;
    for (bool u : used) n += u ? 1 : 0;
    return n;
}

template <bool toCapital>
constexpr CaseTable<blocksWithLetters<toCapital>()> caseTable() {
    CaseTable<blocksWithLetters<toCapital>()> table;
    std::uint8_t blocks = 0;
    forEachPair([&](char32_t small, char32_t capital) {
        const char32_t from = toCapital ? small : capital, to = toCapital ? capital : small;
        // Upper-casing keeps byte lengths (a constant expression fails here otherwise).
        if (bytesOf(from) != bytesOf(to) || from > 0xFFFF || to > 0xFFFF) throw "a letter changes its byte length";
        std::uint8_t& block = table.blockOf[from >> 8];
        if (block == 0) block = ++blocks;
        table.distance[block][from & 0xFF] = static_cast<std::uint16_t>((to - from) & 0xFFFF);
    });
    return table;
}

constexpr auto capitalOf = caseTable<true>();
constexpr auto smallOf = caseTable<false>();

// The character's bytes at `out`, as many as it takes in UTF-8 (two or three).
void put(char* out, char32_t c, std::size_t length) {
    if (length == 2) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Writes the text to `out` with every letter of the table turned into the
// other case, as many bytes; every other character, and every byte that starts
// no well-formed character, unchanged. Returns whether the text is well-formed.
template <std::size_t Blocks>
bool foldInto(std::string_view text, char* out, const CaseTable<Blocks>& fold) {
    const std::size_t n = text.size();
    const auto& ascii = fold.distance[fold.blockOf[0]];
    bool wellFormed = true;
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out[i++] = static_cast<char>(b + ascii[b]);
            continue;
        }
        // Two-byte letters (Latin, Greek, Cyrillic) without the general decoding.
        Decoded d{};
        if (const auto second = static_cast<unsigned char>(i + 1 < n ? text[i + 1] : 0);
            b >= 0xC2 && b <= 0xDF && (second & 0xC0) == 0x80)
            d = {static_cast<char32_t>((b & 0x1Fu) << 6 | (second & 0x3Fu)), 2};
        else
            d = decode(text, i);
        if (d.length == 0) {
            wellFormed = false;
            out[i] = text[i];
            ++i;
            continue;
        }
        const char32_t folded = d.length < 4 ? fold(d.codePoint) : d.codePoint;
        if (folded != d.codePoint)
            put(out + i, folded, d.length);
        else
            std::memcpy(out + i, text.data() + i, d.length);
        i += d.length;
    }
    return wellFormed;
}

}  // namespace

std::string upper(std::string_view text) {
    std::string out;
    appendUpper(out, text);
    return out;
}

bool appendUpper(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + text.size());
    return foldInto(text, out.data() + start, capitalOf);
}

std::string smallLetters(std::string_view upperText) {
    std::string out(upperText.size(), '\0');
    foldInto(upperText, out.data(), smallOf);
    return out;
}

bool upperEquals(std::string_view text, std::string_view upperText) {
    if (text.size() != upperText.size()) return false;
    // In pieces that end on a character boundary, through a buffer on the stack.
    char piece[256];
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view part = cutBytes(text.substr(at), sizeof piece);
        foldInto(part, piece, capitalOf);
        if (std::memcmp(piece, upperText.data() + at, part.size()) != 0) return false;
        at += part.size();
    }
    return true;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace utf8
