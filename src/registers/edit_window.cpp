/*
 * Shared machinery for register edit windows. beginEdit turns the list's selection into an edit
 * state, and openEditWindow defines a modal window. It adds the register's controls through a
 * callback, then the confirm and cancel buttons, and records what every control shows so that an
 * unchanged edit can skip the save. writeAndClose and closeAndReload end a save, and lookup loads
 * a combo box's rows before a window opens.
 */
#include "registers/edit_window.h"

#include <memory>

#include "listkit/edit_checks.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/dialog_buttons.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

std::optional<EditState> beginEdit(const listkit::ListState& list, bool isNew) {
    const ui::Ctl grid = list.gridCtl();
    const int lines = grid.itemCount();
    const std::vector<int> selection = grid.selection();
    if (!listkit::PROVERIGRID(isNew, lines, selection)) return std::nullopt;
    EditState edit{.isNew = isNew};
    // Four lines and a new record give LINENO 5.
    edit.LINENO = isNew ? lines + 1 : selection.front();
    if (!isNew) edit.MID = grid.cell(edit.LINENO, 1);
    return edit;
}

void openEditWindow(const EditWindowSpec& definition) {
    ui::defineWindow({.name = definition.name,
                      .kind = ui::WindowKind::Modal,
                      .title = definition.isNew ? vocab::CTITDODAJNOVZAPIS : vocab::CTITEDITIRAJZAPIS,
                      .width = definition.width,
                      .height = definition.height,
                      .closeBox = false,
                      .sizable = false,
                      .maximizeBox = false,
                      .minimizeBox = false});
    // The register's controls go in before the buttons and before the snapshot at opening, so the
    // snapshot covers them.
    definition.controls(definition.name);
    // Defaults: 250 - 95 = 155 for the buttons' row; the cancel column is 600 - 140 = 460.
    const int row = definition.height - definition.buttonsFromBottom;
    const ui::Win window(definition.name);
    // Filled once every control is defined, before the user can change one.
    auto atOpening = std::make_shared<std::vector<std::string>>();
    ui::Action confirm = definition.save;
    // A new record always saves; only an edit that has an unchanged action compares.
    if (!definition.isNew && definition.unchanged)
        confirm = [window, atOpening, save = definition.save, unchanged = definition.unchanged] {
            // Equal to the snapshot means no control was changed since opening.
            if (window.shown() == *atOpening) unchanged();
            else save();
        };
    shell::addConfirmButton(definition.name, definition.confirmCol, row, std::move(confirm));
    shell::addCancelButton(definition.name, definition.width - definition.cancelFromRight, row);
    *atOpening = window.shown();
    window.center().activate();
}

void requiredMark(const std::string& window, const std::string& name, int col, int row) {
    ui::addLabel(window, name).at(col, row, 15, 20).text("*").color({255, 0, 0});
}

void writeAndClose(const std::string& window, const std::string& statement, const std::function<void()>& reload) {
    // Closed whether it saved or not: a failure has been said, and the reload shows what is stored.
    static_cast<void>(shell::changeOneRow(shell::app().DB, statement));
    closeAndReload(window, reload);
}

void closeAndReload(const std::string& window, const std::function<void()>& reload) {
    ui::Win(window).release();
    // A register may pass no reload, and then only the window closes.
    if (reload) reload();
}

std::string Lookup::idAt(int position) const { return shell::comboId(rows, position); }

std::optional<Lookup> lookup(std::string_view query, std::string_view emptyMessage, std::string_view id, bool first) {
    Lookup l;
    outcome::Result<ui::TextTable> rows = shell::SQL(shell::app().DB, query);
    // A failed read returns nothing here, so no edit window opens on rows that were never read.
    if (!rows.ok()) return std::nullopt;  // a read that failed is no empty table: said as it is
    l.rows = std::move(rows.value());
    if (l.rows.empty()) {
        ui::msgInfo(emptyMessage, vocab::CPORGRESKA);
        return std::nullopt;
    }
    l.initial = shell::NAPUNINIZIZAKOMBO(l.items, l.rows, id, first);
    return l;
}

}  // namespace registers
