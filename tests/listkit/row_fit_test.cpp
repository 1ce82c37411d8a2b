/*
 * Checks how a row of controls, each a start column and a width, is moved left to fit a limit. The
 * last control keeps five pixels before the limit. A moved control pushes the one before it only
 * when they would come closer than five pixels, or closer than their own smaller gap. The first
 * control stops at column 0.
 */
#include "listkit/row_fit.h"

#include <gtest/gtest.h>

namespace {

using listkit::fitRow;
using listkit::rowNeed;
using listkit::Span;

// The order list's buttons: add, edit and delete, at 30, 180 and 780.
const std::vector<Span> BUTTONS = {{30, 115}, {180, 105}, {780, 105}};

TEST(RowFit, ControlsMoveLeftOnlyAsFarAsTheLimitAsks) {
    struct Case {
        const char* what;
        int limit;
        std::vector<int> cols;
    };
    const Case cases[] = {
        {"room enough: every control where it was laid out", 1199, {30, 180, 780}},
        {"exactly room enough", 890, {30, 180, 780}},
        {"one pixel less: the last moves one pixel", 889, {30, 180, 779}},
        {"the last moves up to the one before it", 400, {30, 180, 290}},
        {"then the one before it moves, five pixels before it", 380, {30, 160, 270}},
        {"the first stops at column 0", 330, {0, 110, 220}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitRow(BUTTONS, c.limit), c.cols) << c.what;
}

TEST(RowFit, ANeighbourCloserThanTheGapKeepsItsOwnGap) {
    // A label and its box stand side by side: they move as one.
    const std::vector<Span> totals = {{170, 115}, {285, 100}, {450, 115}, {565, 120}};
    // At 600 the last goes to 600 − 120 − 5 = 475 and the box touching it to 475 − 115 = 360. The
    // next keeps five pixels and lands at 360 − 5 − 100 = 255, and its box lands at 255 − 115 =
    // 140.
    EXPECT_EQ(fitRow(totals, 600), (std::vector<int>{140, 255, 360, 475}));
    EXPECT_EQ(rowNeed(totals), 170 + 115 + 100 + 5 + 115 + 120 + 5);
}

TEST(RowFit, TheNeedIsTheLeastLimitThatMovesNoControlPastItsPackedPlace) {
    const int need = rowNeed(BUTTONS);
    EXPECT_EQ(need, 30 + 115 + 5 + 105 + 5 + 105 + 5);
    EXPECT_EQ(fitRow(BUTTONS, need), (std::vector<int>{30, 150, 260}));
    // One pixel below the need, even the first control has to move.
    EXPECT_EQ(fitRow(BUTTONS, need - 1).front(), 29);
    EXPECT_EQ(rowNeed({}), 0);
}

}  // namespace
