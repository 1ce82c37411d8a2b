/*
 * Measures texts and turns the measures into report column widths in millimetres. TextWidths sums
 * per-character widths of a fixed screen font, caching each character, then scales the total by
 * the font size through whole pixels at 96 per inch. PDFCALCULATECOLUMNSIZES fills SIZES, WIDEST
 * and HEADERSIZES with such a measure and gives each column its natural width; PDFPRINTCOLTALLY
 * adds the included widths with a 2 mm gap each, optionally spreading them over the printable
 * width, and says whether the table fits. Totals are kept in whole hundredths of a millimetre.
 */
#include "gridreport/column_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/pdf/text_pages.h"
#include "platform/print/printers.h"
#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace gridreport {

namespace {

// The stock screen font: a bold sans of 16 pixels (12 points at 96 pixels per inch).
const print::Font screenFont{"Liberation Sans", 12, true};

// Characters below this code point are cached in a flat vector, the rest in a map.
constexpr char32_t commonCharacters = 0x500;

}  // namespace

long long printLenHundredths(long long pixels, double size) {
    const long long n = pixels * 254 * std::llround(size * 100);  // in 1/1,000,000 mm
    // Rounds half away from zero: 10 pixels at size 12 give 10 × 254 × 1200 = 3,048,000, then
    // (3,048,000 + 5000) / 10000 = 305 hundredths; -10 pixels give -305.
    return n >= 0 ? (n + 5000) / 10000 : -((-n + 5000) / 10000);
}

// A fresh TextWidths for each call, so nothing cached carries over between calls.
double PRINTLEN(std::string_view text, double size) { return TextWidths()(text, size); }

// -1 marks a common character not yet measured.
TextWidths::TextWidths() : screen_(screenFont), common_(commonCharacters, -1) {}

double TextWidths::width(char32_t c) {
    if (c < commonCharacters) {
        double& w = common_[c];
        // Measured once per character; measured_ counts the measurements made.
        if (w < 0) w = screen_.characterWidth(c), ++measured_;
        return w;
    }
    // Inserted as 0 first, then measured only when the insert was new.
    const auto [found, added] = others_.try_emplace(c, 0);
    if (added) found->second = screen_.characterWidth(c), ++measured_;
    return found->second;
}

double TextWidths::operator()(std::string_view text, double size) {
    if (text.empty()) return 0;
    double millimetres = 0;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Decoded d = utf8::decode(text, at);
        // An undecodable byte counts as U+FFFD and is stepped over alone, so the loop always
        // advances.
        millimetres += width(d.length ? d.codePoint : U'\uFFFD');  // a byte of no character shows as the replacement
        at += d.length ? d.length : 1;
    }
    // Rounded to whole pixels before scaling: 25.4 mm gives 96 pixels, which at size 12 give 2926
    // hundredths, 29.26.
    const long long pixels = std::llround(millimetres / 25.4 * 96);
    return static_cast<double>(printLenHundredths(pixels, size)) / 100;
}

double PDFPRINTLEN(const std::string& text, double size, const std::string& fontName) {
    return pdf::builtInTextWidth(text, size, fontName);
}

double naturalWidth(const ReportState& s, std::size_t c) { return std::max(s.SIZES[c], s.HEADERSIZES[c]); }

bool printedWhole(const ReportState& s, std::size_t c) {
    // NUMBERCOLUMNS may be shorter than the column list; a column past its end is not a number
    // column.
    return s.COLUMNARR[c].justify == 1 || (c < s.NUMBERCOLUMNS.size() && s.NUMBERCOLUMNS[c]);
}

// Zero for a column that may be cut or wrapped, so any width not below zero passes.
double narrowestWidth(const ReportState& s, std::size_t c) { return printedWhole(s, c) ? naturalWidth(s, c) : 0; }

void PDFCALCULATECOLUMNSIZES(ReportState& s, std::string_view fontSize, const Measure& measure) {
    const std::size_t columns = s.ADATA->columns();
    // Fixed widths replace all measuring, but only with one per column; any other count leaves the
    // state as it was. A width of 0 leaves the column out.
    if (!s.ACOLWIDTHS.empty()) {
        if (s.ACOLWIDTHS.size() != columns) return;
        s.SIZES = s.ACOLWIDTHS;
        for (std::size_t c = 0; c < columns; ++c) {
            s.COLUMNARR[c].include = s.ACOLWIDTHS[c] == 0 ? 2 : 1;
            s.COLUMNARR[c].width = s.ACOLWIDTHS[c];
        }
        return;
    }
    // The size is the leading number of the trimmed text; zero, negative or no number stops here
    // with nothing changed.
    const double size = numbers::leading(utf8::trimBlanks(fontSize));
    if (!(size > 0)) return;
    // WIDEST serves as a cache: with one text per column, only those texts are remeasured at the
    // new size instead of rescanning every row.
    if (s.WIDEST.size() != columns) {
        s.WIDEST.assign(columns, "");
        s.SIZES.assign(columns, 0);
        std::string line;
        for (std::size_t row = 0; row < s.LINES; ++row)
            for (std::size_t c = 0; c < columns; ++c) {
                // Measured on one line, as Truncate prints it.
                std::string_view text = cellText(s, row, c);
                // A cell with a line break is copied into line and flattened by printedCell before
                // it is measured.
                if (utf8::breaksLine(text)) {
                    line.assign(text);
                    printedCell(line, false);
                    text = line;
                }
                text = utf8::trimBlanks(text);
                // Only a strictly wider text replaces the stored one, so the first of equally wide
                // texts is kept.
                if (const double width = measure(text, size); width > s.SIZES[c]) {
                    s.SIZES[c] = width;
                    s.WIDEST[c] = text;
                }
            }
    } else {
        for (std::size_t c = 0; c < columns; ++c) s.SIZES[c] = measure(s.WIDEST[c], size);
    }
    s.HEADERSIZES.assign(columns, 0);
    // Captions past the column count are ignored; columns without one measure 0.
    for (std::size_t c = 0; c < s.HEADERARR.size() && c < columns; ++c)
        s.HEADERSIZES[c] = measure(utf8::trimBlanks(s.HEADERARR[c]), size);
    for (std::size_t c = 0; c < s.COLUMNARR.size(); ++c)
        if (s.sumColumn(c))
            s.SIZES[c] = std::max(s.SIZES[c], measure(utf8::trimBlanks(formatPicture(s._ASUM[c], s.SUMARR[c].picture)), size));
    for (std::size_t c = 0; c < s.COLUMNARR.size(); ++c) s.COLUMNARR[c].width = naturalWidth(s, c);
}

std::string widthStatus(const ReportState& s) {
    return s.msg(Msg::TotalWidth) + " " + mm2(s.CURCOL1) + " " + s.msg(Msg::OutOf) + " " + mm2(s.MAXCOL2);
}

namespace {

long long hundredths(double mm) { return std::llround(mm * 100); }

}  // namespace

Tally PDFPRINTCOLTALLY(ReportState& s, bool spread) {
    // Widths add up in hundredths of a millimetre, as they are measured and shown.
    long long table = 0;
    if (spread) {
        long long n = 0, natural = 0;
        for (std::size_t c = 0; c < s.COLUMNARR.size(); ++c)
            if (s.COLUMNARR[c].included()) {
                ++n;
                // Each included column adds a 2 mm gap to its natural width.
                natural += hundredths(naturalWidth(s, c)) + 200;
            }
        const long long printable = hundredths(s.MAXCOL2);
        // The spread only widens: a natural table that leaves less than the
        // 5 mm it keeps short would be narrowed, every column below its texts.
        if (natural + 500 <= printable) {
            // Two columns of 40 and 60 mm on 200 mm printable: natural 10400, content 10000, 19100
            // to share, widths 76.4 and 114.6 mm, table 19500, shown as 195 mm.
            const long long content = natural - 200 * n;
            for (std::size_t c = 0; c < s.COLUMNARR.size(); ++c)
                if (s.COLUMNARR[c].included())
                    s.COLUMNARR[c].width =
                        content == 0 ? 0
                                     : static_cast<double>(printable - 200 * n - 500) *
                                           static_cast<double>(hundredths(naturalWidth(s, c))) /
                                           static_cast<double>(content) / 100;
            table = printable - 500;
        } else {
            // Too wide to spread: the widths stay as they are and the natural total is reported.
            table = natural;
        }
    } else {
        // Without spreading, the current widths are summed as they are set.
        for (const Column& c : s.COLUMNARR)
            if (c.included()) table += hundredths(c.width) + 200;
    }
    s.CURCOL1 = static_cast<double>(table) / 100;
    // A total equal to the printable width still fits.
    const bool fits = hundredths(s.MAXCOL2) >= table;
    return {fits, fits ? s.msg(Msg::Welcome) : s.msg(Msg::TooManyColumns), widthStatus(s)};
}

}  // namespace gridreport
