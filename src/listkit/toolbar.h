#pragma once
// The toolbar under a list's grid: four picture buttons at the bottom right
// that hand the grid to the exports and the grid report. The Pdf button is
// created hidden and nothing shows it.
#include <functional>
#include <string>

#include "listkit/list_state.h"
#include "listkit/row_fit.h"

namespace listkit {

struct Slot {
    int col = 0, row = 0;
};
// Where toolbar slot 0..3 stands in a window of the size given.
Slot toolbarSlot(int slot, int width, int height);
// The least width of a window whose bottom row (controls laid out as `row`)
// keeps apart from the toolbar, the row packed as closely as it may.
int listWidthNeeded(const std::vector<Span>& row);
// The least height of a list window: its grid keeps some rows.
inline constexpr int MINLISTHEIGHT = 300;

// What the Pdf and Print buttons do with a grid, given its name and its
// window's: the grid report, which stands above the toolkit and is handed in
// at start-up (app/grid_report_actions.h).
using GridAction = std::function<void(const std::string& grid, const std::string& window)>;
struct GridReportActions {
    GridAction pdf, print;
};
void setGridReportActions(GridReportActions actions);

// _ADDGRIDTOOLBAR: the buttons Pdf (hidden), Csv, Excel and Print.
void _ADDGRIDTOOLBAR(std::shared_ptr<ListState> s);
// _RESIZEGRIDTOOLBAR: the buttons to their slots for the window's size.
void _RESIZEGRIDTOOLBAR(const ListState& s);

}  // namespace listkit
