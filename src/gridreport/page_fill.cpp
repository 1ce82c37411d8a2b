#include "gridreport/page_fill.h"

#include "gridreport/page_output.h"
#include "platform/text/utf8.h"

namespace gridreport {

PageFill::PageFill(const ReportState& s, const Settings& v)
    : h_(lineHeight(v.fontSize())), end_(v.height - v.bottom), paper_(v.height) {
    const bool footer = !utf8::trimBlanks(v.footer).empty(), bottomNumber = v.pagination == PageNoBottom;
    reserve_ = (s.hasSums() ? 3 : 1) * h_ + (footer ? h_ : 0);
    // How far below the last row the end of a page draws: an empty line and
    // the running totals; the footer half a line down in its size two points
    // larger, and the line it leaves free; a free line and the page number.
    below_ = s.hasSums() ? 2 * h_ : 0;
    if (bottomNumber)
        below_ += (footer ? 2 * h_ : 0) + 2 * h_;
    else if (footer)
        below_ += h_ / 2 + (v.fontSize() + 2) / 72 * 25.4;
}

bool PageFill::endsBefore(std::size_t line, std::size_t lines, double r) const {
    if (line > 0) return full(r);
    return holdsRows_ && lines > 0 && full(r + static_cast<double>(lines - 1) * h_);
}

}  // namespace gridreport
