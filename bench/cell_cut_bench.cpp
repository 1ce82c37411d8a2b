// kasavel-cell-bench: the grid report's pages of one row whose note is a long
// text (200,000 characters unless given) and of 50,000 ordinary rows, cut and
// wrapped to their columns, each beside a baseline of the same run: one
// measure of the long text, and the column measure of the ordinary rows. Then
// what the user waits for: the list's print button until the print preview of
// the long note has painted, beside the same for a note that fits its column.
//   kasavel-cell-bench [characters]
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "gridreport/column_fit.h"
#include "gridreport/grid_print.h"
#include "gridreport/page_output.h"
#include "gridreport/settings.h"
#include "list_figures.h"
#include "platform/text/utf8.h"
#include "platform/ui/controls.h"
#include "platform/ui/registry.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"
#include "timing.h"

namespace {

using namespace gridreport;

// A payment item's note of about `characters` characters: Cyrillic words and blanks.
std::string note(std::size_t characters) {
    const char* const words[] = {"Хонорар", "за", "месец", "декември", "according", "to", "договор", "бр.", "12/2026"};
    std::string text;
    for (std::size_t n = 0, i = 0; n < characters; ++i) {
        const std::string word = std::string(words[i % 9]) + " ";
        text += word;
        n += utf8::length(word);
    }
    return text;
}

ui::TextTable ordinaryRows(int count) {
    const char* const names[] = {"Ана Петровска", "Петар Николов", "Снежана Јовановиќ", "Ѓорѓи Трајковски"};
    ui::TextTable t(4);
    t.reserve(static_cast<std::size_t>(count));
    char amount[16];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(amount, sizeof amount, "%9d", 1000 + i * 37 % 50000);
        t.appendRow({std::to_string(i), names[i % 4], amount, "Хонорар за месец " + std::to_string(i % 12 + 1)});
    }
    return t;
}

// A report of the rows on A4 portrait at 10 points, every column at most
// `widest` mm wide, so that longer texts are cut or wrapped.
struct Report {
    ui::TextTable rows;
    ReportState s;
    Settings v;
    TextWidths widths;
    Measure measure = [this](std::string_view text, double size) { return widths(text, size); };

    Report(ui::TextTable t, double widest) : rows(std::move(t)) {
        ReportRequest request{.grid = "grdBench", .window = "frmBench", .fontSize = 10};
        std::vector<std::string> captions;
        for (std::size_t c = 0; c < rows.columns(); ++c) captions.push_back("Колона " + std::to_string(c + 1));
        s = startReport(request, {&rows, captions, {}}, {"PDF"}, "PDF");
        v = startingSettings(s, request);
        v.width = 210;
        v.height = 297;
        v.printer = 1;
        s.MAXCOL2 = v.width - v.left - v.right;
        PDFCALCULATECOLUMNSIZES(s, "10", measure);
        for (Column& c : s.COLUMNARR) c.width = std::min(c.width, widest);
        PDFPRINTCOLTALLY(s, false);
    }

    double pages(int lengthyLine) {
        v.lengthyLine = lengthyLine;
        return bench::best([&] {
            std::size_t count = 0;
            reportPages(s, v, Target::Pdf, measure, [&count](print::Page&) { ++count; });
        }, {}, 3);
    }
};

// What the user waits for, in milliseconds: the list's print button until the
// settings window has painted (none when the report fits the page and goes on
// to the preview at once), and from there, or from the settings window's
// Print, until the print preview has painted its first page. A note too wide
// for the page is narrowed to 60 mm first, as the user would.
struct Waits {
    double settings = 0, preview = 0;
};

Waits printUntilPreviewPainted(const std::string& note) {
    testing_support::RecordingInteraction user;
    ui::defineWindow({.name = "frmBench", .title = "Bench", .width = 1000, .height = 600});
    ui::TextTable rows(2);
    rows.appendRow({"1", note});
    ui::addGrid("frmBench", "grdBench").headers({"ID", "Забелешка"}).widths({40, 400}).rows(std::move(rows));
    ui::Win("frmBench").activate();
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    const auto paintOf = [](const std::string& window, const char* control) {
        bench::PaintCount painted(ui::detail::control(window, control).widget());
        bench::runUntilPainted({{&painted, 0}});
    };
    Waits waits;
    Clock::time_point start = Clock::now();
    user.inModal = [&](const std::string& window) {
        if (window == "printgrid") {
            paintOf(window, "preview");
            waits.settings = since(start);
            auto& columns = dynamic_cast<ui::detail::GridLike&>(ui::detail::control(window, "columns"));
            columns.userEditCell(2, 2, "60");
            ui::detail::invoke(ui::detail::control(window, "columns").on.lostFocus);
            start = Clock::now();
            ui::detail::invoke(ui::detail::control(window, "browseprint1").on.click);
        } else if (window == "frmPrintPreview") {
            paintOf(window, "imgPage");
            waits.preview = since(start);
        }
        if (ui::windowExists(window)) ui::Win(window).release();
    };
    gridreport::_GRIDPRINT("grdBench", "frmBench");
    ui::releaseAllWindows();
    std::filesystem::remove("reports.cfg");
    return waits;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::size_t characters = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const bench::Columns columns{.what = 40, .baseline = 34, .ratio = 8, .decimals = 1};

    ui::TextTable one(2);
    one.appendRow({"1", note(characters)});
    Report cell(std::move(one), 60);
    const std::string text = cell.rows.at(0, 1);
    const double measureOnce = bench::best([&] { (void)cell.widths(text, 10); });
    std::printf("grid report, one row with a note of %zu characters in a column of 60 mm\n", characters);
    bench::report("Truncate: the report's pages", cell.pages(Truncate), "one measure of the note", measureOnce, columns);
    bench::report("Word Wrap: the report's pages", cell.pages(WordWrap), "one measure of the note", measureOnce, columns);

    constexpr int rowCount = 50000;
    Report ordinary(ordinaryRows(rowCount), 30);
    const double measureAll = bench::best([&] {
        ordinary.s.WIDEST.clear();  // measure every cell again, as the first measure does
        PDFCALCULATECOLUMNSIZES(ordinary.s, "10", ordinary.measure);
    });
    for (Column& c : ordinary.s.COLUMNARR) c.width = std::min(c.width, 30.0);
    std::printf("grid report, %d ordinary rows of 4 columns at most 30 mm wide\n", rowCount);
    bench::report("Truncate: the report's pages", ordinary.pages(Truncate), "the column measure of every cell",
                  measureAll, columns);
    bench::report("Word Wrap: the report's pages", ordinary.pages(WordWrap), "the column measure of every cell",
                  measureAll, columns);

    const testing_support::TempFolder scratch;
    std::filesystem::current_path(scratch.path());  // where the report keeps its settings
    std::printf("what the user waits for, the note in a list of its own\n");
    Waits fits{1e300, 1e300}, wide{1e300, 1e300};
    for (int i = 0; i < 3; ++i) {
        const Waits f = printUntilPreviewPainted(note(40)), w = printUntilPreviewPainted(text);
        fits.preview = std::min(fits.preview, f.preview);
        wide.settings = std::min(wide.settings, w.settings);
        wide.preview = std::min(wide.preview, w.preview);
    }
    bench::report("print: the settings window painted", wide.settings, "a note of 40: print to preview", fits.preview,
                  columns);
    bench::report("its Print: the preview painted", wide.preview, "a note of 40: print to preview", fits.preview,
                  columns);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    return 0;
}
