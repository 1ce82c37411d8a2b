// The column list's checks: widths a column may take, and its include flag.
#include "gridreport/column_checks.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace {

using namespace gridreport;

// The cases share one report state and run in order, so a refused width leaves the width an
// earlier case stored; at one millimetre a character, column 0's widest text "12345" gives 5, and
// 4.99 is then refused with 5 kept.
TEST(GridReportColumnChecks, WidthsAColumnMayTake) {
    // One millimetre a character. The overviews and reports align every column
    // left: their amounts are refused a width below their texts all the same.
    const ui::TextTable rows = report_fixture::table({
        {"12345", "Ана Петровска", "  250000.00", "  1111100", "15.12.2026", "000001"},
        {"7", "Бојан", "    1234.50", "       50", "16.12.2026", "000020"},
    });
    // The last list gives each column's justification; here column 0 alone has 1, and the case
    // names call it right-justified.
    ReportState s = report_fixture::report(rows, {"ID", "Име", "Износ", "Бруто", "Датум", "Шифра"}, {1, 0, 0, 0, 0, 2});
    struct Case {
        const char* what;
        SelectedColumn column;
        double width;
        bool accepted;
        // For a refused width this is the widest trimmed text: "250000.00" gives 9 and "1111100"
        // gives 7.
        double stored;  // the column's width afterwards
    } cases[] = {
        {"right-justified, wider than its texts", 0, 6, true, 6},
        {"right-justified, as wide as its widest text", 0, 5, true, 5},
        {"right-justified, narrower: a number would lose digits", 0, 4.99, false, 5},
        {"a name may be cut or wrapped", 1, 3, true, 3},
        {"left-justified amounts, narrower", 2, 3, false, 9},
        {"left-justified amounts, as wide as the widest", 2, 9, true, 9},
        {"left-justified whole amounts, narrower", 3, 3, false, 7},
        {"a date is text", 4, 2, true, 2},
        {"a code with its leading zeros is text", 5, 2, true, 2},
        {"nothing selected: nothing stored", std::nullopt, 1, true, 0},
        {"beyond the columns: nothing stored", 7, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept so that a case with no column or one past the end can check that no width moved.
        const std::vector<Column> before = s.COLUMNARR;
        EXPECT_EQ(PDFCOLUMNSIZEVERIFY(s, c.column, c.width), c.accepted);
        if (c.column && *c.column < s.COLUMNARR.size())
            EXPECT_EQ(s.COLUMNARR[*c.column].width, c.stored);
        else
            for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(s.COLUMNARR[i].width, before[i].width);
    }
}

TEST(GridReportColumnChecks, TypedWidths) {
    // Accepted widths run from 0 to 9999.99 with blanks around them allowed and an exponent read;
    // 10000, a negative, nan, a trailing letter or an empty text give no width.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"10", 10},        {" 12.5 ", 12.5}, {"9999.99", 9999.99}, {"0", 0},          {"", std::nullopt},
        {"abc", std::nullopt}, {"1e3", 1000}, {"10000", std::nullopt}, {"-1", std::nullopt}, {"nan", std::nullopt},
        {"5x", std::nullopt},
    };
    for (const auto& [typed, width] : cases) EXPECT_EQ(typedWidth(typed), width) << typed;
}

TEST(GridReportColumnChecks, IncludeFlagAndJustification) {
    const ui::TextTable rows = report_fixture::table({{"1", "Ана", "x"}});
    ReportState s = report_fixture::report(rows, {"ID", "Име", "Ц"}, {1, 0, 2});
    // The third argument is stored as the column's include flag, and the call reports success.
    EXPECT_TRUE(PDFCOLUMNSELECTED(s, 0, 2));
    EXPECT_EQ(s.COLUMNARR[0].include, 2);
    EXPECT_TRUE(PDFCOLUMNSELECTED(s, 0, 1));
    EXPECT_EQ(s.COLUMNARR[0].include, 1);
    EXPECT_TRUE(PDFGRIDTOGGLE(s, 1, 7));  // any value but 1 leaves the column out
    EXPECT_EQ(s.COLUMNARR[1].include, 2);
    // With no column selected the call still succeeds.
    EXPECT_TRUE(PDFCOLUMNSELECTED(s, std::nullopt, 2));
    // Column 0, justified 1, gives false here, while columns justified 0 or 2 give true, as does
    // nothing for no selection.
    EXPECT_FALSE(PDFEDITCOLDETAILS(s, 0));
    EXPECT_TRUE(PDFEDITCOLDETAILS(s, 1));
    EXPECT_TRUE(PDFEDITCOLDETAILS(s, 2));
    EXPECT_FALSE(PDFEDITCOLDETAILS(s, std::nullopt));
    // Both calls take no state and give a fixed answer.
    EXPECT_TRUE(PDFCOLUMNSUMCHANGED());
    EXPECT_FALSE(PDFCOLUMNTYPEVERIFY());
}

}  // namespace
