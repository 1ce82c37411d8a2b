// kasavel-trezor-bench: the treasury orders overview over one payer's 100,000
// unsubmitted orders (open, select all, build the file), each figure beside a
// baseline measured in the same run.
#include <malloc.h>
#include <sqlite3.h>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "platform/desktop/files.h"
#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "registers/current_payer.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/statement.h"
#include "support/recording_interaction.h"
#include "treasury/nalozi_table.h"
#include "treasury/order_file.h"
#include "treasury/order_filters.h"
#include "treasury/order_list_row.h"
#include "treasury/overview_batch.h"
#include "treasury/vpregledtrezor.h"
#include "plain_read.h"
#include "memory.h"
#include "timing.h"
#include "people.h"
#include "scratch_database.h"
#include "setup_step.h"
#include "synced_write.h"

namespace {

using bench::readPlain;

// A run over 100,000 orders takes long: fewer runs.
constexpr int orderCount = 100000, runs = 3;

// Like bench::best, but three runs instead of the shared five.
double best(const std::function<void()>& step, const std::function<void()>& prepare = {}) {
    return bench::best(step, prepare, runs);
}

// Wider name, baseline and ratio columns for this file's longer labels.
void report(const char* what, double ms, const char* baseline, double baseMs) {
    bench::report(what, ms, baseline, baseMs, {.what = 38, .baseline = 34, .ratio = 6});
}

// One state-treasury payer and its unsubmitted orders of forms 60, 70 and 80,
// to some 5,000 recipients with purposes of varied words and lengths.
void createOrders(sqlite3* db) {
    for (const std::string& statement : registers::payerCreateStatements()) bench::must(shell::MISCSQL1(db, statement));
    // Payer 1 in municipality 1: the payer the overview query and ISPLAKJACICITAJ ask for below.
    bench::must(shell::MISCSQL1(db,
                    "INSERT INTO Opstini (ID, Sifra, Opis, Status) VALUES (1, '017', 'Струга', 1);"
                    "INSERT INTO Isplakjaci VALUES (1, 'ООУ Браќа Миладиновци', '', '', 'Струга', '1234567', "
                    "'4030990123456', '', '101', 0, 1, 'OBM', 'TRZ', '11', '');"));
    bench::must(shell::MISCSQL1(db, treasury::naloziCreate()));
    // A temporary table of 5,000 people; the orders take their recipient text and purpose from it,
    // and it is dropped once they exist.
    bench::must(shell::MISCSQL1(db, "CREATE TEMP TABLE People (n INTEGER PRIMARY KEY, name TEXT, purpose TEXT)"));
    {
        shell::Transaction t(db);
        // Prepared once and bound for each person, all inside one transaction.
        shell::Statement insert(db, "INSERT INTO People VALUES (?1, ?2, ?3)");
        for (int n = 0; n < 5000; ++n) {
            const bench::Person who = bench::person(n);
            bench::must(t.run(insert, {std::to_string(n), who.firstName + " " + who.surname + " " + who.place, bench::note(n)}));
        }
        bench::must(t.commit());
    }
    // A recursive CTE counts i from 1 to 100,000, one order each. The day cycles through December
    // 2026 by i % 28 + 1 (i = 1 gives 20261202), the amount is i * 7919 mod 10,000,000 in
    // hundredths (i = 2 gives 158.38), the form is 60, 70 or 80 by i % 3, and the person is i * 7
    // % 5000 (i = 1000 takes person 2000).
    bench::must(shell::MISCSQL1(
        db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(orderCount) +
                ") INSERT INTO Nalozi SELECT i, '', printf('202612%02d', i % 28 + 1), '100000000063095', "
                "'788014101263814', '424110', '11', p.purpose, '000000', "
                "printf('%19.2f', (i * 7919 % 10000000) / 100.0), printf('5000000%08d', i * 13 % 4999), "
                "p.name, '', '', '', printf('%013d', 1000000000 + i), CASE i % 3 WHEN 0 THEN '60' WHEN 1 THEN '70' "
                "ELSE '80' END, '2', '', 1, 1, 1, i % 50 + 1, 0, 0 FROM n JOIN People p ON p.n = i * 7 % 5000;"));
    bench::must(shell::MISCSQL1(db, "DROP TABLE People"));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt runs offscreen, so windows are built without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing_support::RecordingInteraction answers;
    const bench::ScratchDatabase scratch;
    const std::filesystem::path& folder = scratch.folder.path();
    sqlite3* const db = scratch.db;
    // The application state points at the scratch database and folder, which the overview and the
    // confirm use.
    shell::app().DB = db;
    shell::app().CFOLDERNAINSTALACIJABAZA = folder.string();
    createOrders(db);
    const std::string window = "frmVPregledTrezor", grid = "grdVPregledTrezor";
    // Releases the overview window when it is open, so each timed open starts without it.
    const auto close = [&] {
        if (ui::windowExists(window)) ui::Win(window).release();
    };
    // The numbers 1 to 100,000, passed as the selection in each select-all step.
    std::vector<int> all(orderCount);
    std::iota(all.begin(), all.end(), 1);

    std::printf("treasury orders overview, one payer with %d unsubmitted orders, best of %d runs\n", orderCount, runs);
    // The open is timed with the window closed before each run; the baseline only reads the rows
    // of the same overview query for payer 1.
    const double open = best([] { treasury::VPREGLEDTREZOR(); }, close);
    const double plain = best([&] { readPlain(db, treasury::overviewQuery("1", {})); });
    report("open: window with its list", open, "sqlite3 into vector<string>", plain);

    const ui::Ctl list(window, grid);
    // The selection is cleared before each run, so each run selects from nothing.
    const double select = best([&] { list.selection(all); }, [&] { list.selection({}); });
    const ui::TextTable& rows = list.rows();
    double sum = 0;
    // The baseline parses column 10 of each row and adds it up; sum keeps growing across runs.
    const double strtodSum = best([&] {
        for (std::size_t r = 0; r < rows.rows(); ++r) sum += std::strtod(rows.at(r, 10).c_str(), nullptr);
    });
    // The totals are read back from the window's two text boxes after the last select.
    std::printf("  (selected %s orders, total %s denars)\n", ui::Ctl(window, "txtVkupnoVir").text().c_str(),
                ui::Ctl(window, "txtVkupenIznos").text().c_str());
    report("select all: selection and its totals", select, "strtod over the amount column", strtodSum);

    // The batch: the selected rows read again by ID, the rows of the file.
    std::vector<std::string> ids;
    // Column 0 of each list row, collected into ids for the re-read and the UPDATE baselines.
    for (std::size_t r = 0; r < rows.rows(); ++r) ids.push_back(rows.at(r, 0));
    registers::CurrentPayer payer;
    // Ends with status 1 if payer 1 cannot be read.
    if (!registers::ISPLAKJACICITAJ("1", payer)) return 1;
    treasury::OverviewBatch batch;
    // Each from the same heap: what earlier steps freed given back first, so
    // that neither reuses pages the other had to fault in.
    const auto freshHeap = [] { ::malloc_trim(0); };
    const double build = best(
        [&] { batch = treasury::storedOverviewBatch(db, rows, all, payer, "20261210", "20261211"); },
        [&] {
            // The previous batch is emptied before the trim, so its memory is among what is given
            // back.
            batch = {};
            freshHeap();
        });
    const double reread = best([&] { readPlain(db, treasury::storedOrdersQuery(ids)); }, freshHeap);
    report("batch: orders read again, file rows", build, "sqlite3 of the same IDs", reread);

    // Both to a new file, synced and renamed into place, as the treasury file is.
    const std::filesystem::path target = folder / "N1012261.OBM";
    const auto removeTarget = [&] { std::filesystem::remove(target); };
    const double file = best(
        [&] {
            desktop::FileWriter out(target.string());
            // A piece the file did not take is what the commit says.
            (void)treasury::writeOrderFile(batch.input, treasury::TreasuryKind::TRZ, treasury::Mode::N, '1',
                                           [&out](std::string_view piece) { return out.write(piece); });
            bench::sayFailed(out.commit());
        },
        removeTarget);
    // The same file as one string: the baseline's content and the byte count printed later.
    const std::string bytes = treasury::orderFile(batch.input, treasury::TreasuryKind::TRZ, treasury::Mode::N, '1');
    const double write = best([&] { bench::writeSynced(target, bytes); }, removeTarget);
    report("file of the batch, synced and renamed", file, "its bytes written, synced, renamed", write);

    // The whole confirm: batch, question, file, specification, submission.
    const auto again = [&] {
        close();
        bench::must(shell::MISCSQL1(db, "UPDATE Nalozi SET DatumNaPodnesuvanje = ''"));
        std::filesystem::remove_all(folder / "TREZOR");
        treasury::VPREGLEDTREZOR();
        ui::Ctl(window, grid).selection(all);
        answers.answers = {true, true};
        answers.paths = {(folder / "TREZOR" / "N1012261.OBM").string()};
    };
    // The memory the confirm takes above the open window with its selection,
    // what earlier steps freed given back first.
    again();
    // The list's raw text in megabytes of 1,000,000 bytes.
    const double rawMb = static_cast<double>(ui::Ctl(window, grid).rows().textBytes()) / 1e6;
    ::malloc_trim(0);
    // Resident size after the trim is the floor; after a peak reset and one confirm, peak minus
    // floor is what the confirm took.
    const double windowMb = bench::residentMb();
    bench::resetPeak();
    ui::detail::control(window, "btnConfirm").on.click();
    const double confirmMb = bench::peakMb() - windowMb;
    const double confirm = best([&] { ui::detail::control(window, "btnConfirm").on.click(); }, again);
    // The submission's own work: one prepared UPDATE bound per ID, in one transaction.
    const double update = best([&] {
        shell::Transaction t(db);
        shell::Statement set(db, "UPDATE Nalozi SET DatumNaPodnesuvanje = ?1 WHERE ID = ?2");
        for (const std::string& id : ids) bench::must(t.run(set, {"20261210", id}));
        bench::must(t.commit());
    });
    // Counted after the UPDATE baseline, which set 20261210 on every collected ID.
    const auto submitted = shell::SQL(db, "SELECT count(*) FROM Nalozi WHERE DatumNaPodnesuvanje = '20261210'").value();
    std::printf("  (%zu bytes in the file, %s orders submitted, %s)\n", bytes.size(),
                submitted.empty() ? "?" : submitted.at(0, 0).c_str(), answers.shown.back().c_str());
    // The baseline adds three earlier ones: re-read, prepared UPDATEs and the synced write.
    report("confirm: batch, file, preview, submission", confirm, "re-read + prepared UPDATEs + write, sync",
           reread + update + write);
    // Printed directly with report's widths, for figures in megabytes rather than milliseconds.
    std::printf("  %-38s %9.1f MB   %-34s %9.1f MB   %6.2fx\n", "confirm: memory above the open window", confirmMb,
                "raw text of the list's rows", rawMb, confirmMb / rawMb);
    close();
    ui::releaseAllWindows();
    return 0;
}
