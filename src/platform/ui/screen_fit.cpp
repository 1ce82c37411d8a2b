#include "platform/ui/screen_fit.h"

#include <algorithm>

namespace ui {

namespace {

// One direction: the window's start and length against the screen's.
void fit(int& start, int& length, int screenStart, int screenLength, bool sizable) {
    if (length > screenLength) {
        if (sizable) length = screenLength;
        start = screenStart;
        return;
    }
    start = std::clamp(start, screenStart, screenStart + screenLength - length);
}

}  // namespace

Area fitOnScreen(Area window, const Area& screen, bool sizable) {
    fit(window.left, window.width, screen.left, screen.width, sizable);
    fit(window.top, window.height, screen.top, screen.height, sizable);
    return window;
}

}  // namespace ui
