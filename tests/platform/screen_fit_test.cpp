/*
 * Checks ui::fitOnScreen against rectangles read as left, top, width and height. A window that
 * overflows the available area is moved inside it. A sizable window is also cut to the area's
 * width or height. One that cannot shrink keeps its size and starts at the area's left or top
 * edge.
 */
#include "platform/ui/screen_fit.h"

#include <gtest/gtest.h>

namespace {

using ui::Area;

// A window's asked-for rectangle and whether it may shrink, beside where fitOnScreen must put it.
struct Case {
    const char* what;
    Area window;
    bool sizable;
    Area placed;
};

TEST(ScreenFit, EveryWindowStandsWithinTheAvailableArea) {
    const Area screen{0, 0, 1024, 768};
    const Case cases[] = {
        {"a list wider than the screen, centred, takes its width", {-153, 84, 1330, 600}, true, {0, 84, 1024, 600}},
        {"taller and wider than the screen: the screen's size", {-50, -40, 1330, 900}, true, {0, 0, 1024, 768}},
        {"a dialog that cannot shrink opens at the top left corner", {-50, -40, 1100, 800}, false, {0, 0, 1100, 800}},
        {"one that cannot shrink but is only too wide keeps its row", {-38, 100, 1100, 500}, false, {0, 100, 1100, 500}},
        {"a window that fits stays where it is", {100, 50, 600, 400}, false, {100, 50, 600, 400}},
        {"hanging over the right and bottom edges: moved in", {700, 600, 600, 400}, true, {424, 368, 600, 400}},
        {"above and left of the screen: moved in", {-10, -5, 600, 400}, true, {0, 0, 600, 400}},
        {"exactly the screen's size", {0, 0, 1024, 768}, false, {0, 0, 1024, 768}},
    };
    // For the case hanging over the right and bottom edges, 700 + 600 passes 1024, so left becomes
    // 1024 - 600 = 424. Likewise top becomes 768 - 400 = 368.
    for (const Case& c : cases) EXPECT_EQ(ui::fitOnScreen(c.window, screen, c.sizable), c.placed) << c.what;
}

TEST(ScreenFit, TheAreaNeedNotStartAtTheCorner) {
    // A panel at the top and one at the left take part of the screen.
    const Area screen{60, 30, 964, 738};
    // The area starts at 60,30 and is 964 wide, so the 1330-wide list starts at 60 and is cut to
    // 964.
    EXPECT_EQ(ui::fitOnScreen({-153, 84, 1330, 600}, screen, true), (Area{60, 84, 964, 600}));
    EXPECT_EQ(ui::fitOnScreen({0, 0, 1000, 760}, screen, false), (Area{60, 30, 1000, 760}));
    // A window that would fit in size but lies left of and above the area is still moved to its
    // corner, 60,30.
    EXPECT_EQ(ui::fitOnScreen({10, 10, 300, 200}, screen, false), (Area{60, 30, 300, 200}));
}

}  // namespace
