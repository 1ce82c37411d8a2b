// The count and total of a selection and the question that shows them.
#include "listkit/selection_totals.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>
#include <optional>

#include "platform/ui/ui.h"
#include "support/recording_interaction.h"

namespace {

TEST(SelectionTotals, CountAndSumOfTheSelectedLinesOnly) {
    const std::vector<std::int64_t> amounts = {0, 150, 2000, -5, 7};  // by line; line 0 unused
    const auto amountOf = [&](int line) { return amounts.at(static_cast<std::size_t>(line)); };
    const auto none = listkit::selectionTotals({}, amountOf);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.total, 0);
    const auto some = listkit::selectionTotals({1, 3, 4}, amountOf);
    EXPECT_EQ(some.count, 3);
    EXPECT_EQ(some.total, 152);
}

// Amounts of another program's table may be any 64-bit number: their sum never
// wraps to a wrong total; a sum beyond 64 bits is shown as not fitting.
TEST(SelectionTotals, ASumBeyondSixtyFourBitsIsNoTotal) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::vector<int> hundred = [] {
        std::vector<int> lines(100);
        std::iota(lines.begin(), lines.end(), 0);
        return lines;
    }();
    struct Case {
        const char* what;
        std::vector<int> lines;
        std::function<std::int64_t(int)> amountOf;
        // An empty optional stands for a total that does not fit in 64 bits.
        std::optional<std::int64_t> total;
    } cases[] = {
        {"100 orders of 10^16 denars, in cents", hundred, [](int) { return std::int64_t{1'000'000'000'000'000'000}; },
         std::nullopt},
        {"below the lowest", {1, 2}, [](int) { return std::numeric_limits<std::int64_t>::min(); }, std::nullopt},
        {"the largest total", {1, 2}, [](int line) { return line == 1 ? max - 1 : std::int64_t{1}; }, max},
        {"beyond on the way, back within at the end", {1, 2, 3},
         [](int line) { return line == 3 ? -max : max; }, max},
    };
    // In the last case max + max passes the range before − max brings it back, and the expected
    // max shows that the total is judged only on the whole sum.
    for (const Case& c : cases) {
        const auto totals = listkit::selectionTotals(c.lines, c.amountOf);
        EXPECT_EQ(totals.count, static_cast<int>(c.lines.size())) << c.what;
        EXPECT_EQ(totals.total, c.total) << c.what;
    }
}

// Totals fill ten places, right-aligned: 30900 gets five blanks ahead of it, an eleven-digit total
// shows whole and a missing one shows as ten hashes.
TEST(SelectionTotals, TotalTextOfItems) {
    EXPECT_EQ(listkit::itemsTotalText(30900), "     30900");
    EXPECT_EQ(listkit::itemsTotalText(12345678901), "12345678901");
    EXPECT_EQ(listkit::itemsTotalText(std::nullopt), "##########");
    EXPECT_EQ(listkit::totalNotShown(13), "#############");
}

TEST(SelectionTotals, ATotalTheBoxCannotHoldShowsHashes) {
    testing_support::RecordingInteraction seam;
    ui::defineWindow({.name = "frmTotals"});
    ui::addNumberBox("frmTotals", "txtVkupnoVir", "999,999");
    ui::addNumberBox("frmTotals", "txtVkupenIznos", "999,999,999");
    // The mask 999,999,999 holds nine digits, so 1,000,000,000 shows like a missing total: eleven
    // hashes, one per mask character. The count 100 is padded to the seven places of 999,999.
    for (const std::optional<std::int64_t> total : {std::optional<std::int64_t>(), std::optional<std::int64_t>(1'000'000'000)}) {
        listkit::showSelectionTotals("frmTotals", 100, total);
        EXPECT_EQ(ui::Ctl("frmTotals", "txtVkupnoVir").text(), "    100");
        EXPECT_EQ(ui::Ctl("frmTotals", "txtVkupenIznos").text(), "###########");
    }
    listkit::showSelectionTotals("frmTotals", 2, 999'999'999);
    EXPECT_EQ(ui::Ctl("frmTotals", "txtVkupenIznos").text(), "999,999,999");
    ui::Win("frmTotals").release();
}

// The lines are joined with CR LF: the heading, the count right-aligned after its label, the given
// total text appended as it stands, then the question.
TEST(SelectionTotals, QuestionNamesCountAndTotalLineByLine) {
    EXPECT_EQ(listkit::selectionQuestion("Ќе биде креиран фајл за трезор со следните податоци:", 3,
                                         "     30900.50"),
              "Ќе биде креиран фајл за трезор со следните податоци:\r\n"
              "Вкупно вирмани:         3\r\n"
              "Вкупен износ:     30900.50\r\n"
              "Дали сте сигурни?");
}

}  // namespace
