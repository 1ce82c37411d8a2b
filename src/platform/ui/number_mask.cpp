// Numbers in number masks: how a value is shown, how a typed text reads, and
// which texts may stand in a box while a number is typed into it.
#include "platform/ui/mask.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <deque>
#include <set>

#include "platform/text/utf8.h"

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

// The shape a number is typed in: a box of whole numbers lets two decimals
// stand, so that cents typed into it stay in view and are refused by the box's
// name instead of being cut off key by key; it reads zero cents only.
NumberShape typingShape(NumberShape s) {
    if (!s.grouped && s.decimals == 0) s.decimals = 2;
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

// How a whole text reads in a box of the mask.
enum class Reading {
    None,
    Plain,    // one point or comma, or none, before the decimals: "1500,50", "1.5"
    Grouped,  // separators of one kind between groups of three digits, the other
              // kind before the decimals: "1.500.000,50", "1,500,000.50", "1.500"
    Own,      // a grouped mask's own notation: "1,234.50"
};

// A text read character by character: what a number it may still become
// depends on no more than this. A box whose mask has no group commas takes
// the plain and the grouped readings (mask.h), a grouped mask its own.
struct Scan {
    bool started = false;   // a character read: a minus sign stands only first
    bool digit = false;     // a digit read
    int separators = 0;     // points and commas read (the own notation: its point)
    char first = 0;         // the first of them
    bool closed = false;    // one of the other kind read: the last separator, before the decimals
    int lead = 0;           // digits before the first separator
    bool leadZero = false;  // the first of them is a zero
    int run = 0;            // digits since the last separator
    bool runZeros = true;   // all of them zeros
    auto operator<=>(const Scan&) const = default;
};

// The decimals a box reads: as many as its mask has, zero cents in a box of whole numbers.
bool decimalsFit(const NumberShape& s, int count, bool zeros) {
    return s.decimals > 0 ? count <= s.decimals : count <= 2 && zeros;
}

bool plainFits(const NumberShape& s, const Scan& t) {
    return t.separators <= 1 && t.lead <= s.integerDigits && (t.separators == 0 || decimalsFit(s, t.run, t.runZeros));
}

bool groupedFits(const NumberShape& s, const Scan& t) {
    if (t.lead < 1 || t.lead > 3 || t.leadZero) return false;
    if (t.closed) return t.lead + 3 * (t.separators - 1) <= s.integerDigits && decimalsFit(s, t.run, t.runZeros);
    // Points alone separate groups ("1.500"); commas with no point after
    // them stand before the decimals, so "1,500" and "1,500,000" are no number.
    return t.first == '.' && t.run == 3 && t.lead + 3 * t.separators <= s.integerDigits;
}

// Whether keys typed after `t` may still give a grouped reading.
bool groupedOpen(const NumberShape& s, const Scan& t) {
    if (t.lead > 3 || t.leadZero) return false;
    if (t.separators == 0) return t.lead + 3 <= s.integerDigits;
    if (t.lead == 0) return false;
    if (t.closed) return t.lead + 3 * (t.separators - 1) <= s.integerDigits && decimalsFit(s, t.run, t.runZeros);
    return t.run <= 3 && t.lead + 3 * t.separators <= s.integerDigits;
}

Reading readingOf(const NumberShape& s, const Scan& t) {
    if (!t.digit) return Reading::None;
    if (s.grouped) return Reading::Own;
    if (plainFits(s, t)) return Reading::Plain;
    if (groupedFits(s, t)) return Reading::Grouped;
    return Reading::None;
}

// `t` with one more character `c` read; std::nullopt when no keys typed
// after it make a number of the mask.
std::optional<Scan> step(const NumberShape& s, Scan t, char c) {
    const bool atStart = !t.started;
    t.started = true;
    if (c == '-') return atStart ? std::optional<Scan>(t) : std::nullopt;
    if (c >= '0' && c <= '9') {
        if (t.separators == 0) {
            if (t.lead == 0) t.leadZero = c == '0';
            ++t.lead;
        }
        ++t.run;
        t.runZeros = t.runZeros && c == '0';
        t.digit = true;
    } else if (s.grouped) {
        // The own notation: group commas before its one point, the decimals after it.
        if (t.separators > 0 || (c == '.' ? s.decimals == 0 : c != ',')) return std::nullopt;
        if (c == '.') t.separators = 1, t.run = 0;
        return t;
    } else if (c == '.' || c == ',') {
        // Separators of the first one's kind stand between groups of three;
        // one of the other kind stands before the decimals, the last of all.
        if (t.closed || (t.separators > 0 && t.run != 3)) return std::nullopt;
        if (t.separators == 0) t.first = c;
        else t.closed = c != t.first;
        ++t.separators;
        t.run = 0;
        t.runZeros = true;
    } else {
        return std::nullopt;
    }
    if (s.grouped) {
        const bool fits = t.separators == 0 ? t.lead <= s.integerDigits : t.run <= s.decimals;
        return fits ? std::optional<Scan>(t) : std::nullopt;
    }
    return plainFits(s, t) || groupedOpen(s, t) ? std::optional<Scan>(t) : std::nullopt;
}

std::optional<Scan> scan(const NumberShape& s, Scan t, std::string_view text) {
    for (const char c : text) {
        const auto next = step(s, t, c);
        if (!next) return std::nullopt;
        t = *next;
    }
    return t;
}

// Keys that stand for every key a number is typed with: digits differ only
// in being zero or not.
constexpr std::string_view KEYS = "01.,-";

// Whether some keys typed between `before` and `after` make one number of the mask.
bool completable(const NumberShape& s, std::string_view before, std::string_view after) {
    const auto start = scan(s, Scan{}, before);
    if (!start) return false;
    std::set<Scan> seen{*start};
    std::deque<Scan> waiting{*start};
    while (!waiting.empty()) {
        const Scan t = waiting.front();
        waiting.pop_front();
        if (const auto end = scan(s, t, after); end && readingOf(s, *end) != Reading::None) return true;
        for (const char c : KEYS)
            if (const auto next = step(s, t, c); next && seen.insert(*next).second) waiting.push_back(*next);
    }
    return false;
}

}  // namespace

bool typableNumber(std::string_view mask, std::string_view text, std::size_t caret) {
    caret = std::min(caret, text.size());
    return completable(typingShape(shapeOf(mask)), text.substr(0, caret), text.substr(caret));
}

std::optional<std::string> typedNumber(std::string_view mask, std::string_view text, int* caret) {
    std::string out(text);
    const std::size_t first = out.starts_with('-') ? 1 : 0;
    while (out.size() > first + 1 && out[first] == '0' && out[first + 1] >= '0' && out[first + 1] <= '9') {
        out.erase(first, 1);
        if (caret && *caret > static_cast<int>(first)) --*caret;
    }
    const std::size_t at = caret ? static_cast<std::size_t>(std::max(*caret, 0)) : out.size();
    if (!typableNumber(mask, out, at)) return std::nullopt;
    return out;
}

std::optional<std::string> readNumber(std::string_view mask, std::string_view text) {
    std::string_view t = utf8::trimBlanks(text);
    if (t.empty()) return std::string();
    const NumberShape s = shapeOf(mask);
    const auto read = scan(s, Scan{}, t);
    const Reading reading = read ? readingOf(s, *read) : Reading::None;
    if (reading == Reading::None) return std::nullopt;
    if (reading == Reading::Own) return std::string(t);
    const bool negative = t.starts_with('-');
    if (negative) t.remove_prefix(1);
    // The decimals stand after the plain reading's one separator, after the grouped one's last.
    const std::size_t point = reading == Reading::Plain ? t.find_first_of(".,")
                              : read->closed            ? t.find_last_of(".,")
                                                        : std::string_view::npos;
    std::string whole;
    for (const char c : t.substr(0, point))
        if (c != '.' && c != ',') whole += c;
    const bool decimals = point != std::string_view::npos && s.decimals > 0;
    return (negative ? "-" : "") + whole + (decimals ? "." + std::string(t.substr(point + 1)) : "");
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
