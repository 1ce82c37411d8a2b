// The report state from the report operation's parameters, the report's
// texts and paper list, and the reading of formatted numbers.
#include "gridreport/report_state.h"

#include <gtest/gtest.h>

#include "gridreport/paper.h"
#include "gridreport/settings.h"
#include "gridreport/texts.h"
#include "report_fixture.h"

namespace {

using namespace gridreport;
using report_fixture::table;

TEST(GridReportTexts, SixtySevenTextsByPosition) {
    const auto t = PDFINIT_MESSAGES();
    ASSERT_EQ(t.size(), 67u);
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "Nothing to print"}, {10, "Total Width :"}, {23, "Top"}, {24, "Bottom"}, {34, "Printer: "},
        {39, "Top"}, {40, "Right"}, {41, "Left"}, {42, "Bottom"}, {49, "Page No. :"}, {57, "Include"},
        {65, "There is an error in Merge Head definition in line no."},
        {67, "All the previous report configuration for this report will be lost! Are you sure to reset the form?"},
    };
    // Positions count from one, so text n is read at index n - 1; the same word can sit at more
    // than one position, as Top at 23 and 39.
    for (const auto& [n, text] : cases) EXPECT_EQ(t[n - 1], text) << n;
}

TEST(GridReportPaper, ListAndNumbers) {
    const auto& p = paperNames();
    // The list has 119 entries, and its last entry, User Defined, stands apart from the sizes
    // before it.
    ASSERT_EQ(p.size(), 119u);
    EXPECT_EQ(p[0], "Letter 8 1/2 x 11 in");
    EXPECT_EQ(p[8], "A4 210 x 297 mm");
    EXPECT_EQ(p[21], "Envelope #12 4 \\276 x 11");
    EXPECT_EQ(p[28], "Envelope C3  324 x 458 mm");
    EXPECT_EQ(p[118], "User Defined");
    // An entry below the last gives its own number, as 9 for 9, while entry 119 is number 256;
    // paperEntry maps back, and 0 lands on entry 1.
    EXPECT_EQ(paperNumber(9), 9);
    EXPECT_EQ(paperNumber(119), 256);
    EXPECT_EQ(paperEntry(0), 1);
    EXPECT_EQ(paperEntry(256), 119);
    EXPECT_EQ(paperEntry(9), 9);
}

TEST(GridReportState, StartsFromTheGridAndTheDefaults) {
    const auto rows = table({{"1", "Ана"}, {"2", "Бојан"}});
    ReportRequest r;
    r.window = "frmKorisnici";
    r.grid = "grdKorisnici";
    const auto s = startReport(r, {&rows, {"ID", "Име ^"}, {1, 0}}, {"Laser", " pdf "}, "PDF");
    // The file name joins the window and the grid with an underscore and adds .pdf; the section is
    // the same name without the extension.
    EXPECT_EQ(s.CPDFFILENAME, "frmKorisnici_grdKorisnici.pdf");
    EXPECT_EQ(s.section(), "frmKorisnici_grdKorisnici");
    // The two grid rows give LINES = 2, and list mode stays off because the rows come from the
    // grid rather than from the request.
    EXPECT_EQ(s.LINES, 2u);
    EXPECT_FALSE(s.LARRAYMODE);
    EXPECT_EQ(s.FONTNUMBER, 5);  // "12"
    EXPECT_EQ(s.CURPAGESIZE, 1);
    // " pdf " matches the printer name "PDF", so the second printer in the list is chosen,
    // counting from 1.
    EXPECT_EQ(s.PRINTERNO, 2);   // trimmed and upper-cased
    ASSERT_EQ(s.COLUMNARR.size(), 2u);
    EXPECT_EQ(s.COLUMNARR[1].caption, "Име ^");
    EXPECT_EQ(s.COLUMNARR[0].justify, 1);
    EXPECT_TRUE(s.COLUMNARR[0].included());
    EXPECT_EQ(s.HEADER1, "");
}

TEST(GridReportState, ParametersThatSelectOrRefuse) {
    const auto rows = table({{"1"}});
    struct Case {
        std::vector<std::string> headers;
        double fontSize;
        std::string h1, h3;
        int fontNumber;
    } cases[] = {
        {{"A", "B", "C"}, 8, "A", "C", 1},
        {{"A"}, 72, "A", "", 16},
        {{"A", "B", "C", "D"}, 13, "", "", 1},  // four headers set none; 13 is not offered
    };
    // A single header fills only HEADER1; the offered sizes run from entry 1 at 8 points to entry
    // 16 at 72.
    for (const Case& c : cases) {
        ReportRequest r;
        r.headers = c.headers;
        r.fontSize = c.fontSize;
        const auto s = startReport(r, {&rows, {"ID"}, {0}}, {"Laser"}, "Other");
        EXPECT_EQ(s.HEADER1, c.h1);
        EXPECT_EQ(s.HEADER3, c.h3);
        EXPECT_EQ(s.FONTNUMBER, c.fontNumber);
        EXPECT_EQ(s.PRINTERNO, 1);  // no name matches: the first printer
    }
}

TEST(GridReportState, UserDefinedPaperStartsInTheWindow) {
    const auto rows = table({{"1"}});
    ReportRequest r;
    r.paper = 256;
    r.customWidth = 150;
    r.customHeight = 100;
    r.orientation = "L";
    const auto s = startReport(r, {&rows, {"ID"}, {0}}, {"PDF"}, "PDF");
    // Paper number 256 becomes entry 119, the custom width and height are kept as given, and "L"
    // selects Landscape.
    const Settings v = startingSettings(s, r);
    EXPECT_EQ(v.paper, 119);
    EXPECT_EQ(v.width, 150);
    EXPECT_EQ(v.height, 100);
    EXPECT_EQ(v.orientation, Landscape);
}

TEST(GridReportState, ListModeAndGrandTotals) {
    ReportRequest r;
    r.rows = table({{"a", "1,234.50 DB"}, {"b", "(12)"}, {"c", "***"}, {"d", "100"}});
    r.captions = {"Name", "Amount"};
    r.justify = {0, 1};
    r.sums = {{false, ""}, {true, "9,999.99"}};
    const auto s = startReport(r, {}, {"PDF"}, "PDF");
    // Rows given in the request switch on list mode, and the request's captions fill HEADERARR.
    EXPECT_TRUE(s.LARRAYMODE);
    EXPECT_EQ(s.HEADERARR[1], "Amount");
    // "1,234.50 DB" reads as -1234.5, "(12)" as -12 and "***" as 0, so the Amount sum is -1146.5;
    // the Name column has no sum and stays 0.
    EXPECT_DOUBLE_EQ(s._ASUM[1], -1234.5 - 12 + 0 + 100);
    EXPECT_DOUBLE_EQ(s._ASUM[0], 0);
}

TEST(GridReportNumbers, PlainNumberOfAFormattedNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"   1,234.50", "1234.50"}, {"(12.00)", "-12.00"}, {"5.00 DB", "-5.00"}, {"***", ""}, {"-3", "-3"},
        {"(12", "12"},
    };
    // Blanks and commas are dropped, enclosing parentheses or a trailing DB make the number
    // negative, and asterisks give an empty text; "(12" without its closing parenthesis keeps 12
    // unsigned.
    for (const auto& [in, out] : cases) EXPECT_EQ(PDFSTRIPCOMMA(in), out) << in;
    EXPECT_EQ(plainNumber("***"), 0);
}

TEST(GridReportNumbers, PictureFormatting) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234.5, "999,999.99", "  1,234.50"}, {12, "999", " 12"},    {-12, "999", "-12"},
        {1234, "999", "***"},                 {-123, "999", "***"}, {0.005, "9.99", "0.01"},
    };
    // The result is always as wide as the picture, so 12 in "999" pads to " 12"; a value needing
    // more places, such as -123, fills with asterisks, and 0.005 rounds up to 0.01.
    for (const auto& [value, picture, out] : cases) EXPECT_EQ(formatPicture(value, picture), out) << value;
}

TEST(GridReportMerge, RowsThatOverlapOrRunBackwardsAreRefused) {
    struct Case {
        std::vector<MergeRow> rows;
        std::vector<MergeRow> accepted;
        std::vector<int> refused;
    } cases[] = {
        {{{1, 2, "A"}, {2, 3, "B"}}, {{1, 2, "A"}}, {2}},
        {{{1, 2, ""}, {5, 1, ""}, {3, 4, ""}}, {{1, 2, ""}, {3, 4, ""}}, {2}},
        // Compared with the last accepted row, not the row before: 3 lies inside 1 to 5.
        {{{1, 5, ""}, {6, 2, ""}, {3, 4, ""}}, {{1, 5, ""}}, {2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<int> refused;
        // A row is refused when it runs backwards or starts at or before the end of the last
        // accepted row, so {2, 3} after {1, 2} is refused; refused rows are numbered from 1.
        EXPECT_EQ(checkedMergeRows(c.rows, &refused), c.accepted);
        EXPECT_EQ(refused, c.refused);
    }
}

}  // namespace
