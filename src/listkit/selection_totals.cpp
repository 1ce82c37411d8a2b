/*
 * Counts and sums the amounts of selected lines, then either shows count and total in the window's
 * two number boxes or builds the question that names them. selectionTotals sums in 128 bits and
 * gives no total when the sum leaves the 64-bit range. showSelectionTotals and itemsTotalText each
 * turn a missing total into "#" marks.
 */
#include "listkit/selection_totals.h"

#include <limits>

#include "platform/ui/ui.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

// Pads on the left only, so a text already as long as `width` comes back whole, never cut: "1500"
// in 10 gives six spaces, then 1500.
std::string rightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

SelectionTotals selectionTotals(const std::vector<int>& lines, const std::function<std::int64_t(int line)>& amountOf) {
    SelectionTotals totals;
    __int128 sum = 0;  // 64-bit amounts of up to 2^63 lines
    for (int line : lines) {
        ++totals.count;
        sum += amountOf(line);
    }
    // Only a sum inside the int64 range becomes the total, and any other sum leaves it empty for
    // the "#" display. With no lines, count stays 0 and total keeps its default 0.
    if (sum >= std::numeric_limits<std::int64_t>::min() && sum <= std::numeric_limits<std::int64_t>::max())
        totals.total = static_cast<std::int64_t>(sum);
    else
        totals.total.reset();
    return totals;
}

void showSelectionTotals(const std::string& window, int count, std::optional<std::int64_t> wholeDenars) {
    ui::Ctl(window, "txtVkupnoVir").number(count);
    // An infinite total fits no mask: the box shows "#", as for any total too wide.
    ui::Ctl(window, "txtVkupenIznos")
        .number(wholeDenars ? static_cast<double>(*wholeDenars) : std::numeric_limits<double>::infinity());
}

std::string totalNotShown(std::size_t width) { return std::string(width, '#'); }

// With no total the question shows ten "#" marks, the same width as a shown total.
std::string itemsTotalText(std::optional<std::int64_t> whole) {
    return whole ? rightAligned(std::to_string(*whole), 10) : totalNotShown(10);
}

std::string selectionQuestion(std::string_view action, int count, std::string_view totalText) {
    using namespace vocab;
    return std::string(action) + "\r\n" + CVALUEVKUPNOVIRMANI + rightAligned(std::to_string(count), 10) + "\r\n" +
           CVALUEVKUPENIZNOS + std::string(totalText) + "\r\n" + CPORSIGURNI;
}

}  // namespace listkit
