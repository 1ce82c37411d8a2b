// The cash order forms take the payment reference (the recipient's EMBG) and
// the identity-card number from the recipient chosen in the order window. A
// recipient whose read fails (refused here, as a lock held at that moment
// would) or that is no longer stored leaves those boxes empty: the previous
// recipient's values never stand beside it, and the save refuses the empty
// reference.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "shell/vocabulary.h"
#include "support/items_fixture.h"
#include "support/read_denied.h"
#include "treasury/nalozi.h"

namespace {

const std::string EDIT = "frmNaloziChange";

class CashOrderRecipient : public testing_support::ItemsDatabase {
protected:
    void SetUp() override {
        ItemsDatabase::SetUp();
        db.makeAppDatabase();
        run("UPDATE Isplakjaci SET VidNaTrezor = 'TRZ', KratenkaInstitucija = 'INS', Programa = '1', "
            "TrezorskaKancelarija = '101';"
            "INSERT INTO Konta VALUES (1, '425990', 'Патни трошоци', 1);"
            "UPDATE Primaci SET MaticenBroj = '12345678' WHERE ID = 1;"
            "INSERT INTO Primaci VALUES (2, 'Бојан', 'Бојаноски', '', '', 'Битола', '87654321', '0202990455002', "
            "'', 1, 0);");
    }
    void TearDown() override {
        sqlite3_set_authorizer(db, nullptr, nullptr);
        ui::releaseAllWindows();
    }

    static std::string box(const char* name) { return ui::Ctl(EDIT, name).text(); }
};

TEST_F(CashOrderRecipient, ARecipientThatCannotBeReadLeavesItsBoxesEmpty) {
    struct Case {
        const char* what;
        const char* table;   // whose read is refused as the recipient is chosen
        const char* column;  // empty: every column
        const char* said;    // the start of the failure shown, nothing when empty
    } cases[] = {
        {"the recipient's own read", "Primaci", "EMBG", "stop||access to Primaci.EMBG is prohibited"},
        {"its accounts, read first", "PrimaciZiroSmetki", "", "stop||access to PrimaciZiroSmetki."},
        {"a recipient deleted meanwhile", nullptr, nullptr, ""},  // last: the recipient is gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ran = false;
        ui.inModal = [&](const std::string& window) {
            if (window != EDIT) return;
            ran = true;
            ui::Ctl(EDIT, "txtNaloziCelNaDoznaka").text("Патни трошоци");
            ui::Ctl(EDIT, "txtNaloziIznos").number(100);
            EXPECT_EQ(box("txtNaloziPovikuvanjeNaBroj"), "0101990455001");
            EXPECT_EQ(box("txtNaloziKontaPrimac"), "123456");
            EXPECT_EQ(box("txtNaloziProgramaPrimac"), "78");
            ui.shown.clear();
            std::optional<testing_support::ReadDenied> denied;
            if (c.table) denied.emplace(db, c.table, c.column);
            else run("DELETE FROM Primaci WHERE ID = 2;");
            ui::Ctl(EDIT, "cbNaloziPrimaci").value(2);
            denied.reset();
            EXPECT_EQ(box("txtNaloziPovikuvanjeNaBroj"), "");
            EXPECT_EQ(box("txtNaloziKontaPrimac"), "");
            EXPECT_EQ(box("txtNaloziProgramaPrimac"), "");
            if (*c.said) {
                ASSERT_EQ(ui.shown.size(), 1u);
                EXPECT_TRUE(ui.shown[0].starts_with(c.said)) << ui.shown[0];
            } else {
                EXPECT_TRUE(ui.shown.empty());
            }
            ui.shown.clear();
            ui::detail::invoke(ui::detail::control(EDIT, "cmdConfirm").on.click);
            EXPECT_TRUE(ui::windowExists(EDIT));
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" + vocab::CPORPRAZENEMBG);
            ui::Win(EDIT).release();
        };
        treasury::NALOZI("80");
        ui::detail::invoke(ui::detail::control("frmNalozi", "btnDodaj").on.click);
        EXPECT_TRUE(ran);
        ui.inModal = nullptr;
        ui::releaseAllWindows();
    }
}

}  // namespace
