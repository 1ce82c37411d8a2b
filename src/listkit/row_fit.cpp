#include "listkit/row_fit.h"

#include <algorithm>

namespace listkit {

namespace {

// The least gap between control i and the one before it.
int packedGap(const std::vector<Span>& row, std::size_t i) {
    return std::clamp(row[i].col - (row[i - 1].col + row[i - 1].width), 0, ROWGAP);
}

}  // namespace

std::vector<int> fitRow(const std::vector<Span>& row, int limit) {
    std::vector<int> cols(row.size());
    int right = limit - ROWGAP;  // where the control being placed must end
    for (std::size_t i = row.size(); i-- > 0;) {
        cols[i] = std::max(std::min(row[i].col, right - row[i].width), 0);
        if (i > 0) right = cols[i] - packedGap(row, i);
    }
    return cols;
}

int rowNeed(const std::vector<Span>& row) {
    if (row.empty()) return 0;
    int end = row[0].col + row[0].width;
    for (std::size_t i = 1; i < row.size(); ++i) end += packedGap(row, i) + row[i].width;
    return end + ROWGAP;
}

}  // namespace listkit
