#include "treasury/order_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/text/utf8.h"
#include "shell/vocabulary.h"
#include "treasury/amounts.h"
#include "treasury/order_label.h"

namespace treasury {

namespace {

// No character that a file name cannot hold or that would lead it into another folder.
bool fitsAFileName(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
}

std::string zeroFilled(long long n, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld", width, n);
    return text;
}

// Whether a character ends a line for some reader: U+0085, U+2028, U+2029.
bool lineSeparator(char32_t c) { return c == 0x85 || c == 0x2028 || c == 0x2029; }

// Blanks what a reader could take for a line end or cannot read at `c`: a
// control character, a byte that starts no well-formed character, a line
// separator (each of its bytes, so that every value keeps its width). Returns
// where the next character starts.
char* blankAt(char* c, char* end) {
    const auto u = static_cast<unsigned char>(*c);
    if (u < 0x80) {
        if (u < 0x20 || u == 0x7F) *c = ' ';
        return c + 1;
    }
    // A letter of two bytes (Cyrillic among them) without a call.
    if (u >= 0xC2 && u <= 0xDF && end - c >= 2 && (static_cast<unsigned char>(c[1]) & 0xC0) == 0x80) {
        if (u == 0xC2 && static_cast<unsigned char>(c[1]) == 0x85) c[0] = c[1] = ' ';
        return c + 2;
    }
    const utf8::Decoded d = utf8::decode(std::string_view(c, static_cast<std::size_t>(end - c)), 0);
    if (d.length == 0) {
        *c = ' ';
        return c + 1;
    }
    if (lineSeparator(d.codePoint)) std::memset(c, ' ', d.length);
    return c + d.length;
}

// Blanks from `from` on what blankAt blanks. Bytes are cut before this, at
// whole characters, and every blanked byte stays a byte: cutting before or
// after blanking them is the same.
void blankControls(std::string& out, std::size_t from) {
    // Eight bytes at a time, looked at one by one only when one of them is a
    // control character or beyond ASCII: (w - 0x20..) & ~w has a high bit set
    // exactly in a word that holds a byte below 0x20, and so for w ^ 0x7F..
    // and 0x7F.
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    char* c = out.data() + from;
    char* const end = out.data() + out.size();
    while (end - c >= 8) {
        std::uint64_t w;
        std::memcpy(&w, c, 8);
        const std::uint64_t del = w ^ (0x7F * ones);
        if (!((((w - 0x20 * ones) & ~w) | ((del - ones) & ~del) | w) & highs)) {
            c += 8;
            continue;
        }
        // A character that starts within the word may run on past it.
        for (char* const word = c + 8; c < word;) c = blankAt(c, end);
    }
    while (c < end) c = blankAt(c, end);
}

}  // namespace

void appendField(std::string& out, std::string_view text, std::size_t width) {
    const std::string_view kept = width ? utf8::cutBytes(text, width) : text;
    const std::size_t from = out.size();
    out += kept;
    if (width) out.append(width - kept.size(), ' ');
    blankControls(out, from);
}

std::string fieldText(std::string_view text, std::size_t width) {
    std::string out;
    out.reserve(width ? width : text.size());
    appendField(out, text, width);
    return out;
}

std::optional<TreasuryKind> treasuryKind(const registers::CurrentPayer& payer) {
    return registers::kindOf(payer.MVIDNATREZOR);
}

std::string headerRecord(const TreasuryFileInput& input, char batchDigit) {
    return "1" + fieldText(input.payer.MKRATENKAINSTITUCIJA, 3) + fieldText(input.payer.MVIDNATREZOR, 3) +
           fieldText(input.DDATANAOBRABOTKA, 8) + batchDigit + zeroFilled(input.NBRSTAVK(), 6) +
           amountField(input.NUKIZNOS());
}

void appendDetailRecord(std::string& out, const TreasuryOrderRow& r, TreasuryKind kind, Mode mode) {
    using enum RowValue;
    const std::pair<RowValue, std::size_t> before[] = {
        {recordType, 1},       {sequence, 6},       {debitAccount, 15}, {debitSubAccount, 15},
        {expenditureKonto, 6}, {debitProgramme, 2}, {purpose, 70},      {treasuryOffice, 6}};
    const std::pair<RowValue, std::size_t> after[] = {
        {recipientAccount, 18},  {recipientName, 70}, {recipientSubAccount, 15}, {revenueKonto, 6},
        {recipientProgramme, 2}, {reference, 24},     {form, 2},                 {method, 1},
        {taxNumber, 13}};
    char amount[24];
    const std::size_t amountWidth = amountDigits(amount, r.amount);
    const std::size_t closingWidth = kind == TreasuryKind::FZM ? 0 : mode == Mode::N ? 8 : r[closing].size();
    std::size_t width = amountWidth + closingWidth;
    for (const auto& [value, w] : before) width += w;
    for (const auto& [value, w] : after) width += w;
    // The record laid out in blanks at once, each value copied over its place,
    // then blanked once: the amount holds no control character.
    const std::size_t from = out.size();
    out.resize(from + width, ' ');
    char* at = out.data() + from;
    const auto place = [&at](std::string_view text, std::size_t w) {
        const std::string_view kept = text.size() <= w ? text : utf8::cutBytes(text, w);
        std::memcpy(at, kept.data(), kept.size());
        at += w;
    };
    for (const auto& [value, w] : before) place(r[value], w);
    place({amount, amountWidth}, amountWidth);
    for (const auto& [value, w] : after) place(r[value], w);
    place(r[closing], closingWidth);
    blankControls(out, from);
}

std::string detailRecord(const TreasuryOrderRow& r, TreasuryKind kind, Mode mode) {
    std::string record;
    record.reserve(320);
    appendDetailRecord(record, r, kind, mode);
    return record;
}

bool writeOrderFile(const TreasuryFileInput& input, TreasuryKind kind, Mode mode, char batchDigit,
                    const desktop::ByteSink& out) {
    constexpr std::size_t piece = 1 << 20;
    std::string buffer = headerRecord(input, batchDigit) + "\r\n";
    buffer.reserve(piece + 1024);
    for (const TreasuryOrderRow& row : input.AGFAJL) {
        appendDetailRecord(buffer, row, kind, mode);
        buffer += "\r\n";
        if (buffer.size() < piece) continue;
        if (!out(buffer)) return false;
        buffer.clear();
    }
    return buffer.empty() || out(buffer);
}

std::string orderFile(const TreasuryFileInput& input, TreasuryKind kind, Mode mode, char batchDigit) {
    std::string file;
    file.reserve(64 + input.AGFAJL.size() * 301);
    // A string takes every piece: nothing is refused.
    (void)writeOrderFile(input, kind, mode, batchDigit, [&file](std::string_view piece) {
        file += piece;
        return true;
    });
    return file;
}

std::optional<ProposedName> proposedName(const std::string& submissionDate, const std::string& abbreviation,
                                         const std::vector<std::string>& existingNames) {
    const std::string date = utf8::fitBytes(submissionDate, 8);
    const std::string day = date.substr(6, 2) + date.substr(4, 2) + date.substr(2, 2);
    for (char digit = '1'; digit <= '9'; ++digit) {
        const std::string name = "N" + day + digit + "." + fieldText(abbreviation, 3);
        if (std::find(existingNames.begin(), existingNames.end(), name) == existingNames.end())
            return ProposedName{digit, name};
    }
    return std::nullopt;
}

namespace {
std::size_t rowLimit = maxFileRows;
}  // namespace

std::size_t fileRowLimit() { return rowLimit; }
void setFileRowLimit(std::size_t rows) { rowLimit = std::min(rows, maxFileRows); }

std::optional<std::string> batchSizeRefusal(std::size_t rows) {
    if (rows <= rowLimit) return std::nullopt;
    return vocab::CPORPREMNOGUNALOZI + std::to_string(rowLimit) + " " + vocab::CPORNALOZIVOPRATKA + std::to_string(rows);
}

std::optional<std::string> refusal(const TreasuryFileInput& input) {
    if (!treasuryKind(input.payer)) return vocab::CPORNESEZNAETREZOROT;
    if (!fitsAFileName(input.payer.MKRATENKAINSTITUCIJA)) return vocab::CPORNEISPRAVNOIMENAFAJL;
    if (auto tooMany = batchSizeRefusal(input.AGFAJL.size())) return tooMany;
    std::int64_t total = 0;
    for (const TreasuryOrderRow& row : input.AGFAJL) {
        if (!fileHolds(row.amount))
            return (row.amount < 0 ? vocab::CPORNEGATIVENIZNOSNALOG : vocab::CPORPREGOLEMIZNOSNALOG) + orderLabel(row);
        total += row.amount;
        if (total > maxFileCents) return vocab::CPORPREGOLEMVKUPENIZNOS;
    }
    return std::nullopt;
}

}  // namespace treasury
