/*
 * Places four picture buttons at the bottom right of a list window and moves them again when it
 * resizes. Creation and resize both take each position from toolbarSlot and each control name from
 * slotControls by slot index, so slotControls must keep the same length and order as the buttons
 * array. The Pdf and Print buttons call a process-wide GridReportActions, which
 * setGridReportActions replaces and which is read only when a button is clicked.
 */
#include "listkit/toolbar.h"

#include <iterator>
#include <utility>

#include "listkit/export.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

constexpr int buttonSize = 24;
const char* const slotControls[] = {"Pdf", "Csv", "Excel", "Print"};

GridReportActions& gridReport() {
    static GridReportActions actions;
    return actions;
}

}  // namespace

// Slot 0 sits at width − 131. In an 800-wide window the slots start at 669, 698, 727 and 756, and
// the last ends at 780.
Slot toolbarSlot(int slot, int width, int height) {
    // Four buttons of 24 with gaps of 5 and a right margin of 20.
    return {width - 131 + 29 * slot, height - 95};
}

void setGridReportActions(GridReportActions actions) { gridReport() = std::move(actions); }

// toolbarSlot(0, 0, 0).col is −131, so this adds 131, the toolbar's distance from the right edge,
// to rowNeed's result.
int listWidthNeeded(const std::vector<Span>& row) { return rowNeed(row) - toolbarSlot(0, 0, 0).col; }

void _ADDGRIDTOOLBAR(std::shared_ptr<ListState> s) {
    struct Button {
        const char* picture;
        const std::string& tooltip;
        ui::Action action;
    };
    const Button buttons[] = {
        {"img24Pdf", vocab::CTOOLTIPEXPORTTOPDF, [s] { gridReport().pdf(s->grid, s->window); }},
        {"img24Txt", vocab::CTOOLTIPEXPORTTOTXT, [s] { _GRID2CSV(*s); }},
        {"img24Excel", vocab::CTOOLTIPEXPORTTOEXCEL, [s] { _GRID2XLS(*s); }},
        {"img24Print", vocab::CTOOLTIPPECATITABELA, [s] { gridReport().print(s->grid, s->window); }},
    };
    const ui::Win w = s->win();
    for (int slot = 0; slot < static_cast<int>(std::size(buttons)); ++slot) {
        const Button& b = buttons[slot];
        const Slot at = toolbarSlot(slot, w.width(), w.height());
        ui::addButton(s->window, slotControls[slot])
            .at(at.col, at.row, buttonSize, buttonSize)
            .picture(b.picture)
            .tooltip(b.tooltip)
            .onClick(b.action)
            .visible(slot != 0);
    }
}

void _RESIZEGRIDTOOLBAR(const ListState& s) {
    const ui::Win w = s.win();
    for (int slot = 0; slot < static_cast<int>(std::size(slotControls)); ++slot) {
        const Slot at = toolbarSlot(slot, w.width(), w.height());
        ui::Ctl(s.window, slotControls[slot]).move(at.col, at.row);
    }
}

}  // namespace listkit
