#include "gridreport/report_state.h"

#include <cmath>

#include "gridreport/number_columns.h"
#include "gridreport/paper.h"
#include "gridreport/texts.h"
#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace gridreport {

namespace {

// Leading tabs and line breaks are cut as well as blanks, but only trailing blanks are: " a\t"
// gives "a\t".
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// List mode follows from the request carrying rows, so an empty row table falls back to the grid.
bool isListMode(const ReportRequest& r) { return !r.rows.empty(); }

}  // namespace

std::size_t rowCount(const ReportRequest& request, const GridSource& grid) {
    if (isListMode(request)) return request.rows.rows();
    // A missing grid counts as no rows.
    return grid.rows ? grid.rows->rows() : 0;
}

ReportState startReport(const ReportRequest& r, const GridSource& grid, std::vector<std::string> printers,
                        std::string defaultPrinter) {
    ReportState s;
    s.WINDOWNAME = r.window;
    s.GRIDNAME = r.grid;
    // A blank or whitespace-only name gives WINDOWNAME_GRIDNAME.pdf, e.g. window "orders" and grid
    // "g1" give "orders_g1.pdf"; a non-blank name is kept untrimmed.
    s.CPDFFILENAME = trimmed(r.pdfFile).empty() ? r.window + "_" + r.grid + ".pdf" : r.pdfFile;
    s.SHOWWINDOW = r.showWindow;
    s.ACOLWIDTHS = r.widths;
    s.CURPAGESIZE = paperEntry(r.paper);
    s.LVERTLINES = r.columnLines;
    s.LHORLINES = r.rowLines;
    s.NTOPMARGIN = r.top;
    s.NBOTTOMMARGIN = r.bottom;
    s.NLEFTMARGIN = r.left;
    s.NRIGHTMARGIN = r.right;
    s.NCUSTOMPAPERWIDTH = r.customWidth;
    s.NCUSTOMPAPERHEIGHT = r.customHeight;
    s.MSGARR = PDFINIT_MESSAGES();
    // Page headers are taken only when one to three are given; four or more leave all three empty.
    if (r.headers.size() >= 1 && r.headers.size() <= 3) {
        s.HEADER1 = r.headers[0];
        if (r.headers.size() >= 2) s.HEADER2 = r.headers[1];
        if (r.headers.size() == 3) s.HEADER3 = r.headers[2];
    }
    s.MERGEHEAD = r.merge;
    s.SUMARR = r.sums;
    s.FONTNAME = r.fontName;

    s.LARRAYMODE = isListMode(r);
    // List rows are copied into storage the state owns; grid rows are aliased through an empty
    // owner, so the grid must outlive the state, and with neither, ADATA keeps its empty default
    // and LINES is 0.
    if (s.LARRAYMODE)
        s.ADATA = std::make_shared<const ui::TextTable>(r.rows);
    else if (grid.rows)
        s.ADATA = std::shared_ptr<const ui::TextTable>(std::shared_ptr<void>(), grid.rows);  // not owned
    s.LINES = s.ADATA->rows();
    s.NUMBERCOLUMNS = numberColumns(*s.ADATA);

    // FONTNUMBER is the 1-based position of the requested size in FONTSIZESSTR: 12 gives 5, and a
    // size not listed, such as 13, leaves 1.
    s.FONTNUMBER = 1;
    for (std::size_t i = 0; i < FONTSIZESSTR.size(); ++i)
        if (numbers::leading(FONTSIZESSTR[i]) == r.fontSize) {
            s.FONTNUMBER = static_cast<int>(i) + 1;
            break;
        }

    const std::size_t columns = s.ADATA->columns();
    const auto& captions = s.LARRAYMODE ? r.captions : grid.captions;
    s.AJUSTIFY = s.LARRAYMODE ? r.justify : grid.justify;
    // Pads the justifications with 0 (left) or cuts them to one per column.
    s.AJUSTIFY.resize(columns, 0);
    // Each column adds one entry to SIZES, HEADERSIZES, HEADERARR, TOTALARR and COLUMNARR, keeping
    // them the length of ADATA's columns; each starts included, width 0, with an empty caption
    // when none is given.
    for (std::size_t c = 0; c < columns; ++c) {
        const std::string caption = c < captions.size() ? captions[c] : "";
        s.SIZES.push_back(0);
        s.HEADERSIZES.push_back(0);
        s.HEADERARR.push_back(caption);
        s.TOTALARR.push_back(0);
        s.COLUMNARR.push_back({1, caption, 0, s.AJUSTIFY[c]});
    }

    s.APRINTERNAMES = std::move(printers);
    s.DEFAULTPRINTER = std::move(defaultPrinter);
    // Printers match on trimmed, upper-cased names; with no match PRINTERNO stays 1.
    const std::string wanted = utf8::upper(trimmed(s.DEFAULTPRINTER));
    for (std::size_t i = 0; i < s.APRINTERNAMES.size(); ++i)
        if (utf8::upper(trimmed(s.APRINTERNAMES[i])) == wanted) {
            s.PRINTERNO = static_cast<int>(i) + 1;
            break;
        }

    if (s.hasSums()) {
        // SUMARR is sized to the column count so each column has a sum flag; the grand totals add
        // plainNumber of every cell of a summed column, so a cell without digits adds 0.
        s.SUMARR.resize(columns);
        s._ASUM.assign(s.SUMARR.size(), 0);
        for (std::size_t row = 0; row < s.LINES; ++row)
            for (std::size_t c = 0; c < columns; ++c)
                if (s.sumColumn(c)) s._ASUM[c] += plainNumber(cellText(s, row, c));
    }
    return s;
}

void printedCell(std::string& text, bool wordWrap) {
    // Text where utf8::breaksLine finds nothing is left as it is.
    if (!utf8::breaksLine(text)) return;
    if (!wordWrap) {
        text = utf8::oneLine(text);
        return;
    }
    // Rewrites in place, writing at most one byte per byte read, so `to` never passes `at`:
    // "a\r\nb\rc\td" becomes "a\nb\nc d".
    std::size_t to = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;  // the LF ends the pair
        text[to++] = c == '\r' ? '\n' : c == '\t' ? ' ' : c;
    }
    text.resize(to);
}

std::string PDFSTRIPCOMMA(std::string_view text, char decimalPoint) {
    const std::string t = trimmed(text);
    std::string digits;
    for (char c : t)
        if ((c >= '0' && c <= '9') || c == decimalPoint) digits += c;
    // A minus sign or "DB" anywhere, or both parentheses, makes the result negative: "(1,234.50)"
    // gives "-1234.50".
    const bool negative = t.find('-') != std::string::npos || t.find("DB") != std::string::npos ||
                          (t.find('(') != std::string::npos && t.find(')') != std::string::npos);
    return negative ? "-" + digits : digits;
}

double plainNumber(std::string_view text) { return numbers::leading(PDFSTRIPCOMMA(text)); }

std::string formatPicture(double value, std::string_view picture) {
    const auto point = picture.find('.');
    // The decimals are the characters after the picture's point: "999,999.99" gives 2.
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    const std::string number = numbers::fixed(std::fabs(value), decimals);
    const std::string whole = number.substr(0, number.find('.'));
    const std::string fraction = decimals > 0 ? number.substr(number.find('.')) : "";
    // The integer places of the picture, filled from the right; separators
    // show only between digits.
    const std::string_view places = picture.substr(0, point == std::string_view::npos ? picture.size() : point);
    std::string out;
    std::size_t digit = whole.size();
    // Fills the places right to left: 1234.5 with "999,999.99" gives "  1,234" then ".50", exactly
    // the picture's width.
    for (std::size_t i = places.size(); i-- > 0;) {
        if (places[i] == ',') {
            out.insert(out.begin(), digit > 0 ? ',' : ' ');
        } else if (digit > 0) {
            out.insert(out.begin(), whole[--digit]);
        } else {
            out.insert(out.begin(), ' ');
        }
    }
    // A value that rounds to zero takes no sign, so -0.001 with "9.99" prints " 0.00".
    const bool negative = value < 0 && numbers::leading(number) != 0;
    // Asterisks when digits are left over or no blank remains for the minus sign: -123456 with
    // "999,999" fills every place and gives "*******".
    if (digit > 0 || (negative && out.front() != ' ')) return std::string(picture.size(), '*');
    // The minus sign takes the blank just left of the first digit.
    if (negative) out[out.find_first_not_of(' ') - 1] = '-';
    return out + fraction;
}

std::vector<MergeRow> checkedMergeRows(const std::vector<MergeRow>& rows, std::vector<int>* refused) {
    std::vector<MergeRow> accepted;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MergeRow& m = rows[i];
        // A refused row does not move the bound: rows (1,3), (2,4), (4,5) keep the first and third
        // and refuse row 2.
        if (m.to >= m.from && (accepted.empty() || m.from > accepted.back().to))
            accepted.push_back(m);
        else if (refused)
            refused->push_back(static_cast<int>(i) + 1);
    }
    return accepted;
}

std::string mm2(double value) { return numbers::fixed(value, 2); }

}  // namespace gridreport
