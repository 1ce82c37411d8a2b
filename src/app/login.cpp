// The login frmLogon: at start-up and from the menu. Three failed confirmations
// in one opening, cancelling, or an inconsistent user table end the program.
#include <algorithm>
#include <memory>

#include "app/korisnici_sql.h"
#include "app/login.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/column_width.h"
#include "shell/database_file.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace shell {

namespace {

const std::string WINDOW = "frmLogon";

// One opening of the login.
struct LoginState {
    int attempt = 1;
    // Only a read that succeeded and found no user lets the login ask for nothing.
    bool heldUsers = true;
};

[[noreturn]] void ZATVORISE() { ui::endProgram(0); }

void admit(const ui::TextTable& user) {
    app().CUSER = user.at(0, 1);
    app().CUSEROPIS = user.at(0, 3);
    if (ui::windowExists("frmMain")) ui::Win("frmMain").statusItem(1, vocab::CMAINSTATUSITEM + app().CUSEROPIS);
}

void NAJAVISE(LoginState& state) {
    const std::string name = ui::Ctl(WINDOW, "txtLogonUserName").text();
    const std::string password = ui::Ctl(WINDOW, "txtLogonPassword").text();
    const outcome::Result<ui::TextTable> found = read(app().DB, loginQuery(name, password));
    showFailure(found.failure());
    const std::size_t users = found.ok() ? found.value().rows() : 0;
    if (found.ok() && users == 1) {
        admit(found.value());
        ui::Win(WINDOW).release();
        return;
    }
    if (found.ok() && users == 0 && !state.heldUsers) {
        ui::Win(WINDOW).release();
        return;
    }
    if (users > 1) {
        ui::msgPlain(vocab::CPORGRESKAVOKORISNICI);
        ZATVORISE();
    }
    // No such user, or the users could not be read: this attempt failed.
    ui::msgPlain(vocab::CPORNEVOZMOZNAKOMBINACIJA);
    if (++state.attempt > 3) ZATVORISE();
}

void defineWindow(const std::shared_ptr<LoginState>& state) {
    using namespace vocab;
    const std::string& title = state->heldUsers ? CTITLOGON : CTITNEMAKORISNICI;
    // Wide enough for its title, which says why nothing is asked on a database without users.
    const int width = std::max(500, ui::titleWidth(title));
    ui::defineWindow({.name = WINDOW,
                      .kind = ui::WindowKind::Modal,
                      .title = title,
                      .width = width,
                      .height = 200,
                      .sizable = false,
                      .maximizeBox = false,
                      .minimizeBox = false});
    ui::addLabel(WINDOW, "lblLogonUserName").at(30, 20, 100, 20).text(CVALUELBLKORISNICKOIME);
    ui::addTextBox(WINDOW, "txtLogonUserName")
        .at(150, 20, 200, 20)
        .maxLength(columnWidth(KORISNICICREATE, "UserName"))
        .tooltip(CTOOLTIPKORISNICKOIME)
        .enabled(state->heldUsers);
    ui::addLabel(WINDOW, "lblLogonPassword").at(30, 50, 100, 20).text(CVALUELBLLOZINKA);
    ui::addTextBox(WINDOW, "txtLogonPassword")
        .at(150, 50, 200, 20)
        .maxLength(columnWidth(KORISNICICREATE, "Password"))
        .password(true)
        .tooltip(CTOOLTIPLOZINKA)
        .enabled(state->heldUsers);
    ui::addButton(WINDOW, "btnOK")
        .at(30, 200 - 95, 100, 25)
        .text(CCAPTIONPOTVRDI)
        .picture("img16OK")
        .tooltip(CTOOLTIPNAJAVISE)
        .onClick([state] { NAJAVISE(*state); });
    ui::addButton(WINDOW, "btnCancel")
        .at(width - 140, 200 - 95, 100, 25)
        .text(CCAPTIONOTKAZI)
        .picture("img16Cancel")
        .tooltip(CTOOLTIPCANCEL)
        .onClick([] { ZATVORISE(); });
    // Closing the window, by its close box or by Escape, must not let anybody
    // in without a user while users exist; a user already logged in stays so.
    ui::Win(WINDOW).onCloseBox([state] {
        if (state->heldUsers && app().CUSER.empty()) ZATVORISE();
        ui::Win(WINDOW).release();
    });
}

}  // namespace

void LOGON() {
    auto state = std::make_shared<LoginState>();
    sqlite3* db = app().DB;
    if (!readOnly(db)) {  // start-up has said why a read-only database gets no table
        createTables(db, {KORISNICICREATE, KORISNICIINDEX});
    }
    const outcome::Result<ui::TextTable> users = read(db, KORISNICIALL);
    showFailure(users.failure());
    state->heldUsers = !users.ok() || !users.value().empty();
    defineWindow(state);
    ui::Win(WINDOW).center().activate();
}

}  // namespace shell
