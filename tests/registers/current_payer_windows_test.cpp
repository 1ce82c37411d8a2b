// The windows whose orders, files and imports carry the current payer's
// fields: a payer whose fields could not be read (a lock held at that moment;
// denied here) is never taken as a blank one. The window does not open, and a
// payer chosen in its combo is not taken: the combo goes back to the payer
// the window holds.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payments/izvestaj.h"
#include "payments/vpregled.h"
#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "support/items_fixture.h"
#include "support/read_denied.h"
#include "treasury/import_plata.h"
#include "treasury/izvestajtrezor.h"
#include "treasury/nalozi.h"
#include "treasury/vpregledtrezor.h"

namespace {

struct PayerWindow {
    const char* window;
    const char* combo;
    std::function<void()> open;
    bool modal = false;
};

const PayerWindow windows[] = {
    {"frmNalozi", "cbNaloziIsplakjaci", [] { treasury::NALOZI("60"); }},
    {"frmVPregledTrezor", "cbVPregledTrezorIsplakjaci", treasury::VPREGLEDTREZOR},
    {"frmIzvestajTrezor", "cbIzvestajTrezorIsplakjaci", treasury::IZVESTAJTREZOR},
    {"frmVPregled", "cbVPregledIsplakjaci", payments::VPREGLED},
    {"frmIzvestaj", "cbIzvestajIsplakjaci", payments::IZVESTAJ},
    {"frmImportPlata", "cbImportPlataIsplakjaci", treasury::IMPORTPLATA, true},
};

class CurrentPayerWindows : public testing_support::ItemsDatabase {
protected:
    void SetUp() override {
        ItemsDatabase::SetUp();
        db.makeAppDatabase();
        run("UPDATE Isplakjaci SET VidNaTrezor = 'TRZ', KratenkaInstitucija = 'INS', Programa = '1';"
            "INSERT INTO Isplakjaci (ID, Naziv, Sediste, MaticenBroj, DanocenBroj, OpstiniID, VidNaTrezor, "
            "KratenkaInstitucija, Programa) VALUES (2, 'Фонд', 'Битола', '7654321', '4030000000002', 1, 'TRZ', "
            "'FON', '2');"
            "INSERT INTO IsplakjaciZiroSmetki VALUES (2, 2, '300000000000002');");
    }
    void TearDown() override {
        sqlite3_set_authorizer(db, nullptr, nullptr);
        ui::releaseAllWindows();
    }

    // The payer's own fields, which only the current payer (and the payers'
    // list) read, are refused until lifted.
    void denyPayerFields() { denied.emplace(db, "Isplakjaci", "KratenkaInstitucija"); }
    void lift() { denied.reset(); }
    std::optional<testing_support::ReadDenied> denied;

    // Opens the window and runs `body` while it is open (inside its loop
    // when it is modal); the window is closed afterwards.
    void whileOpen(const PayerWindow& w, const std::function<void()>& body) {
        bool ran = false;
        const auto run = [&] {
            ran = true;
            body();
            ui::Win(w.window).release();
        };
        ui.inModal = [&](const std::string& window) {
            if (window == w.window) run();
        };
        w.open();
        if (!w.modal && ui::windowExists(w.window)) run();
        ui.inModal = nullptr;
        EXPECT_TRUE(ran);
    }

    // SQLite's message, and nothing after it (the wait window as tables are made aside).
    void expectOneDenial() {
        std::vector<std::string> said;
        for (const std::string& s : ui.shown)
            if (!s.starts_with("wait|")) said.push_back(s);
        ui.shown.clear();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].starts_with("stop||access to Isplakjaci.KratenkaInstitucija is prohibited")) << said[0];
    }
};

TEST_F(CurrentPayerWindows, APayerThatCannotBeReadKeepsTheWindowShut) {
    for (const PayerWindow& w : windows) {
        SCOPED_TRACE(w.window);
        bool opened = false;
        ui.inModal = [&](const std::string&) { opened = true; };
        ui.shown.clear();
        denyPayerFields();
        w.open();
        lift();
        EXPECT_FALSE(opened);
        EXPECT_FALSE(ui::windowExists(w.window));
        expectOneDenial();
        ui.inModal = nullptr;
    }
}

TEST_F(CurrentPayerWindows, APayerChosenThatCannotBeReadIsNotTaken) {
    for (const PayerWindow& w : windows) {
        SCOPED_TRACE(w.window);
        whileOpen(w, [&] {
            const ui::Ctl combo(w.window, w.combo);
            ASSERT_EQ(combo.value(), 1);
            ui.shown.clear();
            denyPayerFields();
            combo.value(2);
            lift();
            EXPECT_EQ(combo.value(), 1);
            expectOneDenial();
            combo.value(2);  // read now: taken
            EXPECT_EQ(combo.value(), 2);
            EXPECT_TRUE(ui.shown.empty());
        });
    }
}

}  // namespace
