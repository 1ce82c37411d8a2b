#pragma once
// Where a window stands on the screen, without Qt: no window opens beyond the
// screen's available area.

namespace ui {

struct Area {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
};

// The place and outer size of `window` within `screen` (the available area).
// A window larger than the screen takes the screen's size when it can be
// sized, and otherwise keeps its size at the screen's top left corner, so its
// title bar and its buttons there stay in reach; a window that fits is moved
// in just far enough to stand whole on the screen.
Area fitOnScreen(Area window, const Area& screen, bool sizable);

}  // namespace ui
