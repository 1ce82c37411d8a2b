// The grid report as a PDF file: the file name, the overwrite question, the
// report written at once or through the settings window, and the file opened
// only when this run wrote it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gridreport/column_fit.h"
#include "gridreport/grid_methods.h"
#include "gridreport/grid_pdf.h"
#include "gridreport/pdf_file.h"
#include "gridreport/settings_encoding.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "support/current_folder.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/pdf_info.h"
#include "support/pdf_text.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

// The name from the dialog gets ".pdf" unless it already ends in pdf in any case, so "a.pdf.txt"
// becomes "a.pdf.txt.pdf". An empty name, a blank name, or a folder followed by blanks gives no
// name at all.
TEST(GridReportPdfFile, ExtensionAddedUnlessTheNameEndsInPdf) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"izvestaj", "izvestaj.pdf"},       {"izvestaj.pdf", "izvestaj.pdf"}, {"IZVESTAJ.PDF", "IZVESTAJ.PDF"},
        {"a.Pdf", "a.Pdf"},                 {"a.pdf.txt", "a.pdf.txt.pdf"},   {"pdf", "pdf.pdf"},
        {"/tmp/Извештај", "/tmp/Извештај.pdf"}, {"", std::nullopt},          {" \t ", std::nullopt},
        {"/tmp/izvestai/  ", std::nullopt},
    };
    // The chosen name is printed with a failure, because the expected value alone does not show
    // which case failed.
    for (const auto& [chosen, expected] : cases) EXPECT_EQ(gridreport::pdfFileName(chosen), expected) << chosen;
}

// Each test runs in its own temporary folder, which is also the current folder. folder is declared
// before here, so the folder exists before it becomes current.
class GridPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // Records the window that became modal and runs the test's action in it. It then releases
        // the window if it is still open, so the modal call returns even when the action only
        // reads controls.
        seam.inModal = [this](const std::string& window) {
            modal.push_back(window);
            if (actInModal) actInModal();
            if (ui::windowExists(window)) ui::Win(window).release();
        };
    }
    // Windows defined by a test are dropped, so the next test can define frmLista again.
    void TearDown() override { ui::releaseAllWindows(); }

    // A two-column list window whose ID column has justification 1 and whose name column has 0.
    void listWindow(const std::vector<std::vector<std::string>>& rows) {
        ui::defineWindow({.name = "frmLista", .title = "Листа", .width = 1000, .height = 600});
        ui::TextTable t(2);
        for (const auto& r : rows) t.appendRow(r);
        ui::addGrid("frmLista", "grdLista").headers({"ID", "Назив"}).widths({50, 200}).justify({1, 0}).rows(std::move(t));
    }
    // Queues the answer the file dialog will give, then runs the export, which takes that answer.
    void exportTo(const std::string& path) {
        seam.paths.push_back(path);
        gridreport::_GRID2PDF("grdLista", "frmLista");
    }
    static std::string read(const std::string& path) { return testing_support::fileBytes(path); }

    testing_support::TempFolder folder;
    testing_support::CurrentFolder here{folder.path()};  // where the report keeps its settings
    testing_support::RecordingInteraction seam;
    std::vector<std::string> modal;
    std::function<void()> actInModal;
};

// Two short rows fit portrait Letter, so the report is written at once: the dialog, the wait
// message, then the file opened under its name with ".pdf" added.
TEST_F(GridPdf, ATableThatFitsIsWrittenAtOnceAndOpened) {
    listWindow({{"1", "Петров Ѓорѓи"}, {"2", "Спектар ДООЕЛ"}});
    const std::string path = folder.file("izvestaj");
    exportTo(path);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"dialog|Export to PDF file",
                                                    "wait|Please wait while exporting to PDF", "open|" + path + ".pdf"}));
    ASSERT_EQ(seam.dialogs.size(), 1u);
    EXPECT_EQ(seam.dialogs[0].filters.at(0).name, "Portable Document Format (*.pdf)");
    EXPECT_EQ(seam.dialogs[0].filters.at(0).pattern, "*.pdf");
    // The question before replacing is the export's, about the name with ".pdf".
    EXPECT_EQ(seam.dialogs[0].replacing, ui::Replacing::CallerAsks);
    EXPECT_TRUE(modal.empty()) << "the settings window stays out of sight";
    const auto info = testing_support::pdfInfo(path + ".pdf");
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.pages, 1);
    // 612 by 792 points is Letter in portrait.
    EXPECT_EQ(info.pageSize, "612 x 792 pts (letter)");
    const std::string text = testing_support::pdfText(path + ".pdf");
    for (const char* t : {"Page No. :1", "ID", "Назив", "Петров Ѓорѓи", "Спектар ДООЕЛ"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    // The file is relative to the current folder, which is the test's folder.
    EXPECT_TRUE(std::filesystem::exists("reports.cfg")) << "the settings it used are saved";
}

// Characters outside the 16-bit range, here two of them, must read back from the PDF as they were,
// and the text tool must report no complaint.
TEST_F(GridPdf, CellsReadBackAsShownCharactersBeyondTheSixteenBitRangeIncluded) {
    listWindow({{"1", "Plata \U0001F600 \U0001D11E kraj"}, {"2", "Спектар \U0001F600"}});
    const std::string path = folder.file("izvestaj.pdf");
    exportTo(path);
    EXPECT_EQ(testing_support::pdfTextComplaints(path), "");
    const std::string text = testing_support::pdfText(path);
    for (const char* t : {"Назив", "Plata \U0001F600 \U0001D11E kraj", "Спектар \U0001F600"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// 100 rows at 45 per page give pages of 45, 45 and 10, so row 46 opens page 2 and row 100 ends
// page 3.
TEST_F(GridPdf, RowsOverManyPages) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 100; ++i) rows.push_back({std::to_string(i), "Ред број " + std::to_string(i)});
    listWindow(rows);
    const std::string path = folder.file("redovi.pdf");
    exportTo(path);
    // 45 rows fill a Letter page at 12 points with the page number on top.
    EXPECT_EQ(testing_support::pdfInfo(path).pages, 3);
    const std::string text = testing_support::pdfText(path);
    for (const char* t : {"Ред број 45", "Page No. :2", "Ред број 46", "Page No. :3", "Ред број 100"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
}

// Three tries write nothing. The first is a cancelled dialog, the second a blank name, and the
// third an existing file the user will not replace. Only the third asks the question, and no
// settings file is saved either.
TEST_F(GridPdf, CancelBlankNameAndRefusedOverwriteWriteNothing) {
    listWindow({{"1", "Петров"}});
    const std::string existing = folder.file("star.pdf");
    std::ofstream(existing) << "older";
    // No path stands for a cancelled dialog.
    seam.paths.push_back(std::nullopt);
    gridreport::_GRID2PDF("grdLista", "frmLista");
    // The name is the folder followed by blanks, which pdfFileName turns into no name.
    exportTo(folder.file("  "));
    seam.answers.push_back(false);
    exportTo(existing);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"dialog|Export to PDF file", "dialog|Export to PDF file",
                                                    "dialog|Export to PDF file",
                                                    "question|Export to PDF file|Are you sure to overwrite?"}));
    EXPECT_EQ(read(existing), "older");
    EXPECT_FALSE(std::filesystem::exists("reports.cfg"));
}

// 130 two-byte letters make a 260-byte name before ".pdf" is added, and the link named "loop"
// points to itself. The first export fails with "File name too long" and the second with "Too many
// levels of symbolic links".
TEST_F(GridPdf, ANameThatCannotBeLookedAtIsSaidWithTheReason) {
    listWindow({{"1", "Петров"}});
    std::string letters;
    for (int i = 0; i < 130; ++i) letters += "ж";  // 260 bytes
    std::filesystem::create_directory_symlink("loop", folder.file("loop"));
    exportTo(folder.file(letters));
    exportTo(folder.file("loop/izvestaj.pdf"));
    const std::string refused = "stop|Export to PDF file|The PDF file cannot be written: ";
    EXPECT_EQ(seam.shown, (std::vector<std::string>{
                              "dialog|Export to PDF file", refused + folder.file(letters) + ".pdf: File name too long",
                              "dialog|Export to PDF file",
                              refused + folder.file("loop/izvestaj.pdf") + ": Too many levels of symbolic links"}));
    // The one entry left is the "loop" link, so neither report nor settings file was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

// The upper-case extension is kept as typed, and the agreed overwrite ends with the new one-page
// file opened.
TEST_F(GridPdf, AgreedOverwriteReplacesTheFile) {
    listWindow({{"1", "Петров"}});
    const std::string existing = folder.file("star.PDF");
    std::ofstream(existing) << "older";
    seam.answers.push_back(true);
    exportTo(existing);
    EXPECT_EQ(seam.shown.back(), "open|" + existing);
    EXPECT_EQ(testing_support::pdfInfo(existing).pages, 1);
}

// With no rows, "Nothing to print" is the last message, and the existing file keeps its bytes even
// though overwriting was agreed.
TEST_F(GridPdf, AnEmptyGridHasNothingToPrint) {
    listWindow({});
    const std::string existing = folder.file("star.pdf");
    std::ofstream(existing) << "older";
    seam.answers.push_back(true);
    exportTo(existing);
    EXPECT_EQ(seam.shown.back(), "info||Nothing to print");
    EXPECT_EQ(read(existing), "older") << "and the older file is not opened as if it were the report";
}

// Write failures use the "Print Wizard" title, name the file and give the reason on a second line.
// Each failure brings the settings window back, so two failures make two modal windows.
TEST_F(GridPdf, AFileThatCannotBeWrittenIsReportedWithItsReasonAndNotOpened) {
    listWindow({{"1", "Петров"}});
    const std::string cannot = "stop|Print Wizard|The PDF file cannot be written: ";
    // A folder that is not there, then one that stands where the file would.
    const std::string missing = folder.file("nema/izvestaj.pdf");
    exportTo(missing);
    EXPECT_EQ(seam.shown.back(), cannot + missing + "\r\nNo such file or directory");
    const std::string dir = folder.file("papka.pdf");
    std::filesystem::create_directory(dir);
    // The folder already has the chosen name, so the overwrite question comes and is agreed.
    seam.answers.push_back(true);
    exportTo(dir);
    EXPECT_EQ(seam.shown.back(),
              cannot + dir + "\r\n" + dir + " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
    // The settings window comes up for another try or Cancel.
    EXPECT_EQ(modal, (std::vector<std::string>{"pdfgrid", "pdfgrid"}));
    EXPECT_FALSE(std::filesystem::exists(folder.file("nema")));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// 300 rows produce a file larger than the 20000-byte limit. The write fails, the fourth message
// shown gives the reason, and the older content remains.
TEST_F(GridPdf, AReportTheDiskCannotTakeLeavesTheEarlierFileAsItWas) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 300; ++i) rows.push_back({std::to_string(i), "Ред број " + std::to_string(i)});
    listWindow(rows);
    const std::string path = folder.file("izvestaj.pdf");
    std::ofstream(path) << "older";
    seam.answers.push_back(true);
    {
        // The limit lasts only for this block, so reading the file afterwards is not limited.
        testing_support::FileSizeLimit full(20000);
        exportTo(path);
    }
    EXPECT_EQ(seam.shown.at(3), "stop|Print Wizard|The PDF file cannot be written: " + path + "\r\nFile too large");
    EXPECT_EQ(read(path), "older");
    EXPECT_EQ(modal, std::vector<std::string>{"pdfgrid"});
}

// A 200-byte limit leaves room for neither file. The message about the settings names the file by
// its full path, built from the current folder, and no partial settings file remains.
TEST_F(GridPdf, ASettingsFileThatCannotBeSavedIsNamedWithItsFullPath) {
    listWindow({{"1", "Петров"}});
    const std::string path = folder.file("izvestaj.pdf");
    {
        // Room for neither the settings file nor the report.
        testing_support::FileSizeLimit full(200);
        exportTo(path);
    }
    const std::string settings = (std::filesystem::current_path() / "reports.cfg").string();
    EXPECT_NE(std::find(seam.shown.begin(), seam.shown.end(),
                        "stop|Print Wizard|The settings file cannot be written: " + settings + "\r\nFile too large"),
              seam.shown.end());
    EXPECT_FALSE(std::filesystem::exists("reports.cfg"));
}

// The text grows one letter at a time until its printed length at 12 reaches 190. The window opens
// with printing disabled, landscape is chosen, and the result is a landscape Letter page holding
// the whole text.
TEST_F(GridPdf, ATableTooWideWaitsInTheSettingsWindow) {
    // A name wider than a Letter page's printable width in portrait, narrower than in landscape.
    std::string wide;
    while (gridreport::PRINTLEN(wide, 12) < 190) wide += "Ш";
    listWindow({{"1", wide}});
    bool printEnabled = true;
    actInModal = [&] {
        printEnabled = ui::Ctl("pdfgrid", "browseprint1").enabled();
        ui::Ctl("pdfgrid", "paperorientation").value(1);  // Landscape
        ui::detail::invoke(ui::detail::control("pdfgrid", "browseprint1").on.click);
    };
    const std::string path = folder.file("siroko.pdf");
    exportTo(path);
    EXPECT_EQ(modal, std::vector<std::string>{"pdfgrid"});
    EXPECT_FALSE(printEnabled);
    EXPECT_EQ(seam.shown.back(), "open|" + path);
    EXPECT_EQ(testing_support::pdfInfo(path).pageSize, "792 x 612 pts (letter)");
    EXPECT_NE(testing_support::pdfText(path).find(wide), std::string::npos);
}

// A name wider than a Letter page's printable width in portrait, narrower
// than in landscape: the settings window comes up, and landscape makes it fit.
std::string tooWideForPortrait() {
    std::string wide;
    while (gridreport::PRINTLEN(wide, 12) < 190) wide += "Ш";
    return wide;
}

// The pages of a PDF file as pdftotext reads them.
std::vector<std::string> pagesOf(const std::string& path) {
    std::vector<std::string> pages;
    std::string text = testing_support::pdfText(path);
    // at starts each page just past the previous form feed.
    for (std::size_t at = 0, end; (end = text.find('\f', at)) != std::string::npos; at = end + 1)
        pages.push_back(text.substr(at, end - at));
    return pages;
}

// A wrapped row near the page's end starts the next page: its last lines,
// the page's footer and its page number all stand on the paper.
TEST_F(GridPdf, AWrappedRowNearThePageEndStartsTheNextPage) {
    std::vector<std::vector<std::string>> rows = {{"1", tooWideForPortrait()}};
    for (int i = 2; i <= 31; ++i) rows.push_back({std::to_string(i), "Ред " + std::to_string(i)});
    rows.push_back({"32", "Прв ред\r\nВтор ред\r\nТрет ред\r\nЧетврт ред\r\nПоследен ред"});
    listWindow(rows);
    // The settings choose landscape so the wide row fits, turn on word wrap, put the page number
    // at the bottom, and give a footer. Both pages must then carry that footer and their number.
    actInModal = [] {
        const auto ctl = [](const char* name) { return ui::Ctl("pdfgrid", name); };
        ctl("paperorientation").value(1);  // Landscape: the table fits
        ctl("wordwrap").value(1);
        ctl("pageno").value(3);  // Bottom
        ctl("Footer1").text("Крај на страната");
        ui::detail::invoke(ui::detail::control("pdfgrid", "browseprint1").on.click);
    };
    const std::string path = folder.file("prelom.pdf");
    exportTo(path);
    ASSERT_EQ(seam.shown.back(), "open|" + path);
    // Letter in landscape, 215.9 mm high: rows from 25 mm, the page full
    // from 185.9 mm with the footer's line kept; 31 rows reach 180 mm, where
    // the five lines of row 32 would pass the page's end.
    const std::vector<std::string> pages = pagesOf(path);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("Крај на страната"), std::string::npos) << pages[i];
        EXPECT_NE(pages[i].find("Page No. :" + std::to_string(i + 1)), std::string::npos) << pages[i];
    }
    EXPECT_NE(pages[0].find("Ред 31"), std::string::npos);
    for (const char* line : {"Прв ред", "Втор ред", "Трет ред", "Четврт ред", "Последен ред"})
        EXPECT_NE(pages[1].find(line), std::string::npos) << line << "\n" << pages[1];
    // No word may rise above the page or fall below its height of 215.9.
    for (const auto& word : testing_support::pdfWords(path)) {
        EXPECT_GE(word.top, 0) << word.text;
        EXPECT_LE(word.bottom, 215.9) << word.text;
    }
}

// A line break inside a cell is a blank on one line under Truncate: the PDF
// shows no mark for a character without a glyph, and the words stay apart.
TEST_F(GridPdf, ALineBreakInACellIsABlankUnderTruncate) {
    listWindow({{"1", "Прв ред\r\nВтор ред"}, {"2", "Еден\nДва\rТри\tЧетири"}});
    const std::string path = folder.file("redovi.pdf");
    exportTo(path);
    EXPECT_EQ(testing_support::pdfTextComplaints(path), "");
    const std::string text = testing_support::pdfText(path);
    for (const char* t : {"Прв ред Втор ред", "Еден Два Три Четири"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement mark\n" << text;
}

// A saved column list whose amount column is narrower than its amounts, with
// nothing else in the file to measure the widths again, does not cut them.
TEST_F(GridPdf, ASavedWidthDoesNotCutAnAmount) {
    ui::defineWindow({.name = "frmLista", .title = "Листа", .width = 1000, .height = 600});
    ui::TextTable t(3);
    t.appendRow({"1", tooWideForPortrait(), "  250000.00"});
    t.appendRow({"2", "Бојан", "    1234.50"});
    ui::addGrid("frmLista", "grdLista").headers({"ID", "Назив", "Износ"}).widths({50, 200, 80}).justify({0, 0, 0}).rows(std::move(t));
    ini::File saved;
    const std::string section = "frmLista_grdLista";
    // Only the control name and the column list are saved, so nothing else in the file gives the
    // widths.
    saved.write(section, "controlname", section);
    saved.write(section, "gridprintdata1",
                gridreport::ATOC({shell::ValueList{"ID", 5.0, 1.0}, shell::ValueList{"Назив", 200.0, 1.0},
                                  shell::ValueList{"Износ", 3.0, 1.0}}));
    std::ofstream("reports.cfg", std::ios::binary) << saved.bytes();
    std::string amountWidth;
    actInModal = [&] {
        // Row 2, column 1 of the window's column table, read before printing.
        amountWidth = ui::Ctl("pdfgrid", "columns").rows().at(2, 1);
        ui::Ctl("pdfgrid", "paperorientation").value(1);  // Landscape: the table fits
        ui::detail::invoke(ui::detail::control("pdfgrid", "browseprint1").on.click);
    };
    const std::string path = folder.file("iznosi.pdf");
    exportTo(path);
    ASSERT_EQ(seam.shown.back(), "open|" + path);
    EXPECT_EQ(amountWidth, gridreport::mm2(gridreport::PRINTLEN("250000.00", 12)));
    const std::string text = testing_support::pdfText(path);
    for (const char* amount : {"250000.00", "1234.50"}) EXPECT_NE(text.find(amount), std::string::npos) << text;
}

// The text is made wider, up to 250, and Cancel is pressed in the settings window. After the
// dialog nothing more is shown, and no file is made.
TEST_F(GridPdf, CancelInTheSettingsWindowOpensNothing) {
    std::string wide;
    while (gridreport::PRINTLEN(wide, 12) < 250) wide += "Ш";
    listWindow({{"1", wide}});
    actInModal = [] { ui::detail::invoke(ui::detail::control("pdfgrid", "browseprintcancel").on.click); };
    exportTo(folder.file("otkazano.pdf"));
    EXPECT_EQ(modal, std::vector<std::string>{"pdfgrid"});
    EXPECT_EQ(seam.shown, std::vector<std::string>{"dialog|Export to PDF file"});
    EXPECT_FALSE(std::filesystem::exists(folder.file("otkazano.pdf")));
}

}  // namespace

namespace {

// The grid methods, as code outside the list window would ask for them.
TEST_F(GridPdf, GridMethodsPdfAndPrint) {
    listWindow({{"1", "Петров"}});
    ui::addButton("frmLista", "btnNe");
    gridreport::_INITPDFGRID();
    EXPECT_FALSE(ui::invokeMethod("frmLista", "btnNe", "PDF")) << "not a grid: left to the control";
    EXPECT_FALSE(ui::invokeMethod("frmLista", "grdLista", "Export")) << "no such method";
    EXPECT_TRUE(seam.shown.empty());
    EXPECT_TRUE(ui::invokeMethod("frmLista", "grdLista", "pdf"));
    EXPECT_EQ(seam.shown, std::vector<std::string>{"wait|Please wait while exporting to PDF"});
    EXPECT_EQ(testing_support::pdfInfo(folder.file("frmLista_grdLista.pdf")).pages, 1);
    EXPECT_TRUE(ui::invokeMethod("frmLista", "grdLista", "PRINT"));
    EXPECT_EQ(seam.shown.back(), "preview|1");
}

}  // namespace
