// kasavel-orders-bench: the order list of one payer holding 100,000 orders
// (open, sort, search), each figure beside the toolkit's baseline measured in
// the same run.
#include <sqlite3.h>
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/layouts.h"
#include "shell/sql1.h"
#include "support/recording_interaction.h"
#include "treasury/nalozi.h"
#include "treasury/nalozi_table.h"
#include "list_figures.h"
#include "macedonian_people.h"
#include "plain_read.h"
#include "timing.h"
#include "scratch_database.h"
#include "setup_step.h"

namespace {

using bench::best, bench::readPlain, bench::report, bench::runs;

constexpr int orderCount = 100000;
// Column numbers here start at 1: columnTexts takes column 13 as cell index 12. The same column is
// clicked for the sort figures and used for the searches, so the searches run on the list sorted
// ascending by the recipient's name.
constexpr int nameColumn = 13;  // the recipient's name

// One payer, whole as its read asks for it, with its account and account code,
// and its orders of form 60.
void createOrders(sqlite3* db) {
    for (const std::string& statement : registers::payerCreateStatements()) bench::must(shell::MISCSQL1(db, statement));
    bench::must(shell::MISCSQL1(db,
                    "INSERT INTO Opstini (ID, Sifra, Opis, Status) VALUES (1, '017', 'Струга', 1);"
                    "INSERT INTO Isplakjaci VALUES (1, 'ООУ Браќа Миладиновци', '', '', 'Струга', '1234567', "
                    "'4030990123456', '', '101', 0, 1, 'OBM', 'TRZ', '11', '');"
                    "INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, '788014101263814');"
                    "CREATE TABLE Konta (ID INTEGER PRIMARY KEY, Sifra TEXT, Opis TEXT, Status INTEGER);"
                    "INSERT INTO Konta VALUES (1, '424110', 'Патни трошоци', 1);"));
    bench::must(shell::MISCSQL1(db, treasury::naloziCreate()));
    bench::must(shell::MISCSQL1(db, "CREATE TABLE People (ID INTEGER PRIMARY KEY, First TEXT, Surname TEXT, Place TEXT)"));
    // With 5,000 people and the order insert picking person (i * 761) % 5000 + 1, every person is
    // named by exactly 20 of the 100,000 orders, since 761 shares no factor with 5000. For
    // example, i = 1 takes person 762.
    bench::insertPeople(db, "INSERT INTO People VALUES (?1, ?2, ?3, ?4)", 5000);
    // The INSERT names no columns, so its values must follow the declared column order of Nalozi.
    // Every third order (i % 3 = 0) gets the date in its second column, and the others get ''. The
    // amount is printed 19 wide: for i = 1, (7919 % 10000000) / 100.0 is 79.19.
    bench::must(shell::MISCSQL1(
        db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(orderCount) +
                ") INSERT INTO Nalozi SELECT i, CASE i % 3 WHEN 0 THEN '20261201' ELSE '' END, "
                "printf('202612%02d', i % 28 + 1), '100000000063095', '788014101263814', '424110', '11', "
                "'Патни трошоци за месец ' || (i % 12 + 1), '101', printf('%19.2f', (i * 7919 % 10000000) / 100.0), "
                "printf('5000000%08d', i % 997), (SELECT First || ' ' || Surname || ' ' || Place FROM People "
                "WHERE ID = (i * 761) % 5000 + 1), '', '', '', 'ПБ-' || i, '60', '2', '4030990123456', 1, 1, 1, i % 50 + 1, "
                "i % 90 + 1, 0 FROM n;"));
}

}  // namespace

int main(int argc, char** argv) {
    // This must be set before QApplication is built, which is when the platform is chosen. On the
    // offscreen platform, windows are shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing_support::RecordingInteraction silent;
    const bench::ScratchDatabase scratch;
    sqlite3* const db = scratch.db;
    // The shell's state points at the scratch database before the list is opened.
    shell::app().DB = db;
    createOrders(db);

    std::printf("order list of one payer, %d orders of form 60, best of %d runs\n", orderCount, runs);
    // The window is released only if it exists. This lets the same lambda serve as best's second
    // step and as the last step before releaseAllWindows.
    const auto close = [] {
        if (ui::windowExists("frmNalozi")) ui::Win("frmNalozi").release();
    };
    const double open = best([] { treasury::NALOZI("60"); }, close);
    // The same rows the window lists, for form 60 of payer 1, read into plain strings as the
    // baseline.
    const std::string query = layouts::STRNALOZI + " WHERE Obrazec = '60' AND t.IsplakjaciID = 1";
    const double plain = best([&] { readPlain(db, query); });
    report("open: window with its list", open, "sqlite3 into vector<string>", plain);

    // The paint counter installs its filter here, so only paints that come after this line are
    // counted.
    bench::ShownGrid grid(ui::detail::control("frmNalozi", "grdNalozi"));
    QCoreApplication::processEvents();
    // Three clicks from load order end in load order again. reportSearches then clicks once more
    // to sort ascending.
    bench::reportHeaderClicks(grid, nameColumn);
    // Only the lower-case case differs between typed and stored. The search box is expected to
    // match it against the capitalised stored text, while the plain find looks for the stored form
    // as it is.
    bench::reportSearches(grid, ui::Ctl("frmNalozi", "tbSearch"), nameColumn,
                          {{"search: contained, short", "зна", "зна"},
                           {"search: contained, lower case", "ѕвездова", "Ѕвездова"},
                           {"search: absent, common letters", "Караџовска", "Караџовска"},
                           {"search: a match late", "Христина", "Христина"},
                           {"search: rare letters, absent", "зxq", "зxq"}});

    close();
    ui::releaseAllWindows();
    return 0;
}
