// The record-list protocol's hooks: a refusal before the window opens, the
// controls above the grid, and the buttons' pictures and sizes.
#include "listkit/record_list.h"

#include <gtest/gtest.h>

#include "platform/ui/registry.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

// Fixture for record lists: each test gets an app database, and zapisiList gives a list definition
// over table Zapisi.
class RecordList : public ::testing::Test {
protected:
    void SetUp() override { db.makeAppDatabase(); }
    void TearDown() override { ui::releaseAllWindows(); }
    // The query reads `from` at each call, so changing it changes what the next reload shows.
    listkit::RecordListSpec zapisiList() {
        return {.window = "frmZapisi",
                .grid = "grdZapisi",
                .title = "Записи",
                .width = 1330,
                .height = 600,
                .captions = {"ID", "Име"},
                .widths = {0, 200},
                .justify = {0, 0},
                .createStatements = {"CREATE TABLE IF NOT EXISTS Zapisi (ID INTEGER PRIMARY KEY, Ime TEXT);"},
                .change = [](const auto&, bool) {},
                .remove = [](const auto&) {},
                .query = [this] { return "SELECT ID, Ime FROM Zapisi WHERE ID > " + std::to_string(from); }};
    }
    testing_support::RecordingInteraction seam;
    testing_support::MemoryDatabase db;
    int from = 0;
};

TEST_F(RecordList, ARefusalAfterTheTablesOpensNoWindow) {
    auto definition = zapisiList();
    int asked = 0;
    // admit counts its calls and refuses.
    definition.admit = [&] {
        ++asked;
        return false;
    };
    listkit::openRecordList(definition);
    // admit is asked once, after the create statements have run.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(ui::windowExists("frmZapisi"));
    EXPECT_TRUE(shell::MISCSQL1(db, "INSERT INTO Zapisi VALUES (1, 'А');"));  // the table was created
}

TEST_F(RecordList, ControlsAboveTheGridAndLargerButtons) {
    ASSERT_TRUE(shell::MISCSQL1(db, "CREATE TABLE Zapisi (ID INTEGER PRIMARY KEY, Ime TEXT);"
                                    "INSERT INTO Zapisi VALUES (1, 'А'), (2, 'Б'), (3, 'В');"));
    auto definition = zapisiList();
    // The larger button set, whose size is checked below.
    definition.buttons = listkit::BUTTONS24;
    definition.buttonColumns = {30, 180, 780};
    definition.admit = [] { return true; };
    // The combo box added by this hook must come before the grid in the window's controls.
    definition.controls = [this](const std::shared_ptr<listkit::ListState>& list) {
        ui::addComboBox("frmZapisi", "cbZapisiOd").at(110, 10, 300, 20).items({"0", "2"}, 1).onChange([this, list] {
            // Choosing 2 limits the list to records with an ID above 2; any other choice shows all
            // of them.
            from = ui::Ctl("frmZapisi", "cbZapisiOd").value() == 2 ? 2 : 0;
            listkit::reload(list);
        });
    };
    listkit::openRecordList(definition);
    const auto& controls = ui::detail::window("frmZapisi").controls;
    // Gives a control's index in the window's order, or -1 if the window has no such control.
    const auto position = [&](const std::string& name) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i]->name() == name) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(position("cbZapisiOd"), position("grdZapisi"));
    const ui::Ctl add("frmZapisi", "btnDodaj"), remove("frmZapisi", "btnIzbrisi");
    EXPECT_EQ(std::make_pair(add.width(), add.height()), std::make_pair(115, 35));
    // The tests' screen is 800 pixels wide: the 1330-pixel window takes that
    // width, and the delete button (at 780 in a wide window) ends before the toolbar.
    EXPECT_EQ(ui::Win("frmZapisi").width(), 800);
    // 800 - 131 - 5 - 105 is 559, so the 105-wide delete button ends 5 pixels before the toolbar's
    // first slot at 669.
    EXPECT_EQ(std::make_pair(remove.col(), remove.width()), std::make_pair(800 - 131 - 5 - 105, 105));
    EXPECT_EQ(ui::Ctl("frmZapisi", "Pdf").col(), 800 - 131);
    // All three records are shown before the combo changes.
    EXPECT_EQ(ui::Ctl("frmZapisi", "grdZapisi").itemCount(), 3);
    ui::Ctl("frmZapisi", "cbZapisiOd").value(2);  // the combo's handler reloads the list
    // Only the record with ID 3 is above 2.
    EXPECT_EQ(ui::Ctl("frmZapisi", "grdZapisi").itemCount(), 1);
}

}  // namespace
