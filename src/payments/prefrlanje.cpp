// The employee transfer window frmPrefrlanje: the payer and its account, the
// payroll program's folder, the three amounts; its confirm replaces the
// recipients, their accounts and the payment items with the employees of the
// payroll table.
#include <cmath>
#include <memory>
#include <utility>

#include "payments/item_selection_window.h"
#include "payments/payroll.h"
#include "payments/prefrlanje.h"
#include "payments/transakcii_sql.h"
#include "payments/transfer.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/ui.h"
#include "registers/edit_window.h"
#include "registers/payer_selection.h"
#include "shell/app_state.h"
#include "shell/dialog_buttons.h"
#include "shell/number_boxes.h"
#include "shell/refusal.h"
#include "shell/typed_columns.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace payments {

namespace {

const std::string WINDOW = "frmPrefrlanje";
const std::string PAYERS = "cbTransakciiIsplakjaci";
const std::string ACCOUNTS = "cbTransakciiIsplakjaciZiroSmetki";
const std::string FOLDER = "txtFolder";

// Shared by the window's handlers through one shared_ptr, which their lambdas capture, so the
// state lives as long as those callbacks.
struct State {
    registers::Lookup payers;
    registers::Lookup accounts;  // of the chosen payer; no rows when it has none
};

// The payroll folder is the one the folder box shows, whether typed or chosen
// with its button; trimmed, as the dialog's choice is.
std::string shownFolder() { return shell::trimmed(ui::Ctl(WINDOW, FOLDER).text()); }

// Returns none when the lookup refuses. The opening then stops, while a payer change falls back to
// an empty lookup.
std::optional<registers::Lookup> payerAccounts(const std::string& payerId) {
    return registers::lookup(payerAccountRows(payerId), vocab::CPORNEMAZIROSMETKAISPLAKJAC, "", true);
}

// A payer without accounts leaves the account combo empty, so that no
// account of another payer can be confirmed.
void TRANSAKCIIGETZIROSMETKA(State& state, const std::string& payerId) {
    const ui::Ctl combo(WINDOW, ACCOUNTS);
    combo.deleteAllItems();
    // An empty lookup makes idAt give an empty ID, which the save refuses with the payer combo
    // focused.
    state.accounts = payerAccounts(payerId).value_or(registers::Lookup{});
    if (!state.accounts.rows.empty()) combo.items(state.accounts.items, 1);
}

void FOLDERZARUDAN(const std::string& control) {
    // The dialog opens on the folder the box shows now.
    const auto chosen = ui::getFolder(vocab::CTOOLTIPFOLDERRUDAN, shownFolder());
    if (!chosen) return;  // cancelled: the folder stays
    const std::string folder = shell::trimmed(*chosen);
    ui::Ctl(WINDOW, control).text(folder);
    // The payroll table is looked for at once, so a folder without one is reported before the
    // confirm. The box keeps the chosen folder either way.
    const outcome::Result<std::string> table = payrollFile(folder);
    if (!table.ok()) ui::msgInfo(table.failure().message(), vocab::CPORGRESKA);
    else if (table.value().empty()) ui::msgInfo(vocab::CPORNEPOSTOIRADNIK, vocab::CPORGRESKA);
}

// llround takes the box's number to the nearest whole, with halves away from zero: 12.5 becomes
// 13.
std::int64_t amount(const std::string& box) { return std::llround(ui::Ctl(WINDOW, box).number()); }

void PREFRLANJESAVE(const State& state) {
    using namespace vocab;
    // Read again from the box, since it may have been typed in after the folder button last ran.
    const outcome::Result<std::string> table = payrollFile(shownFolder());
    if (!table.ok() || table.value().empty()) {
        shell::refuse(WINDOW, {table.ok() ? CPORNEPOSTOIRADNIK : table.failure().message(), FOLDER});
        return;
    }
    // Stops at the first box that numberBoxReady rejects, in the order bruto, danok, neto, before
    // any amount is read.
    for (const auto& [box, caption] : {std::pair{"txtTransakciiIznosBruto", "Бруто"},
                                       std::pair{"txtTransakciiIznosDanok", "Данок"},
                                       std::pair{"txtTransakciiIznosNeto", "Нето"}})
        if (!shell::numberBoxReady(WINDOW, box, caption)) return;
    // The account ID is found by the account combo's position, so it is empty when no account is
    // chosen or the payer has none.
    const TransferItem item{.bruto = amount("txtTransakciiIznosBruto"),
                            .danok = amount("txtTransakciiIznosDanok"),
                            .neto = amount("txtTransakciiIznosNeto"),
                            .payerAccountId = state.accounts.idAt(ui::Ctl(WINDOW, ACCOUNTS).value())};
    if (item.payerAccountId.empty()) {
        // The focus goes to the payer combo, which decides which accounts are offered.
        shell::refuse(WINDOW, {CPORNEMAZIROSMETKAISPLAKJAC, PAYERS});
        return;
    }
    // Only the gross and the net must be nonzero; a zero tax passes.
    if (item.bruto == 0) {
        shell::refuse(WINDOW, {CPORPRAZENIZNOSBRUTO, "txtTransakciiIznosBruto"});
        return;
    }
    if (item.neto == 0) {
        shell::refuse(WINDOW, {CPORPRAZENIZNOSNETO, "txtTransakciiIznosNeto"});
        return;
    }
    // Asked only after every check has passed, so answering no reads and changes nothing.
    if (!ui::msgYesNo("Дали навистина сакате да ги префрлите податоците ?")) return;
    const outcome::Result<std::vector<Employment>> payroll = readPayroll(table.value());
    if (!payroll.ok()) {
        ui::msgInfo(payroll.failure().message(), CPORGRESKA);
        return;
    }
    sqlite3* db = shell::app().DB;
    // A failure stops the transfer, and its message is shown only when toShow says so.
    if (const outcome::Failure missing = missingFixedRow(db, item.payerAccountId); missing.failed()) {
        if (missing.toShow()) ui::msgInfo(missing.message(), CPORGRESKA);
        return;
    }
    // The first four characters of today's date text, as a number, go to PREFRLI along with the
    // payroll and the item.
    PREFRLI(db, payroll.value(), item, std::stoi(desktop::today().substr(0, 4)));
}

// Keeps both buttons 95 above the bottom edge, confirm 30 from the left and cancel 140 from the
// right. At 740 by 600 they stand at (30, 505) and (600, 505), where defineWindow first puts them.
void PREFRLANJEFORMRESIZE() {
    const ui::Win window(WINDOW);
    ui::Ctl(WINDOW, "cmdConfirm").move(30, window.height() - 95);
    ui::Ctl(WINDOW, "cmdCancel").move(window.width() - 140, window.height() - 95);
}

void label(const std::string& name, int col, int row, int width, const std::string& text) {
    ui::addLabel(WINDOW, name).at(col, row, width, 20).text(text);
}

void amountBox(const std::string& name, const std::string& caption, int row) {
    label("lbl" + name, 30, row, 200, caption);
    // Every employee's item gets these amounts, which are never below zero.
    ui::addNumberBox(WINDOW, "txt" + name, "99999999").minusSign(false).at(230, row, 80, 20).number(0);
}

void defineWindow(const std::shared_ptr<State>& state) {
    using namespace vocab;
    ui::defineWindow({.name = WINDOW,
                      .kind = ui::WindowKind::Child,
                      .title = "Префрлање на податоците од Rudan",
                      .width = 740,
                      .height = 600});
    label("lblTransakciiIsplakjaci", 10, 10, 90, CVALUELBLISPLAKJAC);
    ui::addComboBox(WINDOW, PAYERS)
        .at(210, 10, 300, 20)
        .items(state->payers.items, 1)
        .tooltip(CTOOLTIPISPLAKJACI)
        .onChange([state] {
            // A newly chosen payer refills the account combo with that payer's accounts.
            TRANSAKCIIGETZIROSMETKA(*state, state->payers.idAt(ui::Ctl(WINDOW, PAYERS).value()));
        });
    label("lblTransakciiIsplakjaciZiroSmetki", 10, 50, 300, CVALUELBLISPLAKJACZIRO);
    ui::addComboBox(WINDOW, ACCOUNTS)
        .at(210, 50, 300, 20)
        .items(state->accounts.items, 1)
        .tooltip(CTOOLTIPZIROISPLAKJAC);
    label("lblPateka", 10, 90, 150, CVALUELBLFOLDERRUDAN);
    ui::addButton(WINDOW, "cmdBrowseToFolder").at(200, 90, 20, 20).text("...").onClick([] {
        FOLDERZARUDAN(FOLDER);
    });
    // Starts on defaultPayrollFolder; the save reads whatever the box shows then.
    ui::addTextBox(WINDOW, FOLDER).at(230, 90, 320, 20).tooltip(CTOOLTIPFOLDERRUDAN).text(defaultPayrollFolder());
    amountBox("TransakciiIznosBruto", "Бруто:", 270);
    amountBox("TransakciiIznosDanok", "Данок:", 300);
    amountBox("TransakciiIznosNeto", "Нето:", 330);
    shell::addConfirmButton(WINDOW, 30, 505, [state] { PREFRLANJESAVE(*state); });
    shell::addCancelButton(WINDOW, 600, 505);
    ui::Win(WINDOW).onSize(PREFRLANJEFORMRESIZE);
}

}  // namespace

void PREFRLANJE() {
    // An open window is only raised, and nothing below runs again.
    if (ui::bringToFront(WINDOW)) return;
    if (!registers::payerTablePresent(vocab::CPORISPLAKJACNEPOSTOI)) return;
    // Any refusal from here to the accounts lookup returns before the window is defined.
    if (!shell::columnTypesKept(shell::app().DB, itemTablesCreate())) return;
    auto payers = registers::lookup(PAYERROWS, vocab::CPORISPLAKJACNEPOSTOI, "", true);
    if (!payers) return;
    auto state = std::make_shared<State>();
    state->payers = std::move(*payers);
    // Position 1 is the payer the combo starts on, so the accounts shown first belong to it.
    auto accounts = payerAccounts(state->payers.idAt(1));
    if (!accounts) return;
    state->accounts = std::move(*accounts);
    defineWindow(state);
    // Places the buttons for the first size before the window shows; later sizes go through
    // onSize.
    PREFRLANJEFORMRESIZE();
    ui::Win(WINDOW).center().activate();
}

}  // namespace payments
