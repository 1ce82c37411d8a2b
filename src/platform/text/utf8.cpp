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

// Every character is looked at, without a branch on each, so that the
// compiler looks at many at once: a report asks this of every cell it prints.
bool breaksLine(std::string_view text) {
    constexpr unsigned breaks = 1u << '\t' | 1u << '\n' | 1u << '\r';
    unsigned found = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        found |= u < 16 ? (breaks >> u) & 1u : 0u;
    }
    return found != 0;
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

// Calls put(byte) for each UTF-8 byte of the character.
template <class Put>
constexpr void encode(char32_t c, Put put) {
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// A run of characters that upper-case into one capital each, at one distance:
// first, first + step, ... up to last.
struct CaseRun {
    char32_t first, last;
    std::uint8_t step;
    std::int32_t capitalMinusSmall;
};
// A character that upper-cases into several (ß into SS).
struct CaseSequence {
    char32_t small;
    char32_t capitals[3];
};

#define RUN(first, last, step, distance) {first, last, step, distance},
#define SEQUENCE(small, ...)
constexpr CaseRun caseRuns[] = {
#include "platform/text/upper_case_runs.inc"
};
#undef RUN
#undef SEQUENCE
#define RUN(first, last, step, distance)
#define SEQUENCE(small, ...) {small, {__VA_ARGS__}},
constexpr CaseSequence caseSequences[] = {
#include "platform/text/upper_case_runs.inc"
};
#undef RUN
#undef SEQUENCE

// The UTF-8 bytes of a character's upper case and their number, 0 for a
// character that stays: eight bytes in all, copied at once. The longest upper
// case, three capitals of two bytes, takes six.
struct Capital {
    char bytes[7] = {};
    std::uint8_t length = 0;

    constexpr void add(char32_t c) {
        encode(c, [&](char32_t b) {
            // A longer upper case fails the constant expression.
            if (length == sizeof bytes) throw "an upper case longer than its room";
            bytes[length++] = static_cast<char>(b);
        });
    }
};

// Visits every character that upper-casing changes, with its upper case.
template <class Visit>
constexpr void forEachCapital(Visit visit) {
    for (const CaseRun& run : caseRuns)
        for (char32_t small = run.first; small <= run.last; small += run.step) {
            Capital capital;
            capital.add(static_cast<char32_t>(static_cast<std::int32_t>(small) + run.capitalMinusSmall));
            visit(small, capital);
        }
    for (const CaseSequence& sequence : caseSequences) {
        Capital capital;
        for (char32_t c : sequence.capitals)
            if (c != 0) capital.add(c);
        visit(sequence.small, capital);
    }
}

// The upper case of every code point: by blocks of 256, the blocks without a
// character that changes all sharing block 0, whose capitals are all empty.
template <std::size_t Blocks>
struct CaseTable {
    std::array<std::uint8_t, 0x110000 / 256> blockOf{};
    std::array<std::array<Capital, 256>, Blocks + 1> capitals{};

    constexpr const Capital& operator()(char32_t c) const { return capitals[blockOf[c >> 8]][c & 0xFF]; }
};

constexpr std::size_t blocksWithCapitals() {
    std::array<bool, 0x110000 / 256> used{};
    forEachCapital([&](char32_t small, const Capital&) { used[small >> 8] = true; });
    std::size_t n = 0;
    for (bool u : used) n += u ? 1 : 0;
    return n;
}

constexpr CaseTable<blocksWithCapitals()> caseTable() {
    CaseTable<blocksWithCapitals()> table;
    std::uint8_t blocks = 0;
    forEachCapital([&](char32_t small, const Capital& capital) {
        std::uint8_t& block = table.blockOf[small >> 8];
        if (block == 0) block = ++blocks;
        table.capitals[block][small & 0xFF] = capital;
    });
    return table;
}

constexpr auto capitalOf = caseTable();

// The upper case of every two-byte character, the character itself where it
// has none: the letters of most texts (Latin, Greek, Cyrillic) are copied
// without a branch on whether they change.
constexpr std::array<Capital, 0x800> twoByteCapitals = [] {
    std::array<Capital, 0x800> table{};
    for (char32_t c = 0x80; c < 0x800; ++c) {
        table[c] = capitalOf(c);
        if (table[c].length == 0) table[c].add(c);
    }
    return table;
}();

// What a capital's copy writes at once, beyond its own bytes.
constexpr std::size_t slack = sizeof Capital::bytes;

}  // namespace

std::string upper(std::string_view text) {
    std::string out;
    appendUpper(out, text);
    return out;
}

bool appendUpper(std::string& out, std::string_view text) {
    const std::size_t n = text.size();
    std::size_t w = out.size();
    // Room for the rest of the text as long as it is, and for a capital's copy;
    // only a capital longer than its small letter asks for more.
    out.resize(w + n + slack);
    char* o = out.data();
    const auto put = [&](const Capital& capital, std::size_t length, std::size_t rest) {
        if (capital.length > length && w + capital.length + rest + slack > out.size()) {
            out.resize(w + capital.length + rest + slack);
            o = out.data();
        }
        std::memcpy(o + w, capital.bytes, sizeof capital.bytes);
        w += capital.length;
    };
    bool wellFormed = true;
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            o[w++] = static_cast<char>(static_cast<unsigned char>(b - 'a') < 26 ? b - ('a' - 'A') : b);
            ++i;
            continue;
        }
        if (const auto second = static_cast<unsigned char>(i + 1 < n ? text[i + 1] : 0);
            b >= 0xC2 && b <= 0xDF && (second & 0xC0) == 0x80) {
            i += 2;
            put(twoByteCapitals[(b & 0x1Fu) << 6 | (second & 0x3Fu)], 2, n - i);
            continue;
        }
        const Decoded d = decode(text, i);
        if (d.length == 0) {
            wellFormed = false;
            o[w++] = text[i++];
            continue;
        }
        if (const Capital& capital = capitalOf(d.codePoint); capital.length != 0) {
            put(capital, d.length, n - i - d.length);
        } else {
            std::memcpy(o + w, text.data() + i, d.length);
            w += d.length;
        }
        i += d.length;
    }
    out.resize(w);
    return wellFormed;
}

void append(std::string& out, char32_t c) {
    encode(c, [&](char32_t b) { out += static_cast<char>(b); });
}

}  // namespace utf8
