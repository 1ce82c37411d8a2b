#include "platform/ui/mask.h"

#include <algorithm>
#include <charconv>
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
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    const bool latin = c.size() == 1 && ((c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= 'a' && c[0] <= 'z'));
    const bool blank = c == " ";
    if (m == '9') return digit || blank;
    if (m == 'A') return digit || latin || blank;
    return m == '!';
}

std::string upper(std::string_view c) { return utf8::upper(c); }

namespace {
// The text as one cell per mask position, literals in place.
std::vector<std::string> cellsOf(std::string_view mask, std::string_view text) {
    std::vector<std::string> cells;
    for (auto c : utf8::chars(text)) cells.emplace_back(c);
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
        if (pos >= mask.size()) break;
        if (!accepts(mask[pos], c)) continue;
        cells[pos] = shownUpper(mask[pos]) ? upper(c) : std::string(c);
        ++pos;
    }
    if (caret) *caret = pos;
    return joined(cells);
}

}  // namespace ui::mask

namespace ui::mask {

namespace {
struct NumberShape {
    int integerDigits = 0, decimals = 0;
    bool grouped = false;
};
NumberShape shapeOf(std::string_view mask) {
    NumberShape s;
    bool afterPoint = false;
    for (char m : mask) {
        if (m == '.') afterPoint = true;
        else if (m == ',') s.grouped = true;
        else if (m == '9') (afterPoint ? s.decimals : s.integerDigits)++;
    }
    return s;
}
}  // namespace

std::optional<std::string> formatNumber(std::string_view mask, double value) {
    const NumberShape s = shapeOf(mask);
    double scale = 1;
    for (int i = 0; i < s.decimals; ++i) scale *= 10;
    const bool negative = value < 0;
    const double scaled = (negative ? -value : value) * scale + 0.5;  // half away from zero
    if (!(scaled < 9.2e18)) return std::nullopt;  // NaN and the infinities fit no mask either
    const auto cents = static_cast<long long>(scaled);
    long long whole = cents;
    std::string decimals;
    for (int i = 0; i < s.decimals; ++i) {
        decimals.insert(decimals.begin(), static_cast<char>('0' + whole % 10));
        whole /= 10;
    }
    std::string digits = std::to_string(whole);
    if (static_cast<int>(digits.size()) > s.integerDigits) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (s.grouped && i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    if (negative && cents != 0) text.insert(text.begin(), '-');
    if (s.decimals > 0) text += "." + decimals;
    if (text.size() < mask.size()) text.insert(0, mask.size() - text.size(), ' ');
    return text;
}

namespace {

// The typed number of a box whose mask has no group commas, split at its
// separators: the runs of digits, one more than the separators between them.
struct Runs {
    bool negative = false;
    std::vector<std::string_view> digits;
    std::string separators;  // each '.' or ','
};
std::optional<Runs> runsOf(std::string_view text) {
    Runs r;
    if (text.starts_with('-')) {
        r.negative = true;
        text.remove_prefix(1);
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') continue;
        if (i < text.size() && text[i] != '.' && text[i] != ',') return std::nullopt;
        r.digits.push_back(text.substr(start, i - start));
        if (i < text.size()) r.separators += text[i];
        start = i + 1;
    }
    return r;
}

// What a typed number stands for: its whole digits and, after a decimal
// separator, its decimals.
struct Reading {
    std::string whole;
    bool separator = false;
    std::string decimals;
    int wholeDigits = 0;  // a group still being typed counts as its three digits
};

// A box of whole numbers takes the zero cents of a whole amount ("1500,00").
bool fits(const NumberShape& s, const Reading& r) {
    if (r.wholeDigits > s.integerDigits) return false;
    if (s.decimals > 0) return static_cast<int>(r.decimals.size()) <= s.decimals;
    return r.decimals.size() <= 2 && r.decimals.find_first_not_of('0') == std::string::npos;
}

// Accountants here write a point between groups of three digits and a comma
// before the decimals: "1.500.000,50". The points of `r` read so, a comma as
// the decimal separator; `open` takes a last group still being typed.
std::optional<Reading> groupedReading(const Runs& r, bool open) {
    const bool comma = r.separators.ends_with(',');
    const std::size_t groups = r.digits.size() - (comma ? 1 : 0);
    const std::string_view lead = r.digits[0];
    if (groups < 2 || lead.empty() || lead.size() > 3 || lead[0] == '0') return std::nullopt;
    Reading g;
    for (std::size_t i = 0; i < groups; ++i) {
        const bool typing = open && !comma && i + 1 == groups;
        if (i > 0 && r.digits[i].size() != 3 && !(typing && r.digits[i].size() < 3)) return std::nullopt;
        g.whole += r.digits[i];
    }
    g.wholeDigits = static_cast<int>(lead.size() + 3 * (groups - 1));
    if (comma) {
        g.separator = true;
        g.decimals = r.digits.back();
    }
    return g;
}

// The one separator of `r`, or none, as the decimal separator: "1500,50", "1.5".
std::optional<Reading> plainReading(const Runs& r) {
    if (r.separators.size() > 1) return std::nullopt;
    Reading p{.whole = std::string(r.digits[0]), .separator = !r.separators.empty()};
    if (p.separator) p.decimals = r.digits[1];
    p.wholeDigits = static_cast<int>(p.whole.size());
    return p;
}

// Where both readings fit, the point is the decimal one: its digits fit the
// box's decimals ("1.50"); where they do not, it separates groups ("1.500").
std::optional<Reading> readingOf(const NumberShape& s, const Runs& r, bool open) {
    const std::size_t commas = static_cast<std::size_t>(std::count(r.separators.begin(), r.separators.end(), ','));
    if (commas > 1 || (commas == 1 && !r.separators.ends_with(','))) return std::nullopt;
    if (auto p = plainReading(r); p && fits(s, *p)) return p;
    if (auto g = groupedReading(r, open); g && fits(s, *g)) return g;
    return std::nullopt;
}

// A grouped mask's own notation: its commas between groups, a point before the decimals.
bool typableInGroupedMask(const NumberShape& s, std::string_view text) {
    int before = 0, after = 0;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') ++(point ? after : before);
        else if (c == '.' && s.decimals > 0 && !point) point = true;
        else if (!((c == '-' && i == 0) || (c == ',' && !point))) return false;
    }
    return before <= s.integerDigits && after <= s.decimals;
}

}  // namespace

bool typableNumber(std::string_view mask, std::string_view text) {
    const NumberShape s = shapeOf(mask);
    if (s.grouped) return typableInGroupedMask(s, text);
    const auto runs = runsOf(text);
    return runs && readingOf(s, *runs, true);
}

std::optional<std::string> typedNumber(std::string_view mask, std::string_view text, int* caret) {
    std::string out(text);
    const std::size_t first = out.starts_with('-') ? 1 : 0;
    while (out.size() > first + 1 && out[first] == '0' && out[first + 1] >= '0' && out[first + 1] <= '9') {
        out.erase(first, 1);
        if (caret && *caret > static_cast<int>(first)) --*caret;
    }
    if (!typableNumber(mask, out)) return std::nullopt;
    return out;
}

std::optional<std::string> readNumber(std::string_view mask, std::string_view text) {
    const std::string_view t = utf8::trimBlanks(text);
    if (t.empty()) return std::string();
    if (t.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    const NumberShape s = shapeOf(mask);
    if (s.grouped) return typableInGroupedMask(s, t) ? std::optional<std::string>(t) : std::nullopt;
    const auto runs = runsOf(t);
    const auto r = runs ? readingOf(s, *runs, false) : std::nullopt;
    if (!r) return std::nullopt;
    const bool decimals = r->separator && s.decimals > 0;
    return (runs->negative ? "-" : "") + r->whole + (decimals ? "." + r->decimals : "");
}

std::string numberText(std::string_view mask, std::string_view text) {
    return readNumber(mask, text).value_or(std::string(text));
}

bool fitsNumber(std::string_view mask, std::string_view text) { return readNumber(mask, text).has_value(); }

double parseNumber(std::string_view mask, std::string_view text) {
    const auto read = readNumber(mask, text);
    if (!read) return 0;
    std::string digits;
    for (char c : *read)
        if (c != ',') digits += c;
    double v = 0;  // from_chars reads the point whatever the locale
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

}  // namespace ui::mask
