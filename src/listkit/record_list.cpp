/*
 * Opens the list window described by a RecordListSpec and keeps its load and layout tied to that
 * spec. openRecordList first creates the tables, checks the column types of its own and its read
 * tables, and asks admit, any of which may stop the opening; only then are the window, the state,
 * the grid, the buttons, the keys, the toolbar and the search strip defined. The state's load and
 * layout closures copy the spec, so reload() and the size handler reach the query, shape and
 * layout through the state alone. The buttons, the keys and the grid's double click share the
 * insert, edit and erase actions built from the spec's change and remove.
 */
#include "listkit/record_list.h"

#include <algorithm>

#include "listkit/edit_checks.h"
#include "listkit/row_fit.h"
#include "listkit/search_strip.h"
#include "listkit/sort.h"
#include "listkit/toolbar.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/typed_columns.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace listkit {

namespace {

// The three buttons as they are laid out in a window wide enough.
std::vector<Span> buttonRow(const RecordListSpec& definition) {
    // The loop stops at the shorter of three and buttonColumns, so a spec with fewer columns gets
    // fewer spans and fewer buttons placed.
    std::vector<Span> row;
    for (std::size_t i = 0; i < 3 && i < definition.buttonColumns.size(); ++i)
        row.push_back({definition.buttonColumns[i], definition.buttons[i].width});
    return row;
}

void layout(const RecordListSpec& definition, const ListState& s) {
    const ui::Win w(definition.window);
    const int width = w.width(), height = w.height();
    // The grid begins 40 pixels down, below the row of controls above it, and leaves 10 pixels on
    // the right and 140 at the bottom for the buttons' row.
    ui::Ctl(definition.window, definition.grid).at(0, 40, width - 10, height - 140);
    const char* buttons[] = {"btnDodaj", "btnIzmeni", "btnIzbrisi"};
    // The buttons keep their spec columns unless the toolbar's column comes closer. With columns
    // 30, 180, 330, widths 105 and a limit of 400, the last moves to 400 - 5 - 105 = 290 and the
    // other two stay.
    const std::vector<int> cols = fitRow(buttonRow(definition), toolbarSlot(0, width, height).col);
    // cols has one entry per span, so only the buttons that buttonRow produced are placed.
    for (std::size_t i = 0; i < cols.size(); ++i)
        ui::Ctl(definition.window, buttons[i])
            .at(cols[i], height - definition.buttonsFromBottom, definition.buttons[i].width,
                definition.buttons[i].height);
    // The window's own controls are placed first; the toolbar and search strip then move for the
    // new width.
    if (definition.layoutMore) definition.layoutMore(s);
    _RESIZEGRIDTOOLBAR(s);
    _RESIZESEARCH(s);
}

void load(const RecordListSpec& definition, ListState& s) {
    // A read that failed has been said and leaves no line to act on.
    ui::TextTable rows = std::move(shell::SQL(shell::app().DB, definition.query()).value());
    // Shaping comes before fill, so the grid only ever holds the shaped values.
    if (definition.shape) definition.shape(rows);
    fill(s, std::move(rows));
    layout(definition, s);
}

void addButton(const std::string& window, const char* name, const std::string& caption, const ListButton& look,
               const std::string& tooltip, ui::Action action) {
    ui::addButton(window, name).text(caption).picture(look.picture).tooltip(tooltip).onClick(std::move(action));
}

}  // namespace

void openRecordList(const RecordListSpec& definition) {
    using namespace vocab;
    // A window already open is only brought forward; none of its state is rebuilt.
    if (ui::bringToFront(definition.window)) return;
    if (!definition.createStatements.empty()) {
        ui::WaitWindow wait(CPORSEPREZEMAATPODATOCITEODBAZA);
        shell::createTables(shell::app().DB, definition.createStatements);
    }
    // The type check covers the tables made here and the ones only read, and a failed check keeps
    // the window closed.
    std::vector<std::string> tables = definition.createStatements;
    tables.insert(tables.end(), definition.readStatements.begin(), definition.readStatements.end());
    if (!shell::columnTypesKept(shell::app().DB, tables)) return;
    if (definition.admit && !definition.admit()) return;
    ui::defineWindow({.name = definition.window,
                      .kind = ui::WindowKind::Child,
                      .title = definition.title,
                      .width = definition.width,
                      .height = definition.height});
    auto list = newListState(definition.window, definition.grid, definition.captions);
    list->AWIDTHS = definition.widths;
    list->AJUSTIFY = definition.justify;
    // The closures hold copies of the spec, so the state's load and layout do not depend on the
    // caller's definition.
    list->load = [definition](ListState& s) { listkit::load(definition, s); };
    list->layout = [definition](const ListState& s) { listkit::layout(definition, s); };

    // Each action captures the shared state and a copy of change or remove alone, keeping the
    // state alive as long as any handler holds it.
    const auto change = definition.change;
    const auto remove = definition.remove;
    const ui::Action insert = [list, change] { change(list, true); };
    const ui::Action edit = [list, change] { change(list, false); };
    const ui::Action erase = [list, remove] { remove(list); };
    shell::STATUSBARB(definition.window);
    if (definition.controls) definition.controls(list);
    ui::addGrid(definition.window, definition.grid)
        .headers(definition.captions)
        .widths(definition.widths)
        .wholeColumns(definition.wholeColumns)
        .justify(definition.justify)
        .multiSelect(true)
        .onHeadClick(CREATECHEADCLICK(list))
        .onDblClick(edit);
    addButton(definition.window, "btnDodaj", CCAPTIONDODAJNOV, definition.buttons[0], CTOOLTIPDODAJNOV, insert);
    addButton(definition.window, "btnIzmeni", CCAPTIONIZMENI, definition.buttons[1], CTOOLTIPIZMENI, edit);
    addButton(definition.window, "btnIzbrisi", CCAPTIONIZBRISI, definition.buttons[2], CTOOLTIPIZBRISI, erase);
    // The same insert and erase go to _ADDSEARCH, which releases these keys while the search box
    // has focus and binds them again when it loses it.
    ui::Win(definition.window).onKey(ui::Key::Insert, insert).onKey(ui::Key::Delete, erase);
    _ADDGRIDTOOLBAR(list);
    _ADDSEARCH(list, insert, erase);
    // The window may not become narrower than the wider of the buttons' row and the controls above
    // the grid with the strip after them.
    ui::Win(definition.window)
        .minimumSize(std::max(listWidthNeeded(buttonRow(definition)), stripWidthNeeded(definition.aboveGridEnd)),
                     MINLISTHEIGHT)
        .onStart([list] { reload(list); })
        .onSize([list] { list->layout(*list); })
        .center()
        .activate();
}

void reload(const std::shared_ptr<ListState>& s) { s->load(*s); }

void deleteRecords(const std::shared_ptr<ListState>& s, std::string_view table,
                   const std::vector<ReferenceCheck>& checks) {
    // The reload after the delete captures the shared state, so it runs the window's own query and
    // layout.
    deleteSelectedRows(*s, table, checks, [s] { reload(s); });
}

}  // namespace listkit
