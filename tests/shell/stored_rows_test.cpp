// The selected lines read again: each stored row goes to its line whatever
// order the database gives it in, the first line missing or changed is
// named, and the reads in parts share one savepoint that never stays open.
#include "shell/stored_rows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "shell/sql1.h"
#include "support/recording_interaction.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// This builds a two-column table from literal rows: an ID and a value.
ui::TextTable table(const Rows& rows) {
    ui::TextTable t(2);
    for (const auto& r : rows) t.appendRow(r);
    return t;
}

// The lines' states after the stored rows are handed over in their order: "=" shown as stored,
// "~" changed, "-" missing; and the first line not shown as stored.
struct Matched {
    // Every position starts as '-', so a line that is never handed a row stays missing.
    std::string states;
    std::optional<shell::StoredLines::NotShown> first;
};

Matched match(const Rows& shown, const std::vector<int>& lines, const Rows& stored) {
    const ui::TextTable list = table(shown), rows = table(stored);
    shell::StoredLines selected(list, lines, 0);
    // There is one state per selected line, in the order the lines were given.
    std::string states(lines.size(), '-');
    for (std::size_t r = 0; r < rows.rows(); ++r)
        selected.add(rows, r, [&](const ui::TextTable& s, std::size_t row, std::size_t p) {
            // Column 1 holds the value, so a difference there marks the line as changed.
            const bool same = s.cell(row, 1) == list.cell(selected.row(p), 1);
            states[p] = same ? '=' : '~';
            return same;
        });
    return {states, selected.firstNotShown()};
}

TEST(StoredLines, EachStoredRowGoesToItsLineAndTheFirstLineNotShownIsNamed) {
    const Rows list = {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}};
    struct Case {
        const char* what;
        std::vector<int> lines;
        Rows stored;
        std::string states;
        std::optional<std::size_t> first;
        bool changed;
    };
    // "one changed after one gone" shows that firstNotShown is the first position in line order,
    // 0, and not the first problem found while reading. A stored row with an ID already handed
    // over is ignored. Two lines with the same ID give the row only to the first of them.
    const Case cases[] = {
        {"in the list's order", {1, 2, 3}, {{"1", "a"}, {"2", "b"}, {"3", "c"}}, "===", std::nullopt, false},
        {"in another order", {4, 1, 3}, {{"1", "a"}, {"3", "c"}, {"4", "d"}}, "===", std::nullopt, false},
        {"a row not selected is passed over", {2}, {{"1", "a"}, {"2", "b"}, {"3", "c"}}, "=", std::nullopt, false},
        {"a repeated row keeps the first", {1, 2}, {{"1", "a"}, {"1", "x"}, {"2", "b"}}, "==", std::nullopt, false},
        {"one gone", {1, 2, 3}, {{"1", "a"}, {"3", "c"}}, "=-=", 1, false},
        {"one changed after one gone", {3, 2, 1}, {{"1", "a"}, {"3", "x"}}, "~-=", 0, true},
        {"a line of the same ID as one before gets no row", {1, 1}, {{"1", "a"}}, "=-", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Matched m = match(list, c.lines, c.stored);
        EXPECT_EQ(m.states, c.states);
        ASSERT_EQ(m.first.has_value(), c.first.has_value());
        if (m.first) {
            EXPECT_EQ(m.first->position, *c.first);
            EXPECT_EQ(m.first->changed, c.changed);
        }
    }
}

class StoredLinesRead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        // The recursive CTE fills IDs 1 to 2500 with the value 'v' followed by the ID, which is
        // enough for three parts.
        ASSERT_TRUE(shell::MISCSQL1(db, "CREATE TABLE t (ID INTEGER PRIMARY KEY, V TEXT); "
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
                                        "INSERT INTO t SELECT i, 'v' || i FROM n"));
    }
    void TearDown() override { sqlite3_close(db); }
    static std::string byIds(const std::vector<std::string>& ids) {
        // The descending order differs from the order of the lines, so matching cannot depend on
        // it.
        return "SELECT ID, V FROM t WHERE ID IN (" + shell::quotedValues(ids) + ") ORDER BY ID DESC";
    }

    sqlite3* db = nullptr;
    testing_support::RecordingInteraction ui;
};

TEST_F(StoredLinesRead, ManyLinesAreReadInPartsOfAThousandIDs) {
    const ui::TextTable list = shell::SQL(db, "SELECT ID, V FROM t ORDER BY ID").value();
    std::vector<int> lines;
    // Lines are listed from 2500 down to 1. The parts follow that order, and each part holds at
    // most 1000 IDs.
    for (int line = 2500; line >= 1; --line) lines.push_back(line);
    shell::StoredLines selected(list, lines, 0);
    std::vector<std::string> queries;
    std::size_t rows = 0;
    const outcome::Failure read = shell::readStoredLines(
        db, selected,
        [&](const std::vector<std::string>& ids) {
            // This records the first and last ID of each part, so the split into parts can be
            // checked.
            queries.push_back(ids.front() + "-" + ids.back());
            return byIds(ids);
        },
        [&](const ui::TextTable& row) {
            ++rows;
            ASSERT_EQ(row.rows(), 1u);
            // The callback always agrees, so every line ends up shown as stored.
            selected.add(row, 0, [](const ui::TextTable&, std::size_t, std::size_t) { return true; });
        });
    EXPECT_FALSE(read.failed());
    // 2500 IDs in parts of 1000 give two full parts and a last part of 500.
    EXPECT_EQ(queries, (std::vector<std::string>{"2500-1501", "1500-501", "500-1"}));
    EXPECT_EQ(rows, 2500u);
    EXPECT_FALSE(selected.firstNotShown());
    // The savepoint shared by the parts has been released.
    EXPECT_NE(sqlite3_get_autocommit(db), 0);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(StoredLinesRead, AFailedReadIsToldAndLeavesNoSavepointOpen) {
    const ui::TextTable list = shell::SQL(db, "SELECT ID, V FROM t WHERE ID <= 3 ORDER BY ID").value();
    const std::vector<int> lines = {1, 2, 3};
    const shell::StoredLines selected(list, lines, 0);
    const outcome::Failure read = shell::readStoredLines(
        db, selected, [](const std::vector<std::string>&) { return std::string("SELECT ID, V FROM gone"); },
        [](const ui::TextTable&) { ADD_FAILURE() << "no row of a failed read"; });
    EXPECT_TRUE(read.failed());
    EXPECT_FALSE(read.toShow());  // told: the database layer showed SQLite's message
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "stop||no such table: gone Query is : SELECT ID, V FROM gone");
    // The savepoint is not left open even though the read failed.
    EXPECT_NE(sqlite3_get_autocommit(db), 0);
}

}  // namespace
