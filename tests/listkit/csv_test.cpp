// The CSV file's bytes and its name.
#include "listkit/csv.h"

#include <gtest/gtest.h>

namespace {

// The column count is taken from the first row, so every call passes at least one row.
ui::TextTable lines(std::initializer_list<std::vector<std::string>> rows) {
    ui::TextTable t(rows.begin()->size());
    for (const auto& r : rows) t.appendRow(r);
    return t;
}

// The captions record comes first; UTF-8 letters pass through unchanged.
TEST(Csv, EveryFieldQuotedEveryRecordEndedByCarriageReturnAlone) {
    const auto t = lines({{"1", "Ана"}, {"2", "Б"}});
    EXPECT_EQ(listkit::csvBytes({{"ID", "Назив"}, t}), "\"ID\",\"Назив\"\r\"1\",\"Ана\"\r\"2\",\"Б\"\r");
}

// A quote inside a field is doubled; commas, CR and LF inside quotes are kept as they are.
TEST(Csv, QuotesDoubledCommasAndLineBreaksKept) {
    const auto t = lines({{"1", "Фирма \"Тест\"", "a,b", "ред\r\nдва\n"}, {"", "\"", "", ""}});
    EXPECT_EQ(listkit::csvBytes({{"ID", "Име ^", "x", "y"}, t}),
              "\"ID\",\"Име ^\",\"x\",\"y\"\r"
              "\"1\",\"Фирма \"\"Тест\"\"\",\"a,b\",\"ред\r\nдва\n\"\r"
              "\"\",\"\"\"\",\"\",\"\"\r");
}

// Empty captions write no captions record.
TEST(Csv, WithoutCaptionsOnlyTheLines) {
    const auto t = lines({{"1", "x"}});
    EXPECT_EQ(listkit::csvBytes({{}, t}), "\"1\",\"x\"\r");
}

// Lists of several megabytes go out in pieces, written while the next is made.
ui::TextTable bigList(std::size_t rows) {
    // Every seventh row, r = 0, 7, 14 and so on, holds quotes to double, and the third column runs
    // from 0 to 49 characters.
    ui::TextTable t(3);
    for (std::size_t r = 0; r < rows; ++r)
        t.appendRow({std::to_string(r), r % 7 ? "Ана Петровска" : "Фирма \"Тест\"", std::string(r % 50, 'x')});
    return t;
}

TEST(Csv, AListOfManyPiecesIsTheSameBytesInOrder) {
    const ui::TextTable t = bigList(100000);
    std::string expected = "\"ID\",\"Назив\",\"x\"\r";
    for (std::size_t r = 0; r < t.rows(); ++r)
        expected += "\"" + t.at(r, 0) + "\",\"" + listkit::_PARSEQUOTE(t.cell(r, 1)) + "\",\"" + t.at(r, 2) + "\"\r";
    std::size_t pieces = 0;
    std::string written;
    // The writer is called once per piece; returning true lets the export go on.
    listkit::writeCsv({{"ID", "Назив", "x"}, t}, [&](std::string_view piece) {
        ++pieces;
        written += piece;
        return true;
    });
    EXPECT_GT(pieces, 3u);
    EXPECT_EQ(written.size(), expected.size());
    // Comparing with == keeps a failure from printing megabytes of text.
    EXPECT_TRUE(written == expected);
}

// The file as a plain writer makes it, field by field and byte by byte: what
// the buffered copies must match.
std::string plainCsv(const std::vector<std::vector<std::string>>& records) {
    // The reference writer quotes each field, doubles each quote byte and ends the record with a
    // lone CR, with no fast paths.
    std::string out;
    for (const auto& record : records)
        for (std::size_t i = 0; i < record.size(); ++i) {
            out += '"';
            for (const char ch : record[i]) out += ch == '"' ? std::string(2, '"') : std::string(1, ch);
            out += i + 1 == record.size() ? "\"\r" : "\",";
        }
    return out;
}

TEST(Csv, CellsAroundTheFastCopiesAreTheBytesOfAPlainWriter) {
    // Lengths about the sixteen-byte copies, quotes and separators at either
    // end, several-byte letters cut nowhere, and one cell longer than a piece.
    const std::vector<std::string> cells = {
        "", "a", "\"", "\"\"", "a,b", ",", "x\r\ny", "\n", "\r", "Ана", "Ѓорѓи \"Љ\"", "€",
        std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'), std::string(31, 'q'),
        std::string(32, 'w') + "\"", "\"" + std::string(33, 'e'), "\",\"", std::string(8, ' '),
    };
    // Over a megabyte in one cell, larger than one piece, with quotes and a comma at its ends.
    const std::string huge = "\"" + std::string(1200000, 'h') + "\",ж";
    constexpr std::size_t columns = 5, rows = 30000;
    ui::TextTable t(columns);
    std::vector<std::vector<std::string>> records = {{"ID", "Назив \"ш\"", "", "a,b", "x"}};
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        // Cell index (r*7 + c*3 + r/20) % 20: row 0, column 1 takes cell 3; the r/20 term shifts
        // the pattern every twenty rows, so each cell meets each column.
        for (std::size_t c = 0; c < columns; ++c) row.push_back(cells[(r * 7 + c * 3 + r / cells.size()) % cells.size()]);
        // Row 15000 puts the huge cell in column 0, since 15000 % 5 is 0.
        if (r == rows / 2) row[r % columns] = huge;
        t.appendRow(row);
        records.push_back(row);
    }
    std::vector<std::string> pieces;
    listkit::writeCsv({records.front(), t}, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    std::string written;
    for (const auto& piece : pieces) {
        // Pieces break only between records, even around the cell longer than a piece.
        EXPECT_EQ(piece.back(), '\r') << "a piece ends inside a record";
        written += piece;
    }
    const std::string expected = plainCsv(records);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
    // The one-string export gives the same bytes as the pieces joined.
    EXPECT_TRUE(listkit::csvBytes({records.front(), t}) == expected);
}

// A sorted list keeps its records where they were loaded: the export reads
// its rows at their new places, the bytes of the same rows loaded in that order.
TEST(Csv, ASortedListIsTheBytesOfItsRowsLoadedInTheirNewOrder) {
    const ui::TextTable loaded = bigList(50000);
    std::vector<std::size_t> order(loaded.rows());
    // 7919 shares no factor with 50000, so i * 7919 % 50000 visits each row once: position 1 takes
    // row 7919.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i * 7919 % order.size();
    ui::TextTable sorted = loaded;
    sorted.reorder(order);
    ui::TextTable laid(3);
    for (std::size_t r : order) laid.appendRow(loaded.row(r));
    const std::string expected = listkit::csvBytes({{"ID", "Назив", "x"}, laid});
    // Reordering keeps the same rows, so only the order of the bytes can differ.
    EXPECT_EQ(expected.size(), listkit::csvBytes({{"ID", "Назив", "x"}, loaded}).size());
    EXPECT_TRUE(listkit::csvBytes({{"ID", "Назив", "x"}, sorted}) == expected);
}

TEST(Csv, AFailedWriteStopsTheExport) {
    std::size_t pieces = 0;
    // The writer fails on its first piece.
    listkit::writeCsv({{}, bigList(100000)}, [&](std::string_view) {
        ++pieces;
        return false;
    });
    // One call only: the export stops at the first failed write.
    EXPECT_EQ(pieces, 1u);
}

TEST(Csv, QuoteDoubling) {
    EXPECT_EQ(listkit::_PARSEQUOTE(""), "");
    // Each quote is doubled, consecutive quotes included: two become four.
    EXPECT_EQ(listkit::_PARSEQUOTE("\"\"a\""), "\"\"\"\"a\"\"");
    // Single quotes are left as they are.
    EXPECT_EQ(listkit::_PARSEQUOTE("Ана 'б'"), "Ана 'б'");
}

TEST(Csv, SuffixAddedUnlessTheNameEndsSoInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"izvoz", "izvoz.csv"},
        {"IZVOZ.CSV", "IZVOZ.CSV"},
        {"izvoz.Csv", "izvoz.Csv"},
        {"izvoz.csv.bak", "izvoz.csv.bak.csv"},
        {"/tmp/a/извоз", "/tmp/a/извоз.csv"},
        {".csv", ".csv"},
        {"csv", "csv.csv"},
    };
    // ".csv" is added unless the name already ends in it in any letter case; "csv" without a dot
    // gets the suffix, and ".csv" alone is kept.
    for (const auto& [typed, file] : cases) EXPECT_EQ(listkit::csvFileName(typed), file);
}

}  // namespace
