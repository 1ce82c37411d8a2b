// The semantics every window relies on, checked on real controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "support/fixed_today.h"
#include "platform/ui/registry.h"
#include <QWidget>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "support/recording_interaction.h"

namespace {

class Controls : public ::testing::Test {
protected:
    void SetUp() override { ui::defineWindow({.name = "frmTest", .kind = ui::WindowKind::Child, .title = "Test"}); }
    void TearDown() override {
        if (ui::windowExists("frmTest")) ui::Win("frmTest").release();
    }
    testing_support::RecordingInteraction seam;
    int changes = 0;
    ui::Action count() {
        return [this] { ++changes; };
    }
};

TEST_F(Controls, ProgramSetFiresChangeLikeTheUser) {
    auto text = ui::addTextBox("frmTest", "txtA").onChange(count());
    text.text("abc");
    EXPECT_EQ(text.text(), "abc");
    auto check = ui::addCheckBox("frmTest", "chkA").onChange(count());
    check.value(1);
    EXPECT_EQ(check.value(), 1);
    auto combo = ui::addComboBox("frmTest", "cbA").onChange(count());
    combo.items({"01-Плата", "02-Хонорар"}, 2);  // filling with a preselected item fires none
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo.value(), 2);
    EXPECT_EQ(combo.item(1), "01-Плата");
    combo.value(1);
    EXPECT_EQ(changes, 3);
}

TEST_F(Controls, TextBoxesDropNulCharacters) {
    const std::string pasted("a\0b\0", 4);
    for (const ui::Ctl& box : {ui::addTextBox("frmTest", "txtNul"), ui::addEditBox("frmTest", "edtNul")}) {
        ui::detail::control("frmTest", box.name()).userSet(pasted);
        EXPECT_EQ(box.text(), "ab");
        box.text(pasted);
        EXPECT_EQ(box.text(), "ab");
    }
}

// A long name put in a narrow box, as the order forms show the payer's,
// reads from its start, enabled or not.
TEST_F(Controls, TextPutInABoxShowsItsStart) {
    const std::string name = "Јавна општинска установа за деца Детска градинка Распеано детство Скопје";
    for (const bool enabled : {true, false}) {
        const auto box = ui::addTextBox("frmTest", enabled ? "txtOn" : "txtOff").at(10, 10, 80, 20).enabled(enabled);
        box.text(name);
        EXPECT_EQ(static_cast<QLineEdit*>(ui::detail::control("frmTest", box.name()).widget())->cursorPosition(), 0);
    }
}

TEST_F(Controls, MaskedAndNumberBoxes) {
    // A box nobody typed into holds the empty text; once typed into, its positions.
    auto masked = ui::addMaskedBox("frmTest", "txtM", "999999999999999");
    EXPECT_EQ(masked.text(), "");
    masked.text("");
    EXPECT_EQ(masked.text(), "");
    masked.text("123");
    EXPECT_EQ(masked.text(), "123            ");
    masked.text("               ");
    EXPECT_EQ(masked.text(), std::string(15, ' '));
    auto number = ui::addNumberBox("frmTest", "txtN", "999");
    number.number(5);
    EXPECT_EQ(number.text(), "  5");
    EXPECT_EQ(number.number(), 5);
    number.number(1000);
    EXPECT_EQ(number.number(), 0);  // too wide for its mask
}

TEST_F(Controls, GridValueIsTheSelectedLinesAscending) {
    auto grid = ui::addGrid("frmTest", "grdA").headers({"ID", "Име"}).widths({0, 100}).multiSelect(true).onChange(count());
    ui::TextTable rows(2);
    for (const char* id : {"1", "2", "3", "4"}) rows.appendRow({id, "x"});
    grid.rows(std::move(rows));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(grid.itemCount(), 4);
    grid.selection({3, 1});
    EXPECT_EQ(grid.selection(), (std::vector<int>{1, 3}));
    EXPECT_EQ(changes, 1);
    grid.selection({2});  // replaces the selection
    EXPECT_EQ(grid.selection(), (std::vector<int>{2}));
    // Runs of lines, lines in any order, lines that are not there.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}}, {{4, 3, 2}, {2, 3, 4}}, {{0, 2, 3, 7}, {2, 3}}, {{3, 4, 5, 6}, {3, 4}}, {{}, {}},
    };
    for (const auto& [set, selected] : cases) {
        grid.selection(set);
        EXPECT_EQ(grid.selection(), selected);
    }
    // What the user does to a selection: a line taken out of it, lines selected twice over.
    grid.selection({1, 2, 3, 4});
    auto* view = qobject_cast<QAbstractItemView*>(ui::detail::control("frmTest", "grdA").widget());
    ASSERT_TRUE(view);
    QItemSelectionModel* user = view->selectionModel();
    user->select(view->model()->index(1, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    EXPECT_EQ(grid.selection(), (std::vector<int>{1, 3, 4}));
    user->select(QItemSelection(view->model()->index(0, 0), view->model()->index(2, 1)), QItemSelectionModel::Select);
    EXPECT_EQ(grid.selection(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(grid.cell(4, 1), "4");
    grid.cell(4, 2, "y");
    EXPECT_EQ(grid.cell(4, 2), "y");
    grid.header(2, "Име ^");
    EXPECT_EQ(grid.header(2), "Име ^");
}

// A whole column is as wide as its widest cell needs where its width is
// less: after a load, an added line and an edited cell; it goes back to its
// width when the wide cells are gone, and a hidden one stays hidden.
TEST_F(Controls, GridWholeColumnsWidenToTheirWidestCell) {
    auto grid = ui::addGrid("frmTest", "grdWhole").headers({"ID", "Прог.", "Износ", "Цел"}).widths({0, 20, 80, 40});
    grid.wholeColumns({1, 2, 3});
    const auto* view = static_cast<QTableView*>(ui::detail::control("frmTest", "grdWhole").widget());
    const QFontMetrics metrics(view->font());
    const auto holds = [&](int column, const char* text) {
        return view->columnWidth(column - 1) > metrics.horizontalAdvance(QString::fromUtf8(text));
    };
    ui::TextTable rows(4);
    rows.appendRow({"1", "67", "       1500.50", "Долга цел на дознака"});
    rows.appendRow({"2", "33", "1234567890123.45", "x"});
    grid.rows(std::move(rows));
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_TRUE(holds(2, "67"));
    EXPECT_TRUE(holds(3, "1234567890123.45"));
    EXPECT_EQ(view->columnWidth(3), 40);  // not a whole column: cut as before
    grid.addRow({"3", "1", "99999999999999999.99", ""});
    EXPECT_TRUE(holds(3, "99999999999999999.99"));
    grid.cell(1, 3, "8888888888888888888888.88");
    EXPECT_TRUE(holds(3, "8888888888888888888888.88"));
    ui::TextTable narrow(4);
    narrow.appendRow({"1", "", "1.00", ""});
    grid.rows(std::move(narrow));
    EXPECT_EQ(view->columnWidth(1), 20);
    EXPECT_EQ(view->columnWidth(2), 80);
}

// A caption wider than its column takes a smaller font; one too wide even so
// reads from its start and is cut at its end, never cut at both ends.
TEST_F(Controls, GridCaptionsTooWideAreCutAtTheirEnd) {
    const struct {
        const char* caption;
        int width;
        bool smaller, fromStart;
    } cases[] = {
        {"ID", 80, false, false},
        {"Конто задолжување", 200, false, false},
        {"Конто задолжување", 95, true, false},
        {"Конто задолжување", 40, true, true},
        {"Програма", 30, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "grdCaption" + std::to_string(++n);
        ui::addGrid("frmTest", name).headers({c.caption}).widths({c.width});
        const auto* view = static_cast<QAbstractItemView*>(ui::detail::control("frmTest", name).widget());
        const QAbstractItemModel* model = view->model();
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::FontRole).isValid(), c.smaller) << c.caption << " " << c.width;
        const QVariant align = model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole);
        EXPECT_EQ(align.isValid() && (align.value<Qt::Alignment>() & Qt::AlignLeft), c.fromStart)
            << c.caption << " " << c.width;
    }
}

TEST_F(Controls, DatePickerHoldsStoredDates) {
    const testing_support::FixedToday today("20240229");
    auto date = ui::addDatePicker("frmTest", "txtD").allowEmptyDate(true);
    EXPECT_EQ(date.date(), "20240229");  // a new picker starts on the program's today
    date.date("20261210");
    EXPECT_EQ(date.date(), "20261210");
    EXPECT_EQ(date.text(), "10.12.2026");
    date.date("");
    EXPECT_EQ(date.date(), "");
}

// What a window shows, as a confirm compares it with the opening: the focus
// passing through every control (a box left shows its number through the
// mask) leaves it alike, and so does the same number typed otherwise ("1500"
// for 1500.00) once its box is left; another number does not.
TEST_F(Controls, TheFocusPassingThroughLeavesWhatAWindowShowsAlike) {
    const testing_support::FixedToday today("20261213");
    auto& window = ui::detail::window("frmTest");
    ui::addTextBox("frmTest", "txtS").text("Прв");
    ui::addNumberBox("frmTest", "txtN", "999999.99").number(1500);
    ui::addComboBox("frmTest", "cbS").items({"1-Ана", "2-Бојан"}, 1);
    ui::addDatePicker("frmTest", "txtDate").date("20261201");
    const std::vector<std::string> opened = ui::Win("frmTest").shown();
    const auto walk = [&window] {
        for (auto& control : window.controls) ui::detail::focusByKey(window, control.get());
    };
    walk();
    EXPECT_EQ(ui::Win("frmTest").shown(), opened);
    ui::detail::control("frmTest", "txtN").userSet("1500");
    walk();
    EXPECT_EQ(ui::Win("frmTest").shown(), opened);
    ui::detail::control("frmTest", "txtN").userSet("1500.01");
    walk();
    EXPECT_NE(ui::Win("frmTest").shown(), opened);
}

TEST(WindowSize, IsTheOuterSizeAndTheClientAreaIsThatLessTheFrame) {
    testing_support::RecordingInteraction seam;
    for (const bool sizable : {true, false}) {
        ui::defineWindow({.name = "frmSize", .kind = ui::WindowKind::Modal, .width = 500, .height = 200, .sizable = sizable});
        const ui::Win w("frmSize");
        EXPECT_EQ(w.width(), 500);
        EXPECT_EQ(w.height(), 200);
        // A bottom row placed from the outer height, as the layouts do, stands near the client's bottom edge.
        auto button = ui::addButton("frmSize", "btnOK").at(200, w.height() - 95, 100, 25);
        w.activate();
        const QWidget* client = button.exists() ? ui::detail::window("frmSize").client : nullptr;
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->width(), 500 - 8);
        EXPECT_EQ(client->height(), 200 - 34);
        EXPECT_LE(client->height() - (button.row() + button.height()), 40);
        w.release();
    }
}

TEST(ProgramFault, UndefinedControlIsLoggedShownAndEndsTheProgram) {
    const auto folder = std::filesystem::temp_directory_path() / "kasavel-fault-test";
    std::filesystem::create_directories(folder);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::filesystem::remove("ErrorLog.Htm");
    testing_support::RecordingInteraction seam;
    ui::defineWindow({.name = "frmFault"});
    int code = -1;
    // A handler that asks for it: the fault unwinds to the handler's dispatch, which ends the program.
    const auto missing = [] { static_cast<void>(ui::Ctl("frmFault", "txtMissing").text()); };
    try {
        ui::detail::guarded(missing);
    } catch (const testing_support::ProgramEnded& e) {
        code = e.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(ui::windowExists("frmFault"));
    ASSERT_EQ(seam.shown.size(), 1u);
    EXPECT_TRUE(seam.shown[0].starts_with("stop|Program Error|Program fault at platform/ui/registry.cpp:")) << seam.shown[0];
    EXPECT_TRUE(seam.shown[0].ends_with(": Control txtMissing of window frmFault is not defined")) << seam.shown[0];
    std::ifstream log("ErrorLog.Htm");
    std::string content((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(content.find("Control txtMissing of window frmFault is not defined"), std::string::npos);

    // A link planted in the log's place is not followed: the program still ends, what it leads to stays.
    std::filesystem::remove("ErrorLog.Htm");
    std::ofstream("elsewhere.txt") << "kept";
    std::filesystem::create_symlink(folder / "elsewhere.txt", "ErrorLog.Htm");
    ui::defineWindow({.name = "frmFault"});
    EXPECT_THROW(ui::detail::guarded(missing), testing_support::ProgramEnded);
    std::ifstream elsewhere("elsewhere.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(elsewhere), {}), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink("ErrorLog.Htm"));
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST(ComboLists, TheOpenListMayBeWiderThanTheBox) {
    testing_support::RecordingInteraction seam;
    ui::defineWindow({.name = "frmTest", .kind = ui::WindowKind::Child, .title = "Test"});
    ui::addComboBox("frmTest", "cbA").at(10, 10, 300, 20).items({"01-Плата"}, 1).listWidth(650);
    const auto* combo = static_cast<QComboBox*>(ui::detail::control("frmTest", "cbA").widget());
    EXPECT_EQ(combo->view()->minimumWidth(), 650);
    EXPECT_EQ(combo->width(), 300);
    ui::Win("frmTest").release();
}

}  // namespace
