// kasavel-gridreport-bench: the grid report over a list of 50,000 rows of 36
// columns: the settings window opening with saved settings, the report as a PDF
// file (the Pdf route), and the print preview's Save PDF of the same report,
// each with its wall time and peak memory beside a baseline of the same run.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gridreport/grid_pdf.h"
#include "gridreport/grid_print.h"
#include "platform/ui/controls.h"
#include "platform/ui/interaction.h"
#include "platform/ui/ui.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"
#include "memory.h"

namespace {

// Layout::apply starts its column loop from columnCount, so it must equal the number of columns
// the grid is given.
constexpr int rowCount = 50000, columnCount = 36;

// Times one run of step on the steady clock, so a change of the wall clock cannot skew it; unlike
// bench::best, nothing is repeated.
double seconds(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}


// A list as the payment items show it: IDs, dates, accounts, names, amounts.
ui::TextTable items() {
    // Picking by i % 7 and i % 5 gives 35 different full names, which repeat every 35 rows.
    const char* const names[] = {"Ана", "Петар", "Снежана", "Ѓорѓи", "Љубица", "Марко", "Елена"};
    const char* const surnames[] = {"Петровски", "Стојановска", "Николов", "Јовановиќ", "Трајковска"};
    ui::TextTable t(columnCount);
    t.reserve(rowCount);
    char buffer[64];
    for (int i = 1; i <= rowCount; ++i) {
        std::vector<std::string> row;
        for (int c = 0; c < columnCount; ++c) {
            // The 36 columns repeat nine kinds four times; c / 9 + 1 numbers the repeat, so the
            // four ID columns of row 5 hold 5, 10, 15 and 20.
            switch (c % 9) {
                case 0: row.push_back(std::to_string(i * (c / 9 + 1))); break;
                // Day and month both follow i, so row 1 is 02.02.2026 and row 27 is 28.04.2026.
                case 1: std::snprintf(buffer, sizeof buffer, "%02d.%02d.2026", i % 28 + 1, i % 12 + 1); row.push_back(buffer); break;
                case 2: std::snprintf(buffer, sizeof buffer, "3000000%08d", i % 97); row.push_back(buffer); break;
                case 3: row.push_back(std::string(names[i % 7]) + " " + surnames[i % 5]); break;
                // With c in the formula the four amount columns of a row differ: row 1, column 4
                // gives 1000 + (37 + 4) = 1041, padded to nine characters.
                case 4: std::snprintf(buffer, sizeof buffer, "%9d", 1000 + (i * 37 + c) % 50000); row.push_back(buffer); break;
                case 5: row.push_back("Хонорар за месец " + std::to_string(i % 12 + 1)); break;
                case 6: std::snprintf(buffer, sizeof buffer, "2100000%08d", i); row.push_back(buffer); break;
                case 7: row.push_back("08-" + std::to_string(i % 300)); break;
                // Kind 8 is 0 on every third row and 1 on the others.
                default: row.push_back(i % 3 ? "1" : "0"); break;
            }
        }
        t.appendRow(row);
    }
    return t;
}

// Runs the click handler registered on the named control directly rather than through a mouse
// event.
void click(const std::string& window, const char* button) {
    ui::detail::invoke(ui::detail::control(window, button).on.click);
}

// A paper, orientation and font size, then the columns from the last one left
// out until the table fits.
struct Layout {
    // name is only printed.
    const char* name;
    // Each value is the entry set in the settings window's list of the same kind: pagesizes,
    // paperorientation, selectfontsize.
    int paper, orientation, fontEntry;

    // While Print stays disabled, marks columns as not printed from the last one up, writing "No"
    // in column 3 of the columns grid; it stops once Print is enabled.
    void apply(const std::string& window) const {
        ui::Ctl(window, "selectfontsize").value(fontEntry);
        ui::Ctl(window, "pagesizes").value(paper);
        ui::Ctl(window, "paperorientation").value(orientation);
        auto& columns = dynamic_cast<ui::detail::GridLike&>(ui::detail::control(window, "columns"));
        // line never reaches 1, so the first column is never left out, even if Print is still
        // disabled after the loop.
        for (int line = columnCount; line > 1 && !ui::Ctl(window, "browseprint1").enabled(); --line) {
            columns.userEditCell(line, 3, "No");
            // Firing lostFocus after each edit, as leaving the grid would, lets the window react
            // before Print's state is read again.
            ui::detail::invoke(ui::detail::control(window, "columns").on.lostFocus);
        }
    }
};

// Prints one line: seconds, peak MB, the baseline and its seconds, and s / baseS; 3.0 s against
// 0.5 s prints 6.0x.
void figure(const char* what, double s, double mb, const char* baseline, double baseS) {
    std::printf("  %-44s %7.2f s %7.0f MB peak   %-26s %6.3f s   %6.1fx\n", what, s, mb, baseline, baseS, s / baseS);
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which chooses its platform plugin when it is built; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const testing_support::TempFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    std::filesystem::current_path(folder);  // where the report keeps its settings
    testing_support::RecordingInteraction user;
    // What the user does in each modal window; then the window is left.
    std::function<void(const std::string& window)> inModal;
    // Each figure swaps inModal; this wrapper then releases any window the step left open, so no
    // step has to do that itself.
    user.inModal = [&inModal](const std::string& window) {
        if (inModal) inModal(window);
        if (ui::windowExists(window)) ui::Win(window).release();
    };

    std::vector<std::string> captions;
    for (int c = 1; c <= columnCount; ++c) captions.push_back("Колона " + std::to_string(c));
    ui::defineWindow({.name = "frmBench", .title = "Bench", .width = 1000, .height = 600});
    const ui::Ctl grid = ui::addGrid("frmBench", "grdBench").headers(captions);
    grid.rows(items());
    std::printf("grid report, %d rows x %d columns\n", rowCount, columnCount);
    // t is destroyed at the end of the lambda, so the baseline includes freeing the copy as well
    // as making it.
    const double copy = seconds([&] { ui::TextTable t = grid.rows(); });

    // Saved settings that differ from the starting ones: font size 10, landscape.
    std::ofstream("reports.cfg", std::ios::binary) << "[frmBench_grdBench]\r\ncontrolname=frmBench_grdBench\r\n"
                                                      "gridprintdata4=3\r\ngridprintdata11=1\r\ngridprintdata10=T\r\n";
    std::chrono::steady_clock::time_point start, shown;
    // This step does nothing but record when it was entered, so shown - start is the wait until
    // the settings window is up.
    inModal = [&](const std::string&) { shown = std::chrono::steady_clock::now(); };
    // Reset right before the call, so peakMb reports the highest point reached during this figure
    // alone.
    bench::resetPeak();
    start = std::chrono::steady_clock::now();
    gridreport::_GRIDPRINT("grdBench", "frmBench");
    figure("settings window open, settings restored", std::chrono::duration<double>(shown - start).count(), bench::peakMb(),
           "copy of the grid's rows", copy);

    // Each layout yields two figures over the same columns, the Pdf route and the preview's Save
    // PDF, so their times and files can be compared.
    const Layout layouts[] = {{"Letter portrait, 10 points", 1, 2, 3}, {"A2 landscape, 8 points", 66, 1, 1}};
    for (const Layout& layout : layouts) {
        std::printf(" %s, the columns that fit\n", layout.name);
        double pdf = 0, pdfMb = 0;
        const std::string report = (folder / "report.pdf").string();
        // The file size of report.pdf is read below, so its path is added before the run that asks
        // for one.
        user.paths.push_back(report);
        inModal = [&](const std::string& window) {
            layout.apply(window);
            // Only the Print click is timed and has its peak taken; setting up the layout stays
            // outside the figure.
            bench::resetPeak();
            pdf = seconds([&] { click(window, "browseprint1"); });
            pdfMb = bench::peakMb();
        };
        // Removing the settings file lets each route start without whatever the run before left in
        // it.
        std::filesystem::remove("reports.cfg");
        gridreport::_GRID2PDF("grdBench", "frmBench");
        figure("Pdf route: Print to the written file", pdf, pdfMb, "copy of the grid's rows", copy);
        std::printf("    %.1f MB of PDF\n", static_cast<double>(std::filesystem::file_size(report)) / 1e6);

        double save = 0, saveMb = 0;
        const std::string preview = (folder / "preview.pdf").string();
        user.paths.push_back(preview);
        // The settings window is set up and printed as in the Pdf route; the preview window gets
        // only the timed Save PDF and returns early, so apply never runs on it.
        inModal = [&](const std::string& window) {
            if (window == "frmPrintPreview") {
                bench::resetPeak();
                save = seconds([&] { click(window, "btnSavePdf"); });
                saveMb = bench::peakMb();
                return;
            }
            layout.apply(window);
            click(window, "browseprint1");
        };
        std::filesystem::remove("reports.cfg");
        gridreport::_GRIDPRINT("grdBench", "frmBench");
        figure("preview: Save PDF", save, saveMb, "the Pdf route", pdf);
        std::string pages;
        for (const std::string& said : user.shown)
            if (said.rfind("preview|", 0) == 0) pages = said.substr(8);
        const double savedMb = static_cast<double>(std::filesystem::file_size(preview)) / 1e6,
                     reportMb = static_cast<double>(std::filesystem::file_size(report)) / 1e6;
        std::printf("    %s pages\n", pages.c_str());
        std::printf("  %-44s %7.1f MB of PDF                %-26s %6.1f MB   %6.1fx\n", "preview: Save PDF, its file", savedMb,
                    "the Pdf route's file", reportMb, savedMb / reportMb);
        // Clearing the messages keeps the next layout from reading this layout's page count, and
        // removing both files lets the next sizes be taken fresh.
        user.shown.clear();
        std::filesystem::remove(report);
        std::filesystem::remove(preview);
    }

    ui::releaseAllWindows();
    // Moves out of the scratch folder before scratch is destroyed at the end of main.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    return 0;
}
