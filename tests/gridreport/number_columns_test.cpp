// Which cells are numbers, and so which columns the report prints whole:
// amounts as the lists show them are; dates, codes kept with leading zeros
// and texts are not.
#include "gridreport/number_columns.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace {

using gridreport::numberText;

TEST(GridReportNumberColumns, NumberTexts) {
    const std::pair<const char*, bool> cases[] = {
        // Amounts as the order lists show them (two decimals, right-aligned) and
        // as the payment lists show them (whole, right-aligned in 9 places).
        {"1234.50", true},
        {"   250000.00", true},
        {"     0.07", true},
        {"  1111100", true},
        {"0", true},
        {"0.50", true},
        {"-12.00", true},
        {"1,234.50", true},
        {"12,345,678", true},
        {"*********", true},  // too wide for its place: stands for a number
        // Codes kept with their leading zeros.
        {"000001", false},
        {"000000", false},
        {"0101990450011", false},
        {"00", false},
        {"0,123", false},
        // Dates and other texts.
        {"15.12.2026", false},
        {"  .  .    ", false},
        {"Ф-2026/117", false},
        {"0101990450011ABC", false},
        {"12/2026", false},
        {"1.2.3", false},
        {"12.", false},
        {".5", false},
        {"-", false},
        {"1 234", false},
        {"1234,5", false},
        {"1,23", false},
        {"1234,567", false},
        {"1e3", false},
        {"+5", false},
        {"12\r\n34", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(numberText(text), number) << '"' << text << '"';
}

TEST(GridReportNumberColumns, AColumnOfNumbersHasOneAndNothingElse) {
    const ui::TextTable rows = report_fixture::table({
        {"   1234.50", "15.12.2026", "000001", "1", "", "  ", "Ана", "12"},
        {"  250000.00", "16.12.2026", "000002", "", "", "", "1", "000003"},
        {"", "", "12", "20", "", "", "2", "4"},
    });
    EXPECT_EQ(gridreport::numberColumns(rows),
              (std::vector<bool>{true, false, false, true, false, false, false, false}));
}

}  // namespace
