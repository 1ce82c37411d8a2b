/*
 * Lays out the report's pages in mm and hands each finished page to a sink. A page has the top
 * page number, the headers, a merged header or a rule, the captions, the rows cut to their
 * columns, the rules and column lines, and then the footer and the bottom page number. Writer
 * tracks the current row r_ and the page number; PageFill decides where pages break, and
 * TableColumns gives column positions and splits rows into lines. breakPage ends a page with
 * running totals and starts the next page with its headers and the carried totals. The free
 * functions cut texts to a width, all through longestFitting.
 */
#include "gridreport/page_output.h"

#include <algorithm>
#include <cmath>

#include "gridreport/page_fill.h"
#include "gridreport/paper.h"
#include "gridreport/table_columns.h"
#include "platform/text/utf8.h"

namespace gridreport {

namespace {

// The byte length of the character starting at `at`, cut at the text's end.
std::size_t charAt(std::string_view text, std::size_t at) {
    // charLength gives the byte count that a lead byte announces. The min stops a truncated last
    // character from reaching past the text.
    return std::min(utf8::charLength(static_cast<unsigned char>(text[at])), text.size() - at);
}

// The fitting part, cut after its last blank when it has one.
std::string_view wrapped(std::string_view text, double width, double size, const Measure& measure) {
    std::string_view part = longestFitting(text, width, size, measure);
    // Keeping the blank (blank + 1) makes the next line start after it. When the fitting part has
    // no blank, the word is cut in the middle.
    if (const auto blank = part.rfind(' '); blank != std::string_view::npos) part = part.substr(0, blank + 1);
    return part;
}

// Whether the text without its leading and trailing blanks fits, measured no
// further than the part that fits: a long rest is not measured whole.
bool trimmedFits(std::string_view text, double width, double size, const Measure& measure) {
    // For an all-blank text, find_first_not_of returns npos; the min turns that into size, so such
    // a text fits.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = start + longestFitting(text.substr(start), width, size, measure).size();
    // The text fits when only blanks follow the fitting part. For example, "abc   " fits any
    // column that holds "abc".
    return text.find_first_not_of(' ', end) == std::string_view::npos;
}

// One report run: the geometry and the page being filled.
class Writer {
public:
    // s is not const because placeRow adds each row's amounts to TOTALARR.
    Writer(ReportState& s, const Settings& v, Target target, const Measure& measure, const PageSink& sink)
        : s_(s), v_(v), pdf_(target == Target::Pdf), measure_(measure), sink_(sink), columns_(s), fill_(s, v) {
        size_ = v.fontSize();
        h_ = lineHeight(size_);
        T_ = s.CURCOL1;
        // When centred, the margin is half the spare width: a 210 mm page and a 180 mm table give
        // L_ = 15.
        L_ = v.centre ? (v.width - T_) / 2 : v.left;
    }

    void run() {
        startPage();
        for (std::size_t row = 0; row < s_.LINES; ++row) {
            placeRow(row);
            // When the page is full after a row, breakPage starts the next page before the next
            // row. Otherwise an optional rule separates the rows.
            if (fill_.full(r_))
                breakPage();
            else if (v_.rowLines)
                rule(r_);
        }
        rule(r_);
        // The final totals line is drawn only when the report has sum columns.
        if (s_.hasSums()) {
            placeLine(r_, totalsLine());
            r_ += h_;
            rule(r_);
        }
        closePage();
    }

private:
    // The PDF target places rules differently from the printer. With h_ = 4, PDF gives R(20) =
    // 16.5 and U(20) = 20.5, while the printer gives R(20) = 20 and U(20) = 24.
    double R(double r) const { return pdf_ ? r - h_ + 0.5 : r; }
    double U(double r) const { return pdf_ ? r + 0.5 : r + h_; }
    print::Font font(double size) const { return {s_.FONTNAME, size, false}; }
    print::Page& page() { return page_; }

    void rule(double r) { page().line(R(r), L_ - 1, R(r), L_ + T_ - 1); }
    double columnLine(std::size_t k) const { return L_ + columns_.columnLine(k); }
    void pageNumber() {
        const std::string text = s_.msg(Msg::PageNo) + std::to_string(pageNo_);
        // The page number is measured so that its end falls 5 mm inside the table's right edge.
        page().text(r_, L_ + T_ - measure_(text, size_) - 5, text, font(size_));
    }
    void centred(std::string_view text) {
        // Headers and the footer are drawn two points larger than the body, half a line below r_,
        // centred on the table's middle.
        page().text(r_ + h_ / 2, L_ + std::floor(T_ / 2), std::string(text), font(size_ + 2), print::Align::Centre);
    }

    void startPage() {
        page_ = {};
        fill_.pageStarted();
        r_ = v_.top;
        if (v_.pagination == PageNoTop) {
            pageNumber();
            r_ += h_;
        }
        for (const std::string& header : v_.headers)
            if (const auto t = utf8::trimBlanks(header); !t.empty()) {
                centred(t);
                r_ += 2 * h_;
            }
        if (!s_.MERGEHEAD.empty())
            mergedHeader();
        else
            rule(r_);
        // The column lines start here, at the captions, below any merged header.
        top_ = r_;
        std::vector<std::string> captions;
        for (std::size_t c : columns_.included())
            captions.push_back(cutCaption(s_.COLUMNARR[c].caption, s_.COLUMNARR[c].width, size_, measure_));
        placeLine(r_, captions);
        r_ += h_;
        rule(r_);
    }

    void mergedHeader() {
        rule(r_);
        for (const MergeRow& m : s_.MERGEHEAD) {
            const auto [start, end] = columns_.span(m);
            if (end <= start) continue;
            page().text(r_, L_ + start + std::floor((end - start) / 2), m.text, font(size_), print::Align::Centre);
            // The merged text is centred over its span, and its underline runs from R to U: the
            // span is given in mm from the table's left edge.
            page().line(U(r_), L_ - 1 + start, U(r_), L_ - 1 + end);
        }
        page().line(R(r_), L_ - 1, U(r_), L_ - 1);
        page().line(R(r_), L_ + T_ - 1, U(r_), L_ + T_ - 1);
        if (v_.columnLines)
            for (std::size_t k = 1; k <= columns_.included().size(); ++k)
                if (!columns_.insideMergedRange(k)) page().line(R(r_), columnLine(k), U(r_), columnLine(k));
        r_ += h_;
    }

    void placeLine(double row, const std::vector<std::string>& texts) {
        double x = L_;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const Column& c = columns_.column(k);
            if (c.justify == 0)
                page().text(row, x, texts[k], font(size_));
            else if (c.justify == 1)
                page().text(row, x + c.width, texts[k], font(size_), print::Align::Right);
            else if (c.justify == 2)
                page().text(row, x + c.width / 2, texts[k], font(size_), print::Align::Centre);
            x += c.width + 2;
        }
    }

    // A row's lines stay on one page unless the row is longer than a page:
    // nothing is placed below the printable end.
    void placeRow(std::size_t row) {
        std::vector<std::string> cells;
        std::vector<std::pair<std::size_t, double>> amounts;  // what the row adds to the sum columns
        for (std::size_t c : columns_.included()) {
            std::string t(cellText(s_, row, c));
            // The amount is read back from the text formatted with its picture, so the totals add
            // up the values as printed.
            if (s_.sumColumn(c)) {
                t = formatPicture(plainNumber(t), s_.SUMARR[c].picture);
                amounts.emplace_back(c, plainNumber(t));
            }
            cells.push_back(std::move(t));
        }
        const auto lines = columns_.rowLines(std::move(cells), v_.lengthyLine == WordWrap, size_, measure_);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (fill_.endsBefore(i, lines.size(), r_)) breakPage();
            // The row counts in the totals of the page that shows its first line.
            if (i == 0)
                for (const auto& [c, amount] : amounts) s_.TOTALARR[c] += amount;
            placeLine(r_, lines[i]);
            r_ += h_;
        }
        fill_.rowPlaced();
    }

    std::vector<std::string> totalsLine() const {
        std::vector<std::string> texts;
        for (std::size_t c : columns_.included())
            texts.push_back(s_.sumColumn(c)
                                ? std::string(utf8::trimBlanks(formatPicture(s_.TOTALARR[c], s_.SUMARR[c].picture)))
                                : "");
        return texts;
    }

    void columnLines() {
        // The left and right borders, plus the optional column lines, run from the captions (top_)
        // down to the current row.
        page().line(R(top_), L_ - 1, R(r_), L_ - 1);
        if (v_.columnLines)
            for (std::size_t k = 1; k <= columns_.included().size(); ++k)
                page().line(R(top_), columnLine(k), R(r_), columnLine(k));
        page().line(R(top_), L_ + T_ - 1, R(r_), L_ + T_ - 1);
    }

    // Column lines, footer and the page number at the bottom.
    void closePage() {
        columnLines();
        if (const auto footer = utf8::trimBlanks(v_.footer); !footer.empty()) {
            centred(footer);
            // The footer takes two lines, and a bottom page number comes one line further down.
            r_ += 2 * h_;
        }
        if (v_.pagination == PageNoBottom) {
            r_ += h_;
            pageNumber();
        }
        sink_(page_);
    }

    void breakPage() {
        rule(r_);
        // With sums, the page ends with a rule, a rule one line lower, the running totals and a
        // closing rule.
        if (s_.hasSums()) {
            r_ += h_;
            rule(r_);
            placeLine(r_, totalsLine());
            r_ += h_;
            rule(r_);
        } else {
            rule(r_);
        }
        closePage();
        // The number goes up between closing one page and starting the next, so the new page's top
        // number already shows it.
        ++pageNo_;
        startPage();
        // The new page carries the totals below its captions, then a rule, an empty line and
        // another rule.
        if (s_.hasSums()) {
            placeLine(r_, totalsLine());
            r_ += h_;
            rule(r_);
            r_ += h_;
            rule(r_);
        }
    }

    ReportState& s_;
    const Settings& v_;
    const bool pdf_;
    const Measure& measure_;
    const PageSink& sink_;
    double size_ = 0, h_ = 0, T_ = 0, L_ = 0, r_ = 0, top_ = 0;
    int pageNo_ = 1;
    const TableColumns columns_;
    PageFill fill_;
    print::Page page_;
};

}  // namespace

// Converts points to mm, floors the result and adds 1 mm. Size 10 gives 3.53, which becomes 3 + 1
// = 4 mm; size 12 gives 4.23, which becomes 5 mm.
double lineHeight(double size) { return std::floor(size / 72 * 25.4) + 1; }

std::string_view longestFitting(std::string_view text, double width, double size, const Measure& measure) {
    // ends[n - 1]: the byte length of the first n characters, as far as walked.
    std::vector<std::size_t> ends;
    const auto prefix = [&](std::size_t n) { return text.substr(0, n ? ends[n - 1] : 0); };
    const auto fits = [&](std::size_t n) { return measure(prefix(n), size) <= width; };
    // Double the characters until a prefix does not fit or the text is walked whole.
    std::size_t fitting = 0, tooMany = 0;
    // Walks characters only as far as each probe needs. For 10 characters of which 6 fit, probes
    // 1, 2 and 4 fit and 8 does not; halving then tries 6 (fits) and 7 (does not), and the result
    // is 6.
    for (std::size_t probe = 1; tooMany == 0; probe *= 2) {
        for (std::size_t at = ends.empty() ? 0 : ends.back(); ends.size() < probe && at < text.size();)
            ends.push_back(at += charAt(text, at));
        const std::size_t n = std::min(probe, ends.size());
        // An empty text returns empty.
        if (n == 0) return {};
        if (!fits(n))
            tooMany = n;
        else if (n == ends.size() && ends.back() == text.size())
            return text;
        else
            fitting = n;
    }
    // Halve the characters between the longest that fits and the shortest that does not.
    while (tooMany - fitting > 1) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        (fits(middle) ? fitting : tooMany) = middle;
    }
    // The result is empty when even the first character is wider than width.
    return prefix(fitting);
}

CellCut firstLine(std::string_view text, double width, bool wordWrap, double size, const Measure& measure) {
    // The untrimmed text is cut here, so its leading blanks take room. A second value of 0 means
    // the cell has no further line.
    if (wordWrap) return continuationLine(text, 0, width, size, measure);
    const std::string_view t = utf8::trimBlanks(text);
    if (measure(t, size) <= width) return {std::string(t), 0};
    return {std::string(longestFitting(text, width, size, measure)), 0};
}

CellCut continuationLine(std::string_view text, std::size_t offset, double width, double size,
                         const Measure& measure) {
    const std::string_view rest = text.substr(std::min(offset, text.size()));
    // A line break ends the line: the text up to it is wrapped on its own.
    const std::size_t lineBreak = rest.find('\n');
    const std::string_view part = rest.substr(0, lineBreak);
    if (trimmedFits(part, width, size, measure)) {
        // next skips the line break itself.
        const std::size_t next = lineBreak == std::string_view::npos ? text.size() : offset + lineBreak + 1;
        // Line breaks and blanks at the end of a cell make no lines of their own.
        const bool more = text.find_first_not_of(" \n", next) != std::string_view::npos;
        return {std::string(utf8::trimBlanks(part)), more ? next : 0};
    }
    const std::string_view fitting = wrapped(part, width, size, measure);
    // A rest whose first character is wider than the column ends the cell.
    if (fitting.empty()) return {"", 0};
    // The next call starts after the kept blank, at offset plus the fitting bytes.
    return {std::string(fitting), offset + fitting.size()};
}

std::string cutCaption(std::string_view caption, double width, double size, const Measure& measure) {
    const std::string_view t = utf8::trimBlanks(caption);
    if (measure(t, size) <= width) return std::string(t);
    return std::string(longestFitting(caption, width, size, measure));
}

print::PageSetup pageSetup(const ReportState& s, const Settings& v) {
    print::PageSetup setup;
    // v.printer counts from 1 into APRINTERNAMES. A value out of range leaves setup.printer unset.
    if (v.printer >= 1 && v.printer <= static_cast<int>(s.APRINTERNAMES.size()))
        setup.printer = s.APRINTERNAMES[static_cast<std::size_t>(v.printer - 1)];
    setup.orientation = v.orientation == Landscape ? print::Orientation::Landscape : print::Orientation::Portrait;
    setup.paper.number = paperNumber(v.paper);
    if (setup.paper.number == print::Paper::UserDefined) {
        // The paper is given upright: in landscape the page's height is its width.
        const bool landscape = v.orientation == Landscape;
        // For example, a user paper of width 297 and height 210 in landscape becomes a paper 210
        // wide and 297 high.
        setup.paper.width = landscape ? v.height : v.width;
        setup.paper.height = landscape ? v.width : v.height;
    }
    return setup;
}

void reportPages(ReportState& s, const Settings& v, Target target, const Measure& measure, const PageSink& sink) {
    Writer(s, v, target, measure, sink).run();
}

print::Document reportPages(ReportState& s, const Settings& v, Target target, const Measure& measure) {
    print::Document doc;
    doc.setup = pageSetup(s, v);
    // Each page is moved into doc as the sink receives it. startPage then resets page_ for the
    // next page.
    reportPages(s, v, target, measure, [&doc](print::Page& page) { doc.pages.push_back(std::move(page)); });
    return doc;
}

}  // namespace gridreport
