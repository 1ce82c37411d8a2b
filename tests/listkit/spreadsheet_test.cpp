// The list's workbook, read back from the .xlsx file.
#include "listkit/spreadsheet_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "support/failure_text.h"
#include "support/file_size_limit.h"

namespace {

// Runs unzip -p through a shell pipe and gathers its standard output in 4096-byte reads. The
// archive path is single-quoted, the member name is not, and the text is empty when the pipe
// cannot be opened.
std::string unzip(const std::filesystem::path& file, const char* member) {
    const std::string command = "unzip -p '" + file.string() + "' " + member;
    std::FILE* p = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; p && (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    if (p) ::pclose(p);
    return out;
}

// Gives, for every match in order, its first capture group, or the whole match when the pattern
// has none: fontId="([0-9]+)" on fontId="2" gives 2.
std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back(it->size() > 1 ? (*it)[1].str() : it->str());
    return out;
}

// Cuts from the first open up to the first close after it, leaving the close out. If either is
// absent the result is empty, so later lookups find nothing.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const auto a = text.find(open);
    const auto b = text.find(close, a);
    return a == std::string::npos || b == std::string::npos ? "" : text.substr(a, b - a);
}

// A cell style of the workbook, as the sheet refers to it by number.
struct CellStyle {
    std::string font, fill, border, numberFormat;
};

// Each test works in its own folder under the temporary directory, named by the process id. After
// write() the fixture holds the sheet's XML and its styles resolved by number, for styleOf and
// textOf.
class Spreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("listkit-xlsx-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Fonts, fills and borders are listed in document order, so that their positions match the
    // fontId, fillId and borderId numbers an xf uses.
    void write(const listkit::ExportTable& t) {
        file = folder / "Корисници_20261210_101500.xlsx";
        // The text is empty when the write succeeded. A failed ASSERT returns only from this
        // helper, so the calling test goes on with an empty sheet.
        ASSERT_EQ(testing_support::said(listkit::writeSpreadsheet(file.string(), "Корисници", t)), "");
        sheet = unzip(file, "xl/worksheets/sheet1.xml");
        const std::string styles = unzip(file, "xl/styles.xml");
        fonts = matches(between(styles, "<fonts", "</fonts>"), "<font>(.*?)</font>");
        fills = matches(between(styles, "<fills", "</fills>"), "<fill>(.*?)</fill>");
        borders = matches(between(styles, "<borders", "</borders>"), "<border>(.*?)</border>");
        // The xf elements are kept in order, so xfs[n] is the style a cell's s="n" names. A
        // missing attribute counts as 0, and a format id with no numFmt element leaves
        // numberFormat empty.
        for (const auto& xf : matches(between(styles, "<cellXfs", "</cellXfs>"), "(<xf [^>]*>)")) {
            auto attribute = [&](const char* name) {
                const auto v = matches(xf, std::string(name) + "=\"([0-9]+)\"");
                return v.empty() ? 0u : std::stoul(v[0]);
            };
            const auto formats =
                matches(styles, "numFmtId=\"" + std::to_string(attribute("numFmtId")) + "\" formatCode=\"([^\"]*)\"");
            xfs.push_back({fonts.at(attribute("fontId")), fills.at(attribute("fillId")),
                           borders.at(attribute("borderId")), formats.empty() ? "" : formats[0]});
        }
    }
    // The cell's style and its text, which must be held as text.
    CellStyle styleOf(const std::string& ref) {
        // Exactly one styled cell of that reference is expected. None adds a failure and returns
        // an empty style.
        const auto s = matches(sheet, "<c r=\"" + ref + "\" s=\"([0-9]+)\"");
        EXPECT_EQ(s.size(), 1u) << ref;
        return s.empty() ? CellStyle{} : xfs.at(std::stoul(s[0]));
    }
    std::string textOf(const std::string& ref) {
        // Only an inline string cell matches, and its text comes back still XML-escaped. Any other
        // cell gives "<no text>", which no expected value equals.
        const auto t = matches(sheet, "<c r=\"" + ref + "\" s=\"[0-9]+\" t=\"inlineStr\"><is><t[^>]*>([^<]*)</t>");
        return t.empty() ? "<no text>" : t[0];
    }

    std::filesystem::path folder, file;
    std::string sheet;
    std::vector<std::string> fonts, fills, borders;
    std::vector<CellStyle> xfs;
};

// Font, fill and border bodies are compared as whole strings, so these must match the written XML
// byte for byte, attribute order included.
const char* const arial12 = "<sz val=\"12\"/><color theme=\"1\"/><name val=\"Arial\"/><family val=\"2\"/>";
const char* const arial12Bold = "<b/><sz val=\"12\"/><color theme=\"1\"/><name val=\"Arial\"/><family val=\"2\"/>";
const char* const headerFill =
    "<patternFill patternType=\"solid\"><fgColor rgb=\"FFFF99CC\"/><bgColor indexed=\"64\"/></patternFill>";
const char* const noFill = "<patternFill patternType=\"none\"/>";
const char* const bottomBorder = "<left/><right/><top/><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/>";
const char* const noBorder = "<left/><right/><top/><bottom/><diagonal/>";

TEST_F(Spreadsheet, TitleCaptionsAndLinesAsText) {
    ui::TextTable lines(3);
    lines.appendRow({"1", "Ана & <Б>", "1234"});
    lines.appendRow({"2", "", "0012"});
    write({{"ID", "Име ^", "Износ"}, lines});

    EXPECT_EQ(textOf("A1"), "Корисници");
    const CellStyle title = styleOf("A1");
    EXPECT_EQ(title.font, arial12Bold);
    EXPECT_EQ(title.fill, noFill);
    EXPECT_EQ(title.numberFormat, "@");
    // The title stands in row 1, the captions in row 3 and the lines from row 4, with no row 2
    // element at all.
    EXPECT_EQ(sheet.find("<row r=\"2\""), std::string::npos);

    for (const char* ref : {"A3", "B3", "C3"}) {
        const CellStyle caption = styleOf(ref);
        EXPECT_EQ(caption.font, arial12Bold) << ref;
        EXPECT_EQ(caption.fill, headerFill) << ref;
        EXPECT_EQ(caption.border, bottomBorder) << ref;
        EXPECT_EQ(caption.numberFormat, "@") << ref;
    }
    EXPECT_EQ(textOf("B3"), "Име ^");
    // The rest of row 3 is bold, without the colour and the border.
    const auto rowStyle = matches(sheet, "<row r=\"3\" [^>]*s=\"([0-9]+)\"");
    ASSERT_EQ(rowStyle.size(), 1u);
    EXPECT_EQ(xfs.at(std::stoul(rowStyle[0])).font, arial12Bold);
    EXPECT_EQ(xfs.at(std::stoul(rowStyle[0])).fill, noFill);

    EXPECT_EQ(textOf("B4"), "Ана &amp; &lt;Б&gt;");
    EXPECT_EQ(textOf("C4"), "1234");  // a number stays text
    EXPECT_EQ(textOf("C5"), "0012");
    const CellStyle value = styleOf("C4");
    EXPECT_EQ(value.font, arial12);
    EXPECT_EQ(value.border, noBorder);
    EXPECT_EQ(value.numberFormat, "@");
    EXPECT_EQ(sheet.find("t=\"n\""), std::string::npos);
    EXPECT_EQ(matches(sheet, "<v>").size(), 0u);  // no cell holds a number
}

TEST_F(Spreadsheet, FirstRowFrozenEveryColumnTextAndFitted) {
    ui::TextTable lines(2);
    lines.appendRow({"1", "Петар Петровски"});
    write({{"ID", "Име"}, lines});
    // ySplit 1 with top-left cell A2 keeps row 1 in view while the rest scrolls.
    EXPECT_NE(sheet.find("<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"),
              std::string::npos);
    const auto cols = matches(sheet, "(<col [^>]*/>)");
    ASSERT_EQ(cols.size(), 3u);  // the two columns, then every other column of the sheet
    for (const auto& col : cols)
        EXPECT_EQ(xfs.at(std::stoul(matches(col, "style=\"([0-9]+)\"")[0])).font, arial12) << col;
    // 16384 is a sheet's last column, so the third col element covers every column after the two
    // in use.
    EXPECT_NE(cols[2].find("min=\"3\" max=\"16384\""), std::string::npos);
    const auto widths = listkit::fittedWidths("Корисници", {{"ID", "Име"}, lines});
    ASSERT_EQ(widths.size(), 2u);
    // Корисници has 9 letters and Петар Петровски 15, and each width must exceed 1.2 per letter of
    // its column's longest text.
    EXPECT_GT(widths[0], 9 * 1.2);   // the title counts in column 1
    EXPECT_GT(widths[1], 15 * 1.2);  // the longest name
}

TEST_F(Spreadsheet, AllThirtySixCaptionsGetTheHeaderColourAndBorder) {
    std::vector<std::string> captions;
    for (int c = 1; c <= 36; ++c) captions.push_back("К" + std::to_string(c));
    ui::TextTable lines(36);
    lines.appendRow(captions);
    write({captions, lines});
    // A is the 1st column, Z the 26th and AJ the 26 + 10 = 36th, so AK, the 37th, must hold
    // nothing.
    for (const char* ref : {"A3", "Z3", "AJ3"}) {
        EXPECT_EQ(styleOf(ref).fill, headerFill) << ref;
        EXPECT_EQ(styleOf(ref).border, bottomBorder) << ref;
    }
    EXPECT_EQ(matches(sheet, "<c r=\"[A-Z]+3\"").size(), 36u);
    EXPECT_EQ(sheet.find("<c r=\"AK3\""), std::string::npos);
}

TEST_F(Spreadsheet, WithoutCaptionsTheLinesStartOnRowThree) {
    ui::TextTable lines(2);
    lines.appendRow({"1", "Ана"});
    write({{}, lines});
    // Even without captions the first line goes to row 3, and neither the cell nor the row gets
    // the caption style.
    EXPECT_EQ(textOf("B3"), "Ана");
    EXPECT_EQ(styleOf("B3").fill, noFill);
    EXPECT_EQ(matches(sheet, "<row r=\"3\" [^>]*s=\"").size(), 0u);
}

TEST_F(Spreadsheet, AFileThatCannotBeWrittenLeavesNothing) {
    ui::TextTable lines(1);
    lines.appendRow({"1"});
    const auto missing = folder / "missing" / "a.xlsx";
    // The absent parent folder is not created, and the message is the system's text for the
    // failing call.
    EXPECT_EQ(testing_support::said(listkit::writeSpreadsheet(missing.string(), "Т", {{"ID"}, lines})), "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // A disk that takes no more than a few bytes of a file.
    {
        // The limit object lives only within these braces. The emptiness check below shows that a
        // write cut short leaves no partial file.
        testing_support::FileSizeLimit full(100);
        EXPECT_EQ(testing_support::said(listkit::writeSpreadsheet((folder / "a.xlsx").string(), "Т", {{"ID"}, lines})), "File too large");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The library makes the workbook's parts in temporary files of its own before
// it packs them: a part that could not be written whole (a full temporary
// folder) leaves no workbook, although the packed file itself would fit.
TEST_F(Spreadsheet, APartThatCouldNotBeWrittenWholeLeavesNoFile) {
    ui::TextTable lines(2);
    for (int n = 1; n <= 3000; ++n) lines.appendRow({std::to_string(n), "Ана Петровска"});
    {
        testing_support::FileSizeLimit full(64 * 1024);
        EXPECT_EQ(testing_support::said(listkit::writeSpreadsheet((folder / "a.xlsx").string(), "Т", {{"ID", "Име"}, lines})),
                  "File too large");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The same list is written whole when its parts fit.
    write({{"ID", "Име"}, lines});
    // Lines start on row 4, so line n lands on row n + 3, and the 3000th on row 3003.
    EXPECT_EQ(textOf("A3003"), "3000");
}

TEST_F(Spreadsheet, TextsThatReadAsTheFormatsEscapeShowThemselves) {
    struct Case {
        const char* stored;
        const char* written;
    };
    // A run _xHHHH_ of four hex digits, with x or X, gets _x005F put before it so that it shows as
    // typed. A run lacking the digits or an underscore at either end stays unchanged.
    const Case cases[] = {
        {"a_x000D_b", "a_x005F_x000D_b"},
        {"_x0041_", "_x005F_x0041_"},
        {"_X00e9_", "_x005F_X00e9_"},
        {"_x005F_", "_x005F_x005F_"},  // an escaped underscore typed as such
        {"__x0041__", "__x005F_x0041__"},
        {"_x0041__x0042_", "_x005F_x0041__x005F_x0042_"},
        {"_x00zz_ _x0041 x0041_ _x_", "_x00zz_ _x0041 x0041_ _x_"},  // no escape: unchanged
        {"tab\there", "tab\there"},
        {"ctl\x01", "ctl_x0001_"},  // libxlsxwriter's own escape, not doubled
    };
    ui::TextTable lines(1);
    for (const Case& c : cases) lines.appendRow({c.stored});
    write({{"_x0041_"}, lines});
    EXPECT_EQ(textOf("A3"), "_x005F_x0041_");
    int row = 4;
    for (const Case& c : cases) EXPECT_EQ(textOf("A" + std::to_string(row++)), c.written) << c.stored;
}

// Stored bytes that are no text the sheet may hold: the sheet stays
// well-formed and every cell keeps the rest of its text.
TEST_F(Spreadsheet, BytesASheetCannotHoldAreReplacedOrLeftOutAndTheRestKept) {
    using namespace std::string_literals;
    const std::string replacement = "\xEF\xBF\xBD";
    // Each invalid byte becomes a replacement of its own: five for the five bytes of another
    // encoding, two for C0 AF, and one for a lead byte cut off at the end.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF" "b", "a" + replacement + "b"},                                 // a byte of another encoding
        {"\xCF\xE5\xF2\xE0\xF0", replacement + replacement + replacement + replacement + replacement},
        {"Ана\xD0", "Ана" + replacement},                                       // a letter cut short
        {"\xC0\xAF", replacement + replacement},                               // an overlong form
        {"x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz"},                              // U+FFFE, U+FFFF
        {"пред\0после"s, "предпосле"},                                          // NUL
        {"\0на почеток"s, "на почеток"},
        {"\xC2\x85 \xE2\x80\xA8 \xEF\xBF\xBD", "\xC2\x85 \xE2\x80\xA8 \xEF\xBF\xBD"},  // characters kept as they are
    };
    ui::TextTable lines(1);
    for (const auto& [stored, written] : cases) lines.appendRow({std::string_view(stored)});
    write({{"Име\xFF"}, lines});
    EXPECT_EQ(textOf("A3"), "Име" + replacement);
    int row = 4;
    for (const auto& [stored, written] : cases) EXPECT_EQ(textOf("A" + std::to_string(row++)), written) << stored;
    // The shell returns the status of the pipe's last command, so this passes only when xmllint
    // finds the sheet well-formed.
    EXPECT_EQ(std::system(("unzip -p '" + file.string() + "' xl/worksheets/sheet1.xml | xmllint --noout -").c_str()), 0);
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(SpreadsheetCell, TheFirstTextLongerThanACellIsFoundByLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;
        bool fits;
    };
    // Ж counts once though it takes two bytes, while U+1F600 counts twice, so 32766 + 2 passes
    // 32767. _x0041_ grows to the 13 units of _x005F_x0041_: 2520 × 13 = 32760 fits, but 4681
    // copies reach 60853.
    const Case cases[] = {
        {"exactly the limit", std::string(32767, 'c'), true},
        {"one more", std::string(32768, 'c'), false},
        {"Cyrillic at the limit", repeated("Ж", 32767), true},
        {"Cyrillic beyond", repeated("Ж", 32768), false},
        // beyond the 16-bit range a character counts twice
        {"wide character past the limit", std::string(32766, 'a') + "\U0001F600", false},
        {"wide character at the limit", std::string(32765, 'a') + "\U0001F600", true},
        // the escaped underscores count too
        {"escapes grow past the limit", repeated("_x0041_", 4681), false},
        {"escapes within the limit", repeated("_x0041_", 2520), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TextTable lines(3);
        lines.appendRow({"1", "Ана", "x"});
        lines.appendRow({"2", "Б", c.text});
        lines.appendRow({"3", std::string(40000, 'z'), "y"});
        const auto place = listkit::overlongCell({{"ID", "Име", "Опис"}, lines});
        ASSERT_TRUE(place);
        EXPECT_EQ(place->line, c.fits ? 3u : 2u);
        EXPECT_EQ(place->column, c.fits ? 2u : 3u);
    }
    ui::TextTable fine(1);
    fine.appendRow({std::string(32767, 'c')});
    EXPECT_FALSE(listkit::overlongCell({{}, fine}));
}

TEST_F(Spreadsheet, ATextLongerThanACellLeavesNoFile) {
    ui::TextTable lines(2);
    lines.appendRow({"1", std::string(32768, 'c')});
    // Any message will do here; what counts is that no file is left behind.
    EXPECT_NE(testing_support::said(listkit::writeSpreadsheet((folder / "a.xlsx").string(), "Т", {{"ID", "Опис"}, lines})), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(SpreadsheetName, TitleAndTimeWithUnfitCharactersReplaced) {
    EXPECT_EQ(listkit::spreadsheetFileName("Корисници", "20261210_101500"), "Корисници_20261210_101500.xlsx");
    // The characters :, / and " each become _ while blanks stay, then _ and the time and .xlsx
    // follow.
    EXPECT_EQ(listkit::spreadsheetFileName("Налози: 01/02 \"А\"", "t"), "Налози_ 01_02 _А__t.xlsx");
}

}  // namespace
