#pragma once
// What the user waits for in a list window, each beside its baseline: a click
// on a column's caption until the grid has painted the new order and until the
// window is idle again, and the search strip's search from the typed text until
// the line is selected and the grid painted. The window is shown (on the
// offscreen platform), and the events a change leaves behind (relayout,
// repaint, work put off until after the paint) run inside the clock.
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "listkit/search.h"
#include "memory.h"
#include "platform/text/text_table.h"
#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "timing.h"

namespace bench {

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCount() override {
        if (widget_) widget_->removeEventFilter(this);
    }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

// Runs the events until each watch has seen a paint since its count was
// `since`. A watch that cannot paint (a hidden widget) ends the wait after a second.
inline void runUntilPainted(const std::vector<std::pair<const PaintCount*, int>>& watches) {
    QElapsedTimer waited;
    waited.start();
    const auto painted = [&] {
        return std::all_of(watches.begin(), watches.end(), [](const auto& w) { return w.first->paints > w.second; });
    };
    while (!painted() && waited.elapsed() < 1000) QCoreApplication::processEvents();
    if (!painted()) std::printf("  (a widget was not painted: the figure below times no paint)\n");
}

// The wall time of `step` and the paints it causes, in milliseconds.
inline double untilPainted(const std::function<void()>& step, std::vector<PaintCount*> watches) {
    std::vector<std::pair<const PaintCount*, int>> since;
    for (const PaintCount* w : watches) since.emplace_back(w, w->paints);
    const auto start = std::chrono::steady_clock::now();
    step();
    runUntilPainted(since);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the events until none is waiting: whatever a step posted, the work a
// paint puts off too, has run, and the window takes the next input at once.
inline void runUntilIdle() {
    QAbstractEventDispatcher* const events = QAbstractEventDispatcher::instance();
    QElapsedTimer waited;
    waited.start();
    while (events->processEvents(QEventLoop::AllEvents) && waited.elapsed() < 10000) {
    }
}

// The wall times of `step` until the watches have painted and until the
// window is idle again, in milliseconds.
struct PaintedAndIdle {
    double painted = 1e300, idle = 1e300;
    void keepFaster(const PaintedAndIdle& other) {
        painted = std::min(painted, other.painted);
        idle = std::min(idle, other.idle);
    }
};
inline PaintedAndIdle untilIdle(const std::function<void()>& step, std::vector<PaintCount*> watches) {
    std::vector<std::pair<const PaintCount*, int>> since;
    for (const PaintCount* w : watches) since.emplace_back(w, w->paints);
    const auto start = std::chrono::steady_clock::now();
    step();
    runUntilPainted(since);
    const auto painted = std::chrono::steady_clock::now();
    runUntilIdle();
    const auto idle = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(painted - start).count(),
            std::chrono::duration<double, std::milli>(idle - start).count()};
}

// The grid of a list window: its control and the viewport its lines paint on.
struct ShownGrid {
    explicit ShownGrid(ui::detail::Control& shown)
        : control(shown), viewport(static_cast<QAbstractItemView*>(shown.widget())->viewport()) {}
    ui::detail::Control& control;
    PaintCount viewport;
    const ui::TextTable& rows() const { return ui::Ctl(control.window().name(), control.name()).rows(); }
    void click(int column) const {
        const auto headClick = control.on.headClick;
        headClick(column);
    }
};

inline std::vector<std::string> columnTexts(const ui::TextTable& rows, int column) {
    std::vector<std::string> texts;
    texts.reserve(rows.rows());
    rows.forEachCell(static_cast<std::size_t>(column - 1), [&](std::size_t, std::string_view cell) { texts.emplace_back(cell); });
    return texts;
}

// Three clicks on a column's caption, from load order: ascending, descending,
// back to load order, each until the grid has painted and until the window is
// idle again; beside std::stable_sort of the keys the click starts from (the
// column's texts in load order, in ascending order, and the IDs in descending
// order).
inline void reportHeaderClicks(ShownGrid& grid, int column) {
    runUntilIdle();
    std::vector<std::string> inLoadOrder = columnTexts(grid.rows(), column);
    std::vector<std::string> ascending = inLoadOrder;
    std::stable_sort(ascending.begin(), ascending.end());

    PaintedAndIdle times[3];
    std::vector<std::string> idsDescending;
    for (int run = 0; run < runs; ++run)
        for (PaintedAndIdle& fastest : times) {
            fastest.keepFaster(untilIdle([&] { grid.click(column); }, {&grid.viewport}));
            if (&fastest == &times[1] && run == 0) idsDescending = columnTexts(grid.rows(), 1);
        }

    std::vector<std::string> keys;
    const double up = best([&] { std::stable_sort(keys.begin(), keys.end()); }, [&] { keys = inLoadOrder; });
    const double down = best([&] { std::stable_sort(keys.begin(), keys.end(), std::greater<>()); },
                             [&] { keys = ascending; });
    const double ids = best([&] { std::stable_sort(keys.begin(), keys.end()); }, [&] { keys = idsDescending; });
    report("sort: click ascending, painted", times[0].painted, "std::stable_sort of the keys", up);
    report("sort: click ascending, idle", times[0].idle, "std::stable_sort of the keys", up);
    report("sort: click descending, painted", times[1].painted, "stable_sort descending", down);
    report("sort: click descending, idle", times[1].idle, "stable_sort descending", down);
    report("sort: click to load order, painted", times[2].painted, "stable_sort of the IDs", ids);
    report("sort: click to load order, idle", times[2].idle, "stable_sort of the IDs", ids);
}

// The memory of a click on a column's caption at its peak, until painted and
// until the window is idle again; above the resident memory `beforeList`
// (before the list was opened), and above that before the click; beside the
// raw text of the rows shown.
inline void reportHeaderClickMemory(ShownGrid& grid, int column, long beforeList) {
    runUntilIdle();
    const long beforeClick = residentBytes();
    resetPeak();
    untilPainted([&] { grid.click(column); }, {&grid.viewport});
    const long painted = peakBytes();
    runUntilIdle();
    const long idle = peakBytes();
    const std::size_t raw = grid.rows().textBytes();
    const auto line = [&](const char* what, long bytes) { reportMemory(what, bytes, "raw text of the rows", raw); };
    line("memory: list + click, painted", painted - beforeList);
    line("memory: list + click, idle", idle - beforeList);
    line("  the click alone, painted", painted - beforeClick);
    line("  the click alone, idle", idle - beforeClick);
    // Back to load order, as the other figures start.
    for (int click = 0; click < 2; ++click) {
        grid.click(column);
        runUntilIdle();
    }
}

struct SearchCase {
    const char* what;      // the figure's name
    std::string typed;     // as typed into the search box
    std::string asStored;  // what the plain find looks for
};

// The search strip's search in a list sorted ascending by `column`, nothing
// selected before: from the typed text until the line is selected, and until
// it is painted too (or, when no line matches, until the box has painted the
// text); beside the same rule with plain finds over the column's texts in
// display order, held as strings (the first text that begins with the text
// wins, else the first that contains it), followed by the same selection and
// paints.
inline void reportSearches(ShownGrid& grid, const ui::Ctl& searchBox, int column, const std::vector<SearchCase>& cases) {
    const ui::Ctl gridCtl(grid.control.window().name(), grid.control.name());
    grid.click(column);
    runUntilIdle();
    // The first search of every row after the click copies the column out of
    // the scattered records; later ones (each key typed) read the copy.
    const double copied = best([&] { listkit::findLine(grid.rows(), column, cases.front().typed); }, {}, 1);
    std::printf("  (the first search of every row after a change, copying the column: %.2f ms)\n", copied);
    QWidget* const boxWidget = ui::detail::control(searchBox.window(), searchBox.name()).widget();
    PaintCount box(boxWidget);
    const std::vector<std::string> texts = columnTexts(grid.rows(), column);
    const auto clear = [&] {
        searchBox.text("");
        gridCtl.selection({});
        runUntilIdle();
    };
    const auto plainFind = [&](std::string_view text) {
        std::size_t containing = 0;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            const std::size_t at = texts[r].find(text);
            if (at == 0) return r + 1;
            if (at != std::string::npos && containing == 0) containing = r + 1;
        }
        return containing;
    };
    std::size_t line = 0;
    const auto plainSearch = [&](std::string_view text) {
        line = plainFind(text);
        if (line > 0) gridCtl.selection({static_cast<int>(line)});
    };
    for (const SearchCase& search : cases) {
        clear();
        searchBox.text(search.typed);
        const int found = gridCtl.value();
        std::vector<PaintCount*> watches{&box};
        if (found > 0) watches.push_back(&grid.viewport);
        double selected = 1e300, plainSelected = 1e300, painted = 1e300, plainPainted = 1e300, everyRow = 1e300;
        for (int run = 0; run < runs; ++run) {
            clear();
            selected = std::min(selected, best([&] { searchBox.text(search.typed); }, {}, 1));
            clear();
            plainSelected = std::min(plainSelected, best([&] { plainSearch(search.asStored); }, {}, 1));
            clear();
            painted = std::min(painted, untilPainted([&] { searchBox.text(search.typed); }, watches));
            clear();
            plainPainted = std::min(plainPainted, untilPainted(
                                                      [&] {
                                                          plainSearch(search.asStored);
                                                          boxWidget->update();
                                                      },
                                                      watches));
            everyRow = std::min(everyRow, best([&] { listkit::findLine(grid.rows(), column, search.typed); }, {}, 1));
        }
        std::printf("  (\"%s\": line %d of %zu, the plain finds line %zu)\n", search.typed.c_str(), found,
                    grid.rows().rows(), line);
        report(search.what, selected, "plain finds, select", plainSelected, {.decimals = 2});
        report("  every row, as after an edit", everyRow, "plain finds, select", plainSelected, {.decimals = 2});
        report("  the same until painted", painted, "plain finds, select, paint", plainPainted, {.decimals = 2});
    }
    clear();
}

}  // namespace bench
