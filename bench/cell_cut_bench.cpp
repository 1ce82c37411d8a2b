// kasavel-cell-bench: the grid report's pages of one row whose note is a long
// text (200,000 characters unless given) and of 50,000 ordinary rows, cut and
// wrapped to their columns, each beside a baseline of the same run: one
// measure of the long text, and the column measure of the ordinary rows.
//   kasavel-cell-bench [characters]
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gridreport/column_fit.h"
#include "gridreport/page_output.h"
#include "gridreport/settings.h"
#include "platform/text/utf8.h"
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
    return 0;
}
