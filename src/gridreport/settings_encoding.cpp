#include "gridreport/settings_encoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace gridreport {

using shell::Value;
using shell::ValueList;

namespace {

constexpr std::size_t maxCount = 9999;

std::string count4(std::size_t n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%4zu", n);
    return buffer;
}

std::string element(const Value& v) {
    if (const auto* list = std::get_if<ValueList>(&v)) return ATOC(*list);
    std::string letter = "U", text = "NIL";
    if (const auto* t = std::get_if<std::string>(&v)) letter = "C", text = *t;
    else if (const auto* n = std::get_if<double>(&v)) letter = "N", text = XCHAR(*n);
    else if (const auto* b = std::get_if<bool>(&v)) letter = "L", text = *b ? "T" : "F";
    return letter + count4(utf8::length(text)) + text;
}

// The bytes of the next `n` characters from `at`, clipped to the text.
std::string_view takeChars(std::string_view text, std::size_t at, std::size_t n) {
    std::size_t end = at;
    for (std::size_t k = 0; k < n && end < text.size(); ++k) end += utf8::charLength(static_cast<unsigned char>(text[end]));
    return text.substr(at, std::min(end, text.size()) - at);
}

}  // namespace

std::string XCHAR(double number) {
    return numbers::fixed(number, number == std::trunc(number) && std::fabs(number) < 1e15 ? 0 : 2);
}

std::string ATOC(const ValueList& list) {
    std::string body;
    for (const Value& v : list) body += element(v);
    const std::size_t n = utf8::length(body);
    if (n > maxCount) return "A" + count4(0);
    return "A" + count4(n) + body;
}

namespace {

// The lists the file holds are at most two deep (the columns, each a list of
// its caption, width and include flag): a list within those is no value of the
// format and reads as an absent value, so no text nests the reading deeper.
constexpr int deepestList = 2;

ValueList listAt(std::string_view text, int depth) {
    ValueList out;
    std::size_t at = takeChars(text, 0, 5).size();
    while (at < text.size()) {
        const char letter = text[at];
        const std::string_view count = takeChars(text, at + 1, 4);
        const long n = std::strtol(std::string(count).c_str(), nullptr, 10);
        if (count.size() < 4 || n < 0) break;
        const std::size_t bodyAt = at + 1 + count.size();
        if (letter == 'A') {
            const std::string_view nested = takeChars(text, at, static_cast<std::size_t>(n) + 5);
            if (depth < deepestList) out.emplace_back(listAt(nested, depth + 1));
            else out.emplace_back();
            at += nested.size();
            continue;
        }
        const std::string_view body = takeChars(text, bodyAt, static_cast<std::size_t>(n));
        switch (letter) {
            case 'C': out.emplace_back(std::string(body)); break;
            case 'N': out.emplace_back(numbers::leading(body)); break;
            case 'L': out.emplace_back(body == "T"); break;
            default: out.emplace_back(); break;
        }
        at = bodyAt + body.size();
    }
    return out;
}

}  // namespace

ValueList CTOA(std::string_view text) { return listAt(text, 1); }

}  // namespace gridreport
