#pragma once
// How the rows fill a page down to its printable end, the page height less
// the bottom margin: one decision for the page output and the first-page
// preview, so that the preview shows the first page as it is printed. Rows
// are in mm from the page's top. Plain C++.
#include <cstddef>

#include "gridreport/report_state.h"
#include "gridreport/settings.h"

namespace gridreport {

class PageFill {
public:
    PageFill(const ReportState& s, const Settings& v);

    // Whether the page is full with its rows down to row r: a further line
    // would leave less room above the printable end than the page's end needs
    // below its last row (a line; with sums an empty line and the running
    // totals; a line more for the footer), or the end of the page drawn below
    // it (the running totals, the footer, the page number at the bottom)
    // would pass the paper's edge, as it would over a bottom margin narrower
    // than that end.
    bool full(double r) const { return r + reserve_ >= end_ || r + h_ + below_ > paper_; }

    // Whether the page ends before line `line` (from 0) of a row of `lines`
    // lines when that line would come at row r. A row starts the next page
    // when its last line would find the page full and the page holds rows
    // already; a row longer than a whole page goes on over the next pages,
    // a page ending before each line that finds it full.
    bool endsBefore(std::size_t line, std::size_t lines, double r) const;

    // What the page holds: a page starts without rows, and holds them once a
    // row's line is placed.
    void pageStarted() { holdsRows_ = false; }
    void rowPlaced() { holdsRows_ = true; }

private:
    double h_, end_, paper_, reserve_ = 0, below_ = 0;
    bool holdsRows_ = false;
};

}  // namespace gridreport
