/*
 * Builds the shared frame of a selection list window and lays it out on each resize.
 * defineSelectionWindow defines the window, creates the list state and stores in it a layout
 * closure over a Layout copy of the spec. It then adds the grid, the bottom-row controls, the
 * toolbar and the search strip, and hooks onSize to that closure. layout sizes the grid under the
 * row above it, places the bottom row through fitRow, then runs the window's own layout, the
 * toolbar's and the search strip's, in that order.
 */
#include "listkit/selection_window.h"

#include <algorithm>

#include "listkit/row_fit.h"
#include "listkit/search_strip.h"
#include "listkit/sort.h"
#include "listkit/toolbar.h"
#include "platform/ui/ui.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

// The places of the shared controls, then the window's own.
struct Layout {
    std::string window, grid;
    // confirm decides whether btnConfirm joins the bottom row; more is the spec's layoutMore, run
    // once the bottom row is placed.
    bool confirm;
    int aboveGridEnd;
    std::function<void(const ListState&)> more;
};

// The bottom row as laid out in a window wide enough: name, column, row from
// the bottom, width and height.
struct BottomControl {
    const char* name;
    // col is the left edge in a window wide enough; fromBottom is subtracted from the window
    // height, so btnFilter's top in a 550-high window is 470.
    int col, fromBottom, width, height;
};
std::vector<BottomControl> bottomRow(bool confirm) {
    std::vector<BottomControl> row = {{"btnFilter", 30, 80, 100, 35},
                                      {"lblVkupnoVir", 170, 85, 115, 20},
                                      {"txtVkupnoVir", 285, 87, 100, 24},
                                      {"lblVkupenIznos", 450, 85, 115, 20},
                                      {"txtVkupenIznos", 565, 87, 120, 24}};
    // btnConfirm comes only with a confirm spec, so the row's order, and the columns fitRow
    // returns for it, depend on confirm; btnCancel is always last.
    if (confirm) row.push_back({"btnConfirm", 730, 80, 100, 35});
    row.push_back({"btnCancel", 870, 80, 100, 35});
    return row;
}
// Keeps only each control's column and width, in the row's order, as fitRow and listWidthNeeded
// take them.
std::vector<Span> spans(const std::vector<BottomControl>& row) {
    std::vector<Span> out;
    for (const BottomControl& c : row) out.push_back({c.col, c.width});
    return out;
}

// The grid's top, and how far the search strip drops to stand on it when the
// window is too narrow for the strip beside the row above the grid.
constexpr int GRIDTOP = 80, STRIPDROP = GRIDTOP - 10, STRIPROOM = 26;

void layout(const Layout& definition, const ListState& s) {
    const ui::Win w(definition.window);
    const int width = w.width(), height = w.height();
    // When the strip cannot fit beside controls ending at aboveGridEnd, the grid moves down by
    // STRIPROOM (top 106 instead of 80) and the strip drops by STRIPDROP (70) to stand on it.
    const bool stripDropped = stripWidthNeeded(definition.aboveGridEnd) > width;
    const int gridTop = GRIDTOP + (stripDropped ? STRIPROOM : 0);
    // The grid spans from x 0 to 10 px short of the right edge and leaves 100 px below it for the
    // bottom row: 1150 x 550, not dropped, gives 1140 wide and 370 high.
    ui::Ctl(definition.window, definition.grid).at(0, gridTop, width - 10, height - 100 - gridTop);
    const auto row = bottomRow(definition.confirm);
    // fitRow gets the row's spans and the column of toolbar slot 0, and returns one column per
    // control, indexed like row.
    const std::vector<int> cols = fitRow(spans(row), toolbarSlot(0, width, height).col);
    for (std::size_t i = 0; i < row.size(); ++i)
        ui::Ctl(definition.window, row[i].name).at(cols[i], height - row[i].fromBottom, row[i].width, row[i].height);
    // The window's own controls are placed after the shared ones and before the toolbar and the
    // strip are resized.
    if (definition.more) definition.more(s);
    _RESIZEGRIDTOOLBAR(s);
    _RESIZESEARCH(s, stripDropped ? STRIPDROP : 0);
}

}  // namespace

std::shared_ptr<ListState> defineSelectionWindow(const SelectionWindowSpec& definition) {
    using namespace vocab;
    ui::defineWindow({.name = definition.window, .kind = ui::WindowKind::Child, .title = definition.title, .width = 1150,
                      .height = 550});
    auto list = newListState(definition.window, definition.grid, definition.captions);
    list->AWIDTHS = definition.widths;
    // AJUSTIFY gets a 0 for each caption, so every column is left-aligned and its length follows
    // the captions, not the widths.
    list->AJUSTIFY.assign(definition.captions.size(), 0);
    const Layout places{definition.window, definition.grid, definition.confirm.has_value(), definition.aboveGridEnd,
                        definition.layoutMore};
    // The closure holds its own copy of places, so later layouts need nothing from the spec after
    // this call returns.
    list->layout = [places](const ListState& s) { layout(places, s); };
    // The window's own controls are defined before the shared ones, while the list already holds
    // its layout.
    if (definition.controls) definition.controls(list);
    ui::addGrid(definition.window, definition.grid)
        .headers(list->AHEADERS)
        .widths(list->AWIDTHS)
        .wholeColumns(definition.wholeColumns)
        .justify(list->AJUSTIFY)
        .multiSelect(true)
        .onHeadClick(CREATECHEADCLICK(list))
        .onChange([list, totals = definition.totals] { totals(*list); });
    ui::addButton(definition.window, "btnFilter")
        .text(CCAPTIONFILTER)
        .picture("img24Filter")
        .tooltip(CTOOLTIPFILTER)
        .onClick(definition.filter);
    ui::addLabel(definition.window, "lblVkupnoVir").text(CVALUEVKUPNOVIRMANI).font("Arial", 9, true);
    ui::addNumberBox(definition.window, "txtVkupnoVir", "999,999").readOnly(true).font("Arial", 9, true).number(0);
    ui::addLabel(definition.window, "lblVkupenIznos").text(CVALUEVKUPENIZNOS).font("Arial", 9, true);
    ui::addNumberBox(definition.window, "txtVkupenIznos", "999,999,999").readOnly(true).font("Arial", 9, true).number(0);
    if (definition.confirm)
        ui::addButton(definition.window, "btnConfirm")
            .text(definition.confirm->caption)
            .picture(definition.confirm->picture)
            .tooltip(definition.confirm->tooltip)
            .onClick(definition.confirm->action);
    // Cancel captures the window name by value, so its handler needs neither the spec nor the
    // list.
    const std::string window = definition.window;
    ui::addButton(definition.window, "btnCancel")
        .text(CCAPTIONOTKAZI)
        .picture("img24Cancel")
        .tooltip(CTOOLTIPOTKAZI)
        .onClick([window] { ui::Win(window).release(); });
    _ADDGRIDTOOLBAR(list);
    // Empty actions, since a selection window has no Insert or Delete for the search box to
    // release.
    _ADDSEARCH(list, {}, {});
    // The row above the grid stays whole, and so does the bottom row beside the toolbar.
    ui::Win(definition.window)
        .minimumSize(std::max(listWidthNeeded(spans(bottomRow(definition.confirm.has_value()))),
                              definition.aboveGridEnd + 10 + ROWGAP),
                     MINLISTHEIGHT)
        .onSize([list] { list->layout(*list); });
    return list;
}

void addActionDate(const std::string& window, const std::string& name, int col, int labelWidth,
                   const std::string& label, const std::string& tooltip, const std::string& date) {
    // Label and picker share the row at 50, and the picker starts where the label ends: col 400
    // with labelWidth 120 puts it at 520.
    ui::addLabel(window, "lbl" + name).at(col, 50, labelWidth, 20).text(label);
    ui::addDatePicker(window, "txt" + name).at(col + labelWidth, 50, 110, 24).tooltip(tooltip).date(date);
}

}  // namespace listkit
