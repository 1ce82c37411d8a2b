#include "platform/text/numbers.h"

#include <charconv>
#include <system_error>

namespace numbers {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The number at the start of `text` and where it ends; nothing when none stands there.
struct Read {
    double value;
    std::size_t end;
};
std::optional<Read> read(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && blank(text[at])) ++at;
    // from_chars takes the minus sign only.
    if (at < text.size() && text[at] == '+') {
        ++at;
        if (at < text.size() && text[at] == '-') return std::nullopt;
    }
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Read wider, so that the double is infinite or 0 as the value lies beyond it or below it.
        long double wide = 0;
        const auto widely = std::from_chars(first, last, wide);
        error = widely.ec;
        end = widely.ptr;
        value = static_cast<double>(wide);
    }
    if (error != std::errc()) return std::nullopt;
    return Read{value, static_cast<std::size_t>(end - text.data())};
}

}  // namespace

double leading(std::string_view text) {
    const std::optional<Read> r = read(text);
    return r ? r->value : 0;
}

std::optional<double> whole(std::string_view text) {
    const std::optional<Read> r = read(text);
    if (!r || r->end != text.size()) return std::nullopt;
    return r->value;
}

std::string fixed(double value, int decimals) {
    // Room for every digit of the largest double, its sign, point and decimals.
    std::string text(320 + static_cast<std::size_t>(decimals > 0 ? decimals : 0), '\0');
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
    return text;
}

}  // namespace numbers
