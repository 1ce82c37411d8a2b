#pragma once
// A row of controls at the bottom (or top) of a list window that must end
// before the toolbar (or the search strip) on the same row, so that nothing
// stands under another when the window is narrow.
#include <vector>

namespace listkit {

struct Span {
    int col = 0, width = 0;
};

// The gap kept between neighbours that come closer than they were laid out,
// and before the toolbar or the strip: the toolbar's own gap.
inline constexpr int ROWGAP = 5;

// The columns of `row` (left to right) in a row that must end ROWGAP before
// `limit`: every control keeps its column unless that would take it past the
// one on its right (or the limit); then it moves left just enough, keeping
// the smaller of its own gap and ROWGAP. The first control moves no further
// left than column 0.
std::vector<int> fitRow(const std::vector<Span>& row, int limit);

// The least limit at which fitRow moves no control left of where it would
// stand in the row packed as closely as it may from the first control's column.
int rowNeed(const std::vector<Span>& row);

}  // namespace listkit
