// The cut of a cell to its column: the longest fitting leading part found by
// doubling and halving gives what trying every leading part from the longest
// down gives, and a wrapped cell's lines are those that way gives.
#include <gtest/gtest.h>

#include <vector>

#include "gridreport/page_output.h"
#include "platform/text/utf8.h"

namespace {

using namespace gridreport;

// Every leading part tried, from the whole text down: the reference.
std::string_view everyPrefixFitting(std::string_view text, double width, double size, const Measure& measure) {
    const auto chars = utf8::chars(text);
    std::size_t bytes = text.size();
    for (std::size_t n = chars.size(); n > 0; --n) {
        if (measure(text.substr(0, bytes), size) <= width) return text.substr(0, bytes);
        bytes -= chars[n - 1].size();
    }
    return {};
}

// A wrapped cell's lines the reference way: each rest from its character
// offset, measured whole, cut from the longest part down.
std::vector<std::string> referenceLines(std::string_view text, double width, double size, const Measure& measure) {
    const auto wrapped = [&](std::string_view rest) {
        std::string_view part = everyPrefixFitting(rest, width, size, measure);
        if (const auto blank = part.rfind(' '); blank != std::string_view::npos) part = part.substr(0, blank + 1);
        return part;
    };
    const auto chars = utf8::chars(text);
    std::vector<std::string> lines;
    for (std::size_t offset = 0;;) {
        std::size_t at = 0;
        for (std::size_t n = 0; n < offset; ++n) at += chars[n].size();
        const std::string_view rest = text.substr(at), t = utf8::trimBlanks(rest);
        if (measure(t, size) <= width) {
            lines.emplace_back(t);
            return lines;
        }
        const std::string_view part = wrapped(rest);
        lines.emplace_back(part);
        if (part.empty()) return lines;
        offset += utf8::length(part);
    }
}

std::vector<std::string> lines(std::string_view text, double width, double size, const Measure& measure) {
    CellCut cut = firstLine(text, width, true, size, measure);
    std::vector<std::string> out{cut.text};
    while (cut.offset > 0) out.push_back((cut = continuationLine(text, cut.offset, width, size, measure)).text);
    return out;
}

std::string repeated(std::string_view words, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += words;
    return text;
}

struct Cut {
    const char* what;
    std::string text;
    double width;
};

const Cut cuts[] = {
    {"ASCII", "Payment for December 2026, contract 12/2026", 20},
    {"Cyrillic, two bytes a character", "Хонорар за месец декември според договорот", 15},
    {"Cyrillic and three-byte signs", "Износ € 1.000 — Ѓорѓи Јовановиќ", 12.5},
    {"leading blanks count", "      12345678", 6},
    {"fits whole", "Ана", 50},
    {"fits nothing", "Ш", 0.5},
    {"empty", "", 10},
    {"blanks only", "     ", 1},
    {"a long text", repeated("Хонорар за месец декември according to договор бр. 12/2026 ", 12), 60},
    {"one long word", repeated("Ж", 200), 33.3},
};

TEST(GridReportCellCut, LongestFittingAsEveryPrefixTried) {
    TextWidths widths;
    const Measure printLen = [&widths](std::string_view text, double size) { return widths(text, size); };
    for (const Cut& c : cuts)
        for (const double size : {8.0, 10.0, 12.0}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size));
            EXPECT_EQ(longestFitting(c.text, c.width, size, printLen), everyPrefixFitting(c.text, c.width, size, printLen));
            const std::string_view trimmed = utf8::trimBlanks(c.text);
            EXPECT_EQ(cutCaption(c.text, c.width, size, printLen),
                      printLen(trimmed, size) <= c.width ? trimmed
                                                          : everyPrefixFitting(c.text, c.width, size, printLen));
            EXPECT_EQ(lines(c.text, c.width, size, printLen), referenceLines(c.text, c.width, size, printLen));
        }
}

}  // namespace
