// The toolkit on a real list window: toolbar, search strip, sorting through
// the grid, the exports and the delete protocol.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>


#include <filesystem>
#include <fstream>

#include "listkit/edit_checks.h"
#include "listkit/export.h"
#include "listkit/search_strip.h"
#include "listkit/sort.h"
#include "listkit/toolbar.h"
#include "platform/ui/registry.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"
#include "support/unprivileged_user.h"
#include "support/write_only_folder.h"

namespace {

using listkit::ListState;

// Fixture for every list-window test. It defines a 1000 by 600 window, builds the grid, toolbar
// and search strip through `open`, and fills four rows with IDs in the order 1, 2, 10, 9, so no
// column starts out sorted.
class ListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is defined before `open` because the toolbar and search strip are placed from
        // its width. The Pdf slot at 869 is 1000 - 131, as the record-list test shows with 800 -
        // 131.
        ui::defineWindow({.name = "frmLista", .title = "Листа", .width = 1000, .height = 600});
        state = open("frmLista", "grdLista");
        listkit::fill(*state, rows({{"1", "Петров"}, {"2", "Спектар"}, {"10", "ана"}, {"9", "Бојан"}}));
        // The process ID keeps this export folder apart from that of any other test process
        // running at the same time.
        folder = std::filesystem::temp_directory_path() / ("listkit-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Kept so TearDown can go back to it after a save dialog or the report has moved the
        // working folder.
        start = std::filesystem::current_path();
    }
    void TearDown() override {
        // Releasing every window lets the next test define the same window names afresh.
        ui::releaseAllWindows();
        std::filesystem::current_path(start);  // the save dialog moves it to the folder saved into
        std::filesystem::remove_all(folder);
    }

    // A list window's grid with its toolbar and search strip, as a window's entry builds them.
    std::shared_ptr<ListState> open(const std::string& window, const std::string& grid) {
        // The state holds the captions, and the grid's headers are read back from it; sorting
        // later appends a mark such as " ^" to them.
        auto s = listkit::newListState(window, grid, {"ID", "Име"});
        // Width 0 keeps the ID column out of sight, yet it is still exported. Multi-select lets a
        // selection hold several lines, which the sort and navigation tests rely on.
        ui::addGrid(window, grid)
            .headers(s->AHEADERS)
            .widths({0, 200})
            .multiSelect(true)
            .onHeadClick(listkit::CREATECHEADCLICK(s));
        // Toolbar and search strip get the same state as the header click, so all three act on one
        // list.
        listkit::_ADDGRIDTOOLBAR(s);
        // The two counters stand in for the window's insert and delete actions. The search strip
        // gets them so it can take their keys away while its box has the focus.
        listkit::_ADDSEARCH(
            s, [this] { ++inserts; }, [this] { ++deletes; });
        return s;
    }
    // Each row given must have exactly the two cells the table is made with: ID, then name.
    static ui::TextTable rows(std::initializer_list<std::vector<std::string>> list) {
        ui::TextTable t(2);
        for (const auto& r : list) t.appendRow(r);
        return t;
    }
    // Read through the state each time, so a test always sees the grid the state points at.
    ui::Ctl grid() const { return state->gridCtl(); }
    // Grid lines are numbered from 1, and only column 2, the name, is collected.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int line = 1; line <= grid().itemCount(); ++line) out.push_back(grid().cell(line, 2));
        return out;
    }
    std::string read(const std::filesystem::path& p) const { return testing_support::fileBytes(p); }
    // The user's own folder in the folder for temporary files, where spreadsheets go.
    const std::string ownFolder = "kasavel-" + std::to_string(::getuid());
    // True when the window has a handler for the key at this moment; this is how the tests see the
    // search strip take keys away and give them back.
    bool hasKey(ui::Key key) const {
        const auto& keys = ui::detail::window("frmLista").keys;
        return keys.find(key) != keys.end();
    }

    // Records each dialog, message, question and opened file as a text whose parts are joined by
    // "|". `paths` answers save dialogs in turn, with nullopt as a cancel; `answers` answers
    // questions; `opens` says whether a program takes the spreadsheet.
    testing_support::RecordingInteraction seam;
    std::shared_ptr<ListState> state;
    std::filesystem::path folder, start;
    // Raised only by the actions handed to the search strip or set on the window's keys.
    int inserts = 0, deletes = 0;
};

// The four toolbar slots sit 29 pixels apart, each 24 wide on row 505, starting at 869 in this
// 1000-pixel window.
TEST_F(ListWindow, ToolbarSlotsUnderTheGridPdfHidden) {
    struct Button {
        const char* name;
        int col;
        bool shown;
    } buttons[] = {{"Pdf", 869, false}, {"Csv", 898, true}, {"Excel", 927, true}, {"Print", 956, true}};
    for (const Button& b : buttons) {
        const ui::Ctl c("frmLista", b.name);
        EXPECT_EQ(c.col(), b.col) << b.name;
        EXPECT_EQ(c.row(), 505) << b.name;
        EXPECT_EQ(c.width(), 24) << b.name;
        EXPECT_EQ(c.visible(), b.shown) << b.name;
    }
    // The hidden Pdf button asks for the report's file; Print reaches the grid report.
    ui::detail::invoke(ui::detail::control("frmLista", "Pdf").on.click);
    EXPECT_EQ(seam.shown, std::vector<std::string>{"dialog|Export to PDF file"});
    seam.shown.clear();
    std::filesystem::current_path(folder);  // where the report keeps its settings
    ui::detail::invoke(ui::detail::control("frmLista", "Print").on.click);
    // The report writes its settings file into the working folder, so finding that file shows
    // Print reached the report.
    EXPECT_TRUE(std::filesystem::exists(folder / "reports.cfg"));
    EXPECT_EQ(seam.shown, std::vector<std::string>{"preview|1"});
}

TEST_F(ListWindow, SearchStripAboveTheGrid) {
    struct Place {
        const char* name;
        int col, row, width;
    } places[] = {{"Next", 748, 12, 16}, {"Previous", 769, 12, 16},  {"First", 790, 12, 16},
                  {"Last", 811, 12, 16}, {"tbSearch", 847, 10, 100}, {"View", 952, 12, 16}};
    for (const Place& p : places) {
        const ui::Ctl c("frmLista", p.name);
        EXPECT_EQ(c.col(), p.col) << p.name;
        EXPECT_EQ(c.row(), p.row) << p.name;
        EXPECT_EQ(c.width(), p.width) << p.name;
    }
    // Index 4 is the search box. In a 600-pixel window it stands at 447, exactly 400 less than the
    // 847 it has at 1000, so the strip hangs from the right edge.
    EXPECT_EQ(listkit::searchStripPlaces(600)[4].col, 447);
}

TEST_F(ListWindow, HeaderClicksSortTheGridAndKeepTheCurrentRow) {
    grid().selection({2, 4});  // Спектар first
    // The first click goes through the grid's header handler and the next two go straight to
    // MA_SortColumn, so both paths step through the same three-step cycle.
    ui::detail::control("frmLista", "grdLista").on.headClick(2);
    // Letters compare without regard to case, so the name written in small letters comes first.
    EXPECT_EQ(names(), (std::vector<std::string>{"ана", "Бојан", "Петров", "Спектар"}));
    EXPECT_EQ(grid().header(2), "Име ^");
    EXPECT_EQ(grid().selection(), (std::vector<int>{4}));
    listkit::MA_SortColumn(*state, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Спектар", "Петров", "Бојан", "ана"}));
    EXPECT_EQ(grid().header(2), "Име v");
    EXPECT_EQ(grid().selection(), (std::vector<int>{1}));
    // The third click drops the header mark and leaves the rows in the text order of their IDs,
    // not the 1, 2, 10, 9 order they were filled in.
    listkit::MA_SortColumn(*state, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Петров", "ана", "Спектар", "Бојан"}));  // IDs 1, 10, 2, 9
    EXPECT_EQ(grid().header(2), "Име");
}

// A descending click right after an ascending one reverses the runs of equal
// keys, each as it stands; after a cell changed, or an ascending click on
// another column, it sorts the rows as they are.
TEST_F(ListWindow, ADescendingClickFollowsTheRowsAsTheyAreNow) {
    // Each case names what happens between the ascending and the descending click, and the order
    // the descending click must give.
    struct Case {
        const char* what;
        std::function<void()> between;
        std::vector<std::string> descending;
    };
    // In every case the two names that differ only in case keep the order the ascending sort gave
    // them: ID 1 before ID 3. In the second case the changed first line sorts in by its new text.
    const Case cases[] = {
        {"nothing", [] {}, {"Спектар", "Петров", "ПЕТРОВ", "Бојан", "ана"}},
        {"a cell changed", [this] { grid().cell(1, 2, "Шарко"); }, {"Шарко", "Спектар", "Петров", "ПЕТРОВ", "Бојан"}},
        {"the other column ascending", [this] { listkit::MA_SortColumn(*state, 1); }, {"Спектар", "Петров", "ПЕТРОВ", "Бојан", "ана"}},
    };
    for (const Case& c : cases) {
        // Refilled for each case, because the case before left its rows sorted and possibly
        // changed.
        listkit::fill(*state, rows({{"1", "Петров"}, {"2", "Спектар"}, {"10", "ана"}, {"9", "Бојан"}, {"3", "ПЕТРОВ"}}));
        listkit::MA_SortColumn(*state, 2);
        EXPECT_EQ(names(), (std::vector<std::string>{"ана", "Бојан", "Петров", "ПЕТРОВ", "Спектар"})) << c.what;
        c.between();
        listkit::MA_SortColumn(*state, 2);
        EXPECT_EQ(names(), c.descending) << c.what;
    }
}

TEST_F(ListWindow, AReloadStartsEveryColumnAfreshAndKeepsTheSearchColumn) {
    // Two clicks leave column 2 descending.
    listkit::MA_SortColumn(*state, 2);
    listkit::MA_SortColumn(*state, 2);
    listkit::fill(*state, rows({{"1", "Петров"}, {"2", "Спектар"}, {"3", "Перо"}}));
    EXPECT_EQ(grid().header(2), "Име v");  // until the next click
    // The fill resets every column's step in the cycle to 0.
    EXPECT_EQ(state->ACOLORDER[2], 0);
    // The search column stays 2, so searching works again without a click.
    EXPECT_EQ(state->NSORTCOL, 2);
    ui::Ctl("frmLista", "tbSearch").text("пер");
    EXPECT_EQ(grid().selection(), (std::vector<int>{3}));
    // Because the step was reset, this click sorts ascending instead of taking the third step that
    // drops the sort.
    listkit::MA_SortColumn(*state, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Перо", "Петров", "Спектар"}));
}

TEST_F(ListWindow, SearchOnlyInASortedColumn) {
    grid().selection({1});
    ui::Ctl("frmLista", "tbSearch").text("спе");
    EXPECT_EQ(grid().selection(), (std::vector<int>{1}));  // no column sorted yet
    listkit::MA_SortColumn(*state, 2);
    ui::Ctl("frmLista", "tbSearch").text("пе");
    EXPECT_EQ(grid().selection(), (std::vector<int>{3}));  // Петров, not Спектар
    ui::Ctl("frmLista", "tbSearch").text("ект");
    EXPECT_EQ(grid().selection(), (std::vector<int>{4}));
    ui::Ctl("frmLista", "tbSearch").text("жж");
    // Text found on no line leaves the selection where it was.
    EXPECT_EQ(grid().selection(), (std::vector<int>{4}));
}

// The search takes the rows as they stand now: after a descending click, after
// a cell changed since the click, and where rows of one key meet a text apart.
TEST_F(ListWindow, SearchFollowsTheRowsAsTheyAreNow) {
    listkit::fill(*state, rows({{"1", "Петров"}, {"2", "Спектар"}, {"10", "ана"}, {"9", "Бојан"}, {"3", "ПЕТРОВ"},
                                {"4", "петровска"}}));
    // Clearing the selection first makes each result depend on the typed text alone.
    const auto search = [&](const char* text) {
        grid().selection({});
        ui::Ctl("frmLista", "tbSearch").text(text);
        return grid().selection();
    };
    listkit::MA_SortColumn(*state, 2);
    EXPECT_EQ(search("петров"), (std::vector<int>{3}));  // Петров, ПЕТРОВ, петровска
    EXPECT_EQ(search("ска"), (std::vector<int>{5}));
    listkit::MA_SortColumn(*state, 2);
    // The descending click keeps the two names that differ only in case in their ascending order,
    // ID 1 before ID 3, while the longer name moves ahead of them.
    EXPECT_EQ(names(), (std::vector<std::string>{"Спектар", "петровска", "Петров", "ПЕТРОВ", "Бојан", "ана"}));
    EXPECT_EQ(search("ПЕТРОВ"), (std::vector<int>{2}));
    EXPECT_EQ(search("бо"), (std::vector<int>{5}));
    grid().cell(4, 2, "Петар");  // the second row of its run
    // The changed line is found where it stands now, even though its new text would sort before
    // its neighbour.
    EXPECT_EQ(search("пета"), (std::vector<int>{4}));
    // A row whose bytes upper-case to a letter they do not hold.
    listkit::fill(*state, rows({{"1", "\xD0p"}, {"2", "А"}}));
    listkit::MA_SortColumn(*state, 2);
    // The expected line is 2: the row of odd bytes must not count as holding the searched letter.
    EXPECT_EQ(search("а"), (std::vector<int>{2}));
}

TEST_F(ListWindow, MovingTheSelection) {
    grid().selection({2, 3});
    ui::detail::invoke(ui::detail::control("frmLista", "Next").on.click);
    // With two lines selected, Next leaves the selection as it is.
    EXPECT_EQ(grid().selection(), (std::vector<int>{2, 3}));
    ui::detail::invoke(ui::detail::control("frmLista", "Last").on.click);
    // Last, Previous and First each reduce the selection to a single line.
    EXPECT_EQ(grid().selection(), (std::vector<int>{4}));
    ui::detail::invoke(ui::detail::control("frmLista", "Previous").on.click);
    EXPECT_EQ(grid().selection(), (std::vector<int>{3}));
    ui::detail::invoke(ui::detail::control("frmLista", "First").on.click);
    EXPECT_EQ(grid().selection(), (std::vector<int>{1}));
    listkit::fill(*state, ui::TextTable(2));
    // On an empty grid every navigation button does nothing and no line becomes selected.
    for (const char* b : {"First", "Previous", "Next", "Last"})
        ui::detail::invoke(ui::detail::control("frmLista", b).on.click);
    EXPECT_TRUE(grid().selection().empty());
}

TEST_F(ListWindow, InsertAndDeleteAreReleasedWhileTheSearchBoxHasTheFocus) {
    // Both keys get window handlers before the focus moves.
    ui::Win("frmLista").onKey(ui::Key::Insert, [this] { ++inserts; }).onKey(ui::Key::Delete, [this] { ++deletes; });
    // While the search box has the focus, both keys are taken off the window.
    ui::Ctl("frmLista", "tbSearch").focus();
    EXPECT_FALSE(hasKey(ui::Key::Insert));
    EXPECT_FALSE(hasKey(ui::Key::Delete));
    // Moving the focus back to the grid brings a Delete handler back.
    grid().focus();
    ASSERT_TRUE(hasKey(ui::Key::Delete));
    // Whichever handler came back, the delete counter rises by exactly one.
    ui::detail::invoke(ui::detail::window("frmLista").keys.at(ui::Key::Delete));
    EXPECT_EQ(deletes, 1);
}

TEST_F(ListWindow, AWindowWithoutActionsHasNoKeysAfterTheSearch) {
    ui::defineWindow({.name = "frmPregled", .title = "Преглед"});
    auto s = listkit::newListState("frmPregled", "grdPregled", {"ID", "Име"});
    ui::addGrid("frmPregled", "grdPregled").headers(s->AHEADERS);
    // Empty functions stand for a window with no insert or delete action.
    listkit::_ADDSEARCH(s, {}, {});
    ui::Ctl("frmPregled", "tbSearch").focus();
    ui::Ctl("frmPregled", "grdPregled").focus();
    // After the focus has gone into the box and back, such a window has no key handlers at all.
    EXPECT_TRUE(ui::detail::window("frmPregled").keys.empty());
}

TEST_F(ListWindow, SeveralListsKeepTheirOwnState) {
    ui::defineWindow({.name = "frmDruga", .title = "Друга", .width = 1000, .height = 600});
    auto other = open("frmDruga", "grdDruga");
    listkit::fill(*other, rows({{"1", "б"}, {"2", "а"}}));
    // A header click on the second window sorts only that window's list.
    ui::detail::control("frmDruga", "grdDruga").on.headClick(2);
    EXPECT_EQ(other->NSORTCOL, 2);
    // The first list still has no sort column, and its rows stay in fill order.
    EXPECT_EQ(state->NSORTCOL, 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Петров", "Спектар", "ана", "Бојан"}));
    EXPECT_EQ(ui::Ctl("frmDruga", "grdDruga").cell(1, 2), "а");
}

TEST_F(ListWindow, CsvExportAsShownWithTheSuffixAdded) {
    listkit::MA_SortColumn(*state, 2);
    // The chosen path has no suffix, so the export adds ".csv".
    seam.paths = {(folder / "izvoz").string()};
    listkit::_GRID2CSV(*state);
    // Every field is quoted and each record ends with a bare carriage return. The hidden ID column
    // is included and the header carries the sort mark, so the file shows the grid as displayed.
    EXPECT_EQ(read(folder / "izvoz.csv"),
              "\"ID\",\"Име ^\"\r\"10\",\"ана\"\r\"9\",\"Бојан\"\r\"1\",\"Петров\"\r\"2\",\"Спектар\"\r");
    EXPECT_EQ(seam.shown,
              (std::vector<std::string>{"dialog|" + vocab::CTOOLTIPEXPORTTOCSV, "info||Exported Successfully!"}));
}

TEST_F(ListWindow, CsvOverwriteOnlyWhenTheUserAgrees) {
    // An upper-case suffix counts as ".csv" already present, so the chosen file itself is asked
    // about.
    const auto file = folder / "a.CSV";
    for (bool yes : {false, true}) {
        // The old content is written again on each pass, so the second pass's check does not rest
        // on the first.
        std::ofstream(file) << "old";
        seam.shown.clear();
        seam.paths = {file.string()};
        seam.answers = {yes};
        listkit::_GRID2CSV(*state);
        // The second thing shown is the question whether to overwrite.
        EXPECT_EQ(seam.shown[1], "question|" + vocab::CTOOLTIPEXPORTTOCSV + "|" + vocab::CPORDALIPREKUSTARA);
        // A no keeps the old bytes; a yes replaces them.
        EXPECT_EQ(read(file) == "old", !yes);
        // Only a yes goes on to a third message.
        EXPECT_EQ(seam.shown.size(), yes ? 3u : 2u);
    }
}

TEST_F(ListWindow, CsvCancelledEmptyOrUnwritable) {
    // nullopt stands for a cancelled save dialog: only the dialog is shown and nothing follows.
    seam.paths = {std::nullopt};
    listkit::_GRID2CSV(*state);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"dialog|" + vocab::CTOOLTIPEXPORTTOCSV}));

    // A file that cannot be made is named with the system's reason; one that
    // cannot even be looked for, as the look says it.
    std::ofstream(folder / "datoteka") << "x";
    // The first path's folder is missing. The second passes through a plain file, which the system
    // reports with the path in front of the reason.
    const struct {
        std::string path, reason;
    } unmade[] = {{(folder / "nema" / "a.csv").string(), "No such file or directory"},
                  {(folder / "datoteka" / "a.csv").string(), (folder / "datoteka" / "a.csv").string() + ": Not a directory"}};
    for (const auto& [path, reason] : unmade) {
        seam.shown.clear();
        seam.paths = {path};
        listkit::_GRID2CSV(*state);
        EXPECT_EQ(seam.shown.back(), "stop||The file " + path + " can't be created!\r\n" + reason);
    }

    // With no rows, the export says there is nothing to export.
    listkit::fill(*state, ui::TextTable(2));
    seam.shown.clear();
    seam.paths = {(folder / "prazno.csv").string()};
    listkit::_GRID2CSV(*state);
    EXPECT_EQ(seam.shown.back(), "info||" + vocab::CPORNEMAPODATOCIZAEKSPORT);
    EXPECT_EQ(read(folder / "prazno.csv"), "");
}

TEST_F(ListWindow, CsvWriteThatFailsIsNoSuccessAndSaysWhichFileAndWhy) {
    seam.paths = {(folder / "a.csv").string()};
    {
        // A disk that fills up: no file may grow beyond one byte while the list is written.
        testing_support::FileSizeLimit full(1);
        // The limit holds only inside this block, so the checks below run without it.
        listkit::_GRID2CSV(*state);
    }
    // The failure names the file and the system's reason after the general error text.
    EXPECT_EQ(seam.shown.back(), "stop||Error in saving!\r\n" + (folder / "a.csv").string() + ": File too large");
    // A failed write leaves no partial file behind in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A folder the user may write into but not read: the file goes in place, but
// the folder cannot be opened to sync its names. The export says the file is
// there and its name not confirmed, not that nothing was saved.
TEST_F(ListWindow, CsvInPlaceWhoseFolderCannotBeSyncedIsSaidToBeThere) {
    namespace fs = std::filesystem;
    const fs::path into = folder / "izvoz";
    testing_support::makeWriteOnlyFolder(into, folder);
    const std::string file = (into / "a.csv").string();
    seam.paths = {file};
    // Runs without privileges, since privileges would let the folder be opened despite its
    // permissions.
    testing_support::asUnprivilegedUser([&] {
        listkit::_GRID2CSV(*state);
        // complain returns the check's result with the actual message as its explanation, so a
        // failure shows what was said.
        return testing_support::complain(
            seam.shown.back() == "stop||The CSV file is in place, but it is not confirmed that the disk keeps its "
                                 "name: " + file + ": Permission denied",
            seam.shown.back().c_str());
    });
    // Full owner rights are given back so the file can be read here and TearDown can remove the
    // folder.
    fs::permissions(into, fs::perms::owner_all);
    // The file holds every row in fill order, with no mark in the header.
    EXPECT_EQ(read(file), "\"ID\",\"Име\"\r\"1\",\"Петров\"\r\"2\",\"Спектар\"\r\"10\",\"ана\"\r\"9\",\"Бојан\"\r");
}

TEST_F(ListWindow, CsvToWhatIsNoFileIsRefusedAndLeftAlone) {
    // A directory, a named pipe and a link to a character device each take a name with the csv
    // suffix.
    const auto dir = folder / "a.csv", pipe = folder / "b.csv", device = folder / "c.csv";
    // The directory holds an entry, so it is not an empty folder that could simply be removed.
    std::filesystem::create_directories(dir / "x");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", device);
    for (const auto& target : {dir, pipe, device}) {
        seam.shown.clear();
        seam.paths = {target.string()};
        // A yes to overwriting is ready, yet none of the three targets is replaced.
        seam.answers = {true};
        listkit::_GRID2CSV(*state);
        EXPECT_EQ(seam.shown.back(), "stop||The file " + target.string() + " can't be created!\r\n" + target.string() +
                                         " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_character_file(device));
    // Exactly the three entries remain, so no temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 3);
}

TEST_F(ListWindow, SpreadsheetErrorNamesAMissingTemporaryFolder) {
    // Kept so TMPDIR can be set back after the export.
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    const std::string missing = (folder / "nema").string();
    ::setenv("TMPDIR", missing.c_str(), 1);
    // The export's own folder under TMPDIR cannot exist while TMPDIR itself is missing.
    listkit::_GRID2XLS(*state);
    ::setenv("TMPDIR", before.c_str(), 1);
    // The message names the own folder's full path and the system's reason.
    EXPECT_EQ(seam.shown, std::vector<std::string>{"stop||" + vocab::CPORNEMOZESOCUVATABELA + missing + "/" +
                                                   ownFolder + ": No such file or directory"});
}

// The user's own folder is the only place the list goes: one of the same
// name that is not a folder of this user's, closed to others, is refused.
TEST_F(ListWindow, SpreadsheetErrorNamesATemporaryFolderNotTheUsersOwn) {
    const std::string mine = (folder / ownFolder).string();
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    std::filesystem::create_directory(folder / "elsewhere");
    // A link named like the own folder, pointing to another folder, is the first thing refused.
    std::filesystem::create_directory_symlink("elsewhere", mine);
    listkit::_GRID2XLS(*state);
    std::filesystem::remove(mine);
    // A plain file with that name is refused in the same way.
    std::ofstream(mine) << "a file";
    listkit::_GRID2XLS(*state);
    ::setenv("TMPDIR", before.c_str(), 1);
    const std::string refused = "stop||" + vocab::CPORNEMOZESOCUVATABELA + mine + ": Not a directory";
    EXPECT_EQ(seam.shown, (std::vector<std::string>{refused, refused}));
    // Nothing was written through the link.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "elsewhere"));
}

TEST_F(ListWindow, SpreadsheetFailureOnAFullDiskNamesTheFileAndTheReason) {
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    {
        // 100 bytes is too small for the spreadsheet, so writing it fails.
        testing_support::FileSizeLimit full(100);
        listkit::_GRID2XLS(*state);
    }
    ::setenv("TMPDIR", before.c_str(), 1);
    ASSERT_EQ(seam.shown.size(), 1u);
    // The file name starts with the window's title and an underscore; only the start and the end
    // of the message are compared.
    const std::string said = "stop||" + vocab::CPORNEMOZESOCUVATABELA + (folder / ownFolder).string() + "/Листа_";
    EXPECT_EQ(seam.shown[0].rfind(said, 0), 0u) << seam.shown[0];
    EXPECT_TRUE(seam.shown[0].ends_with(".xlsx: File too large")) << seam.shown[0];
    // The failed spreadsheet is not left in the own folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder / ownFolder));
}

TEST_F(ListWindow, SpreadsheetErrorNamesATemporaryFolderThatCannotBeLookedInto) {
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    const std::string loop = (folder / "loop").string();
    // A link that points at itself, so no lookup through it can end.
    std::filesystem::create_directory_symlink("loop", loop);
    ::setenv("TMPDIR", loop.c_str(), 1);
    listkit::_GRID2XLS(*state);
    ::setenv("TMPDIR", before.c_str(), 1);
    EXPECT_EQ(seam.shown, std::vector<std::string>{"stop||" + vocab::CPORNEMOZESOCUVATABELA + loop + "/" + ownFolder +
                                                   ": Too many levels of symbolic links"});
}

TEST_F(ListWindow, SpreadsheetOpenedFromTheUsersOwnTemporaryFolderReadableByTheUserOnly) {
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    const mode_t mask = ::umask(0);  // the most a file is given, so that only the export's own limit shows
    listkit::_GRID2XLS(*state);
    // One left open to others by whatever made it is closed again.
    std::filesystem::permissions(folder / ownFolder, std::filesystem::perms::all);
    listkit::_GRID2XLS(*state);
    ::umask(mask);
    ::setenv("TMPDIR", before.c_str(), 1);
    ASSERT_EQ(seam.shown.size(), 2u);
    for (const std::string& shown : seam.shown) {
        EXPECT_EQ(shown.substr(0, 5), "open|");
        const std::filesystem::path file(shown.substr(5));
        // Each file lies in the user's own folder, is named after the window's title and has the
        // xlsx suffix.
        EXPECT_EQ(file.parent_path(), folder / ownFolder);
        EXPECT_EQ(file.filename().string().rfind("Листа_", 0), 0u);
        EXPECT_EQ(file.extension(), ".xlsx");
        // Only the owner may read and write it, although a umask of 0 would allow more.
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // The second export closed the own folder again to owner-only access.
    EXPECT_EQ(std::filesystem::status(folder / ownFolder).permissions(), std::filesystem::perms::owner_all);
    seam.shown.clear();

    // With no rows, the spreadsheet export shows only the nothing-to-export message and opens
    // nothing.
    listkit::fill(*state, ui::TextTable(2));
    seam.shown.clear();
    listkit::_GRID2XLS(*state);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"info||" + vocab::CPORNEMAPODATOCIZAEKSPORT}));
}

TEST_F(ListWindow, SpreadsheetNoProgramOpensSaysWhereItIs) {
    // No program takes the file.
    seam.opens = false;
    listkit::_GRID2XLS(*state);
    ASSERT_EQ(seam.shown.size(), 2u);
    // The first thing shown still carries the file's path after "open|".
    const std::string file = seam.shown[0].substr(std::string("open|").size());
    EXPECT_EQ(seam.shown[1],
              "info||Табелата е зачувана во датотеката " + file + ", но ниту една програма не може да ја отвори.");
    // The file stays in place for the user to find.
    EXPECT_TRUE(std::filesystem::exists(file));
    // TMPDIR is not redirected in this test, so the file is removed here.
    std::filesystem::remove(file);
}

TEST_F(ListWindow, SpreadsheetRefusesATextLongerThanACellNamingItsLineAndColumn) {
    // 32768 characters is one more than the 32767 a cell holds, as the message says.
    listkit::fill(*state, rows({{"1", "Петров"}, {"2", std::string(32768, 'z')}}));
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    listkit::_GRID2XLS(*state);
    ::setenv("TMPDIR", before.c_str(), 1);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"stop||Табелата не е направена: текстот е подолг од 32767 знаци, колку "
                                                    "што собира една ќелија. Извозот во CSV го чува целиот текст. "
                                                    "Ред: 2, колона: 2 (Име)"}));
    // The refusal comes before any file is written.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Deletion fixture: table P holds four records, and Ziro and Nal refer to them through PID.
class ListDelete : public ListWindow {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        ASSERT_TRUE(shell::MISCSQL1(db,
                                    "CREATE TABLE P (ID INTEGER PRIMARY KEY, Ime TEXT);"
                                    "CREATE TABLE Ziro (PID INTEGER); CREATE TABLE Nal (PID INTEGER);"
                                    "INSERT INTO P VALUES (1, 'А'), (2, 'Б'), (3, 'В'), (4, 'Г');"));
        db.makeAppDatabase();
        reload();
    }
    // reload refills the grid from P in ID order; deleteSelected hands it over as the step to run
    // after deleting.
    void reload() { listkit::fill(*state, shell::SQL(db, "SELECT ID, Ime FROM P ORDER BY ID").value()); }
    void deleteSelected() {
        // The checks run in the order given, each with its table, referring column and refusal
        // message.
        listkit::deleteSelectedRows(
            *state, "P",
            {{"Ziro", "PID", vocab::CPORNEBRISEISPLAKJACZIRO}, {"Nal", "PID", vocab::CPORNEBRISEISPLAKJACNALOZI}},
            [this] { reload(); });
    }
    testing_support::MemoryDatabase db;
};

TEST_F(ListDelete, TheFirstCheckThatRefusesStopsEverything) {
    // Record 2 is named in both referring tables.
    ASSERT_TRUE(shell::MISCSQL1(db, "INSERT INTO Ziro VALUES (2); INSERT INTO Nal VALUES (2);"));
    grid().selection({1, 2, 3});
    deleteSelected();
    // Only the first check's message appears; the second check is never reached.
    EXPECT_EQ(seam.shown,
              (std::vector<std::string>{"info|" + vocab::CPORGRESKA + "|" + vocab::CPORNEBRISEISPLAKJACZIRO}));
    EXPECT_EQ(grid().itemCount(), 4);
}

TEST_F(ListDelete, ReloadedAndReselected) {
    grid().selection({2});
    // A yes confirms the delete question.
    seam.answers = {true};
    deleteSelected();
    EXPECT_EQ(names(), (std::vector<std::string>{"А", "В", "Г"}));
    EXPECT_EQ(grid().selection(), (std::vector<int>{2}));
    grid().selection({3});
    seam.answers = {true};
    deleteSelected();
    EXPECT_TRUE(grid().selection().empty());  // the last line is gone: nothing selected
    grid().selection({1, 2});
    seam.answers = {true};
    deleteSelected();
    EXPECT_EQ(grid().itemCount(), 0);
    EXPECT_TRUE(grid().selection().empty());
}

}  // namespace
