/*
 * Places and wires the search strip: four move buttons, the search box and a picture button, all
 * measured from the window's right edge. Typing in the box runs MA_SEARCH, which selects the first
 * matching line in the column NSORTCOL names, using the runs of the last sort when they still
 * describe the grid's rows. The box takes the window's Insert and Delete handlers away while it
 * has focus and binds the given actions again when it loses it. The buttons move the selection
 * through moveTo.
 */
#include "listkit/search_strip.h"

#include <iterator>

#include "listkit/search.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

constexpr int searchBoxWidth = 100, searchBoxHeight = 20, buttonSize = 16;

void move(const ListState& s, Move m) {
    const ui::Ctl grid = s.gridCtl();
    // moveTo gives 0 for a move that does not apply, and then the selection stays.
    if (const int line = moveTo(m, grid.itemCount(), grid.selection())) grid.selection({line});
}

}  // namespace

// With width 600 the box stands at 447 and the picture at 552, and the buttons at 348, 369, 390
// and 411. The box, 20 high at down + 10, and the 16-pixel buttons at down + 12 share one middle.
std::vector<Place> searchStripPlaces(int width, int down) {
    // The box stands 153 pixels from the right edge; the four buttons start 20
    // pixels further left, every 21 pixels, and the picture follows the box.
    const int box = width - (searchBoxWidth + 3 * buttonSize + 5);
    const int first = box - (4 * buttonSize + 3 * 5 + 20);
    const int buttons = down + 12, boxRow = down + 10;
    // The order matters: _ADDSEARCH takes places 0 to 3 for the buttons in its own order, 4 for
    // the box and 5 for the picture.
    return {{"Next", first, buttons},      {"Previous", first + 21, buttons}, {"First", first + 42, buttons},
            {"Last", first + 63, buttons}, {"tbSearch", box, boxRow},         {"View", box + searchBoxWidth + 5, buttons}};
}

// The strip's first button may follow the controls at once, as the payments
// report lays them out.
int stripWidthNeeded(int end) { return end - searchStripPlaces(0).front().col; }

void _ADDSEARCH(std::shared_ptr<ListState> s, ui::Action insertAction, ui::Action deleteAction) {
    struct Button {
        const char* name;
        const char* picture;
        const std::string& tooltip;
        void (*action)(const ListState&);
    };
    const Button buttons[] = {{"Next", "img16Next", vocab::CTOOLTIPSLEDENRED, GONEXT},
                              {"Previous", "img16Previous", vocab::CTOOLTIPPRETHODENRED, GOPREVIOUS},
                              {"First", "img16First", vocab::CTOOLTIPPRVRED, GOFIRST},
                              {"Last", "img16Last", vocab::CTOOLTIPPOSLEDENRED, GOLAST}};
    // The places come from the width at definition; _RESIZESEARCH moves them on later size
    // changes.
    const auto places = searchStripPlaces(s->win().width());
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        ui::addButton(s->window, buttons[i].name)
            .at(places[i].col, places[i].row, buttonSize, buttonSize)
            .picture(buttons[i].picture)
            .tooltip(buttons[i].tooltip)
            .onClick([s, action = buttons[i].action] { action(*s); });
    ui::addTextBox(s->window, "tbSearch")
        .at(places[4].col, places[4].row, searchBoxWidth, searchBoxHeight)
        .tooltip(vocab::CTOOLTIPSEARCH)
        .onChange([s] { MA_SEARCH(*s, ui::Ctl(s->window, "tbSearch").text()); })
        .onGotFocus([s] { MA_GOTFOCUS(*s); })
        .onLostFocus([s, insertAction, deleteAction] { MA_LOSTFOCUS(*s, insertAction, deleteAction); });
    // The picture button gets no click handler here.
    ui::addButton(s->window, "View").at(places[5].col, places[5].row, buttonSize, buttonSize).picture("img16View");
}

void _RESIZESEARCH(const ListState& s, int down) {
    // Every control of the strip is moved by name, keeping its size.
    for (const Place& p : searchStripPlaces(s.win().width(), down)) ui::Ctl(s.window, p.control).move(p.col, p.row);
}

// Rows as the last click sorted them by the searched column are looked at one
// run of equal keys at a time, by the keys the sort upper-cased.
void MA_SEARCH(const ListState& s, std::string_view text) {
    // Without a search column, typing selects nothing.
    if (s.NSORTCOL == 0) return;
    const ui::Ctl grid = s.gridCtl();
    const ui::TextTable& rows = grid.rows();
    const ListState::SortedRows& sorted = s.sorted;
    // The runs are used only when the last sort was on the searched column and the rows' version
    // has not changed since; otherwise the whole column is scanned.
    const bool inRuns = sorted.column == s.NSORTCOL && sorted.version == rows.version();
    // No match leaves the selection as it was.
    if (const int line = inRuns ? findLine(sorted.runs, text) : findLine(rows, s.NSORTCOL, text))
        grid.selection({line});
}

void MA_GOTFOCUS(const ListState& s) { s.win().releaseKey(ui::Key::Insert).releaseKey(ui::Key::Delete); }

void MA_LOSTFOCUS(const ListState& s, const ui::Action& insertAction, const ui::Action& deleteAction) {
    // An empty action leaves its key unbound.
    if (insertAction) s.win().onKey(ui::Key::Insert, insertAction);
    if (deleteAction) s.win().onKey(ui::Key::Delete, deleteAction);
}

void GOFIRST(const ListState& s) { move(s, Move::First); }
void GOPREVIOUS(const ListState& s) { move(s, Move::Previous); }
void GONEXT(const ListState& s) { move(s, Move::Next); }
void GOLAST(const ListState& s) { move(s, Move::Last); }

}  // namespace listkit
