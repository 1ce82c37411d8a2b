/*
 * Builds and runs the giro-account page of an edit window: a grid of (ID, number) rows kept only
 * in memory, with Add, Edit and Delete buttons and a small modal window that takes one account.
 * storedAccounts gives the rows that addAccountPage loads into the grid; the buttons and a double
 * click then change the grid alone, and gridAccounts hands its numbers to the record's save. Every
 * control name is built from AccountPage::name, so the page, its small window and its box stay
 * tied to one register.
 */
#include "registers/account_grid.h"

#include <memory>

#include "listkit/edit_checks.h"
#include "platform/ui/ui.h"
#include "registers/edit_window.h"
#include "shell/app_state.h"
#include "shell/layouts.h"
#include "shell/refusal.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace registers {

namespace {

// The box's mask length, and the count of blanks a new account starts with when keepBlanks is set.
constexpr int accountWidth = 15;

std::string gridName(const AccountPage& p) { return "grd" + p.name + "2"; }
std::string smallWindow(const AccountPage& p) { return "frm" + p.name + "2Change"; }
std::string accountBox(const AccountPage& p) { return "txt" + p.name + "2ZiroSmetka"; }
ui::Ctl grid(const AccountPage& p) { return ui::Ctl(p.window, gridName(p)); }

// The small window's confirm: the account goes into the grid, nothing into
// the database until the record is saved.
void confirmAccount(const AccountPage& p, int line, bool isNew, const std::string& shown,
                    const std::string& original) {
    // The box text is turned into the account before any check, so an unchanged confirm checks and
    // stores the original text, not the box's padded copy.
    const std::string account =
        typedAccount(ui::Ctl(smallWindow(p), accountBox(p)).text(), shown, original, p.keepBlanks);
    if (const auto refusal = accountRefusal(grid(p).rows(), isNew ? 0 : line, account)) {
        // The small window stays open on a refusal, so the user can correct the box.
        shell::refuse(smallWindow(p), {*refusal, accountBox(p)});
        return;
    }
    // The empty ID marks an account added in this window; removable skips such lines.
    if (isNew) grid(p).addRow({"", account});
    else grid(p).cell(line, 2, account);
    // Closed only after the grid took the account.
    ui::Win(smallWindow(p)).release();
}

void changeAccount(const AccountPage& p, bool isNew) {
    // Grid lines count from 1, so a new account's line is the count plus one.
    const int lines = grid(p).itemCount();
    const std::vector<int> selection = grid(p).selection();
    if (!listkit::PROVERIGRID(isNew, lines, selection)) return;
    const int line = isNew ? lines + 1 : selection.front();
    // A new payer account starts empty; a new recipient account starts as 15 blanks, matching the
    // mask's padding.
    const std::string original =
        isNew ? std::string(p.keepBlanks ? accountWidth : 0, ' ') : grid(p).cell(line, 2);
    // Shared because the save runs after this call has set it from the box's opening text.
    auto shown = std::make_shared<std::string>();
    // No unchanged action is given, so every confirm runs confirmAccount.
    openEditWindow({.name = smallWindow(p),
                    .width = 500,
                    .height = 200,
                    .cancelFromRight = 150,
                    .isNew = isNew,
                    .controls =
                        [&](const std::string& w) {
                            ui::addLabel(w, "lbl" + p.name + "2ZiroSmetka")
                                .at(10, 40, 250, 20)
                                .text(vocab::CVALUELBLZIROSMETKA);
                            requiredMark(w, "lbl" + p.name + "2ZiroSmetkaObavezno", 250, 40);
                            const ui::Ctl box = ui::addMaskedBox(w, accountBox(p), std::string(accountWidth, '!'));
                            // The text is set before it is read back, so shown holds what the box
                            // displays at opening.
                            box.at(270, 40, 120, 20).tooltip(p.tooltip).text(original);
                            *shown = box.text();
                        },
                    .save = [p, line, isNew, shown, original] { confirmAccount(p, line, isNew, *shown, original); }});
    // The focus stays on "Додај нов", so that the next Enter adds another account.
    if (isNew && ui::windowExists(p.window)) ui::Ctl(p.window, "btnDodaj").focus();
}

// Only the grid changes; the save brings the database in line.
void removeAccounts(const AccountPage& p) {
    using namespace vocab;
    const ui::Ctl g = grid(p);
    const std::vector<int> selection = g.selection();
    if (selection.empty()) {
        ui::msgInfo(CPORNEPOSTOINITUEDENRED, CPORGRESKA);
        return;
    }
    // A line whose stored row is used elsewhere stops the whole removal, with that use's refusal
    // shown.
    if (!removable(shell::app().DB, p.tables, g.rows(), selection)) return;
    int line = 0;
    if (selection.size() == 1) {
        line = selection.front();
        if (ui::msgYesNo(CPORDALIBRISEZAPIS + g.cell(line, 2) + " ?")) g.deleteRow(line);
    } else if (ui::msgYesNo(CPORDALIBRISESITEREDOVI)) {
        // Deleted from the back of the selection, so a later deletion does not shift the line
        // numbers still to be deleted.
        for (auto it = selection.rbegin(); it != selection.rend(); ++it) g.deleteRow(*it);
        // The line before the first removed one: selection {3, 4, 5} gives 5 - 3 = 2.
        line = selection.back() - static_cast<int>(selection.size());
    }
    const int reselected = listkit::reselectedLine(line, g.itemCount());
    // A result of 0 leaves no line selected.
    g.selection(reselected ? std::vector<int>{reselected} : std::vector<int>{});
}

void addButton(const AccountPage& p, const char* name, int row, const std::string& caption, const char* picture,
               const std::string& tooltip, ui::Action action) {
    ui::addButton(p.window, name)
        .at(510, row, 95, 25)
        .text(caption)
        .picture(picture)
        .tooltip(tooltip)
        .onClick(std::move(action))
        .onPage(p.tab, p.page);
}

}  // namespace

// A new record has no stored rows: an empty two-column table matches the grid's ID and number
// columns.
std::optional<ui::TextTable> storedAccounts(const AccountTables& t, const listkit::EditState& edit) {
    if (edit.isNew) return ui::TextTable(2);
    outcome::Result<ui::TextTable> stored = shell::SQL(shell::app().DB, accountsQuery(t, edit.MID));
    if (!stored.ok()) return std::nullopt;
    return std::move(stored.value());
}

void addAccountPage(const AccountPage& p, ui::TextTable stored) {
    using namespace vocab;
    ui::addLabel(p.window, "lbl" + p.name + "SmetkiNaOrganizacijata")
        .at(150, 150, 300, 20)
        .text(CVALUELBLSOPSTVENIZIROSMETKI)
        .onPage(p.tab, p.page);
    // The ID column has width 0, so only the number shows, yet the ID stays in the rows.
    ui::addGrid(p.window, gridName(p))
        .at(150, 170, 350, 90)
        .headers(layouts::AHEADERSZIRO)
        .widths({0, 230})
        .justify({0, 0})
        .multiSelect(true)
        .onDblClick([p] { changeAccount(p, false); })
        .rows(std::move(stored))
        .onPage(p.tab, p.page);
    addButton(p, "btnDodaj", 170, CCAPTIONDODAJNOV, "img16Add", CTOOLTIPDODAJNOV, [p] { changeAccount(p, true); });
    addButton(p, "btnIzmeni", 200, CCAPTIONIZMENI, "img16Edit", CTOOLTIPIZMENI, [p] { changeAccount(p, false); });
    addButton(p, "btnIzbrisi", 230, CCAPTIONIZBRISI, "img16Delete", CTOOLTIPIZBRISI, [p] { removeAccounts(p); });
}

std::vector<std::string> gridAccounts(const AccountPage& p) {
    const ui::TextTable& rows = grid(p).rows();
    std::vector<std::string> accounts;
    // The grid's cell() counts columns from 1 (the number is cell 2), while the table counts them
    // from 0 (the number is column 1).
    for (std::size_t r = 0; r < rows.rows(); ++r) accounts.push_back(rows.at(r, 1));
    return accounts;
}

}  // namespace registers
