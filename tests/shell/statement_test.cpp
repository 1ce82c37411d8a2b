// A statement prepared once and run with many values: what it stores, what a
// failure says, and the transaction it runs in, which shows it.
#include "shell/statement.h"

#include <gtest/gtest.h>

#include "shell/sql1.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

// Name is UNIQUE, so a second run with the same name fails on purpose.
class Statement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell::MISCSQL1(db, "CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE, N INTEGER)"));
    }
    // Each line reads "ID quote(Name) quote(N)". quote shows whether a value was stored as text,
    // as an integer or as NULL.
    std::vector<std::string> stored() {
        std::vector<std::string> lines;
        const auto rows = shell::SQL(db, "SELECT ID, quote(Name), quote(N) FROM t ORDER BY ID").value();
        for (std::size_t r = 0; r < rows.rows(); ++r)
            lines.push_back(std::string(rows.cell(r, 0)) + " " + std::string(rows.cell(r, 1)) + " " +
                            std::string(rows.cell(r, 2)));
        return lines;
    }
    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(Statement, ValuesAreTextsAsQuotedLiteralsWouldBe) {
    // Every value is bound as text. "    7" in the INTEGER column N is stored as 7 through
    // affinity, while "x" stays the text 'x'.
    shell::Statement insert(db, "INSERT INTO t (Name, N) VALUES (?1, ?2)");
    // An empty value is the empty text, never NULL; a column's type still converts a number.
    EXPECT_FALSE(insert.run({"Д'Арк", "    7"}).failed());
    // A default string_view and "" both bind as the empty text, not NULL, which gives "2 '' ''".
    EXPECT_FALSE(insert.run({std::string_view(), ""}).failed());
    ui::TextTable rows(2);
    rows.appendRow({"Ана", "x"});
    // The overload that takes a table binds the cells of the given row, here row 0.
    EXPECT_FALSE(insert.run(rows, 0).failed());
    EXPECT_EQ(stored(), (std::vector<std::string>{"1 'Д''Арк' 7", "2 '' ''", "3 'Ана' 'x'"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Statement, AFailureNamesTheStatementWithItsValuesAndTheNextRunGoesOn) {
    shell::Statement insert(db, "INSERT INTO t (Name, N) VALUES (?1, ?2)");
    ASSERT_FALSE(insert.run({"Ана", "1"}).failed());
    // The message splices the values in as quoted literals, and the statement stays usable for the
    // next run.
    const outcome::Failure failed = insert.run({"Ана", "2"});
    EXPECT_TRUE(failed.toShow());
    EXPECT_EQ(failed.message(), "UNIQUE constraint failed: t.Name Query is : INSERT INTO t (Name, N) VALUES ('Ана', '2')");
    EXPECT_FALSE(insert.run({"Бојан", "3"}).failed());
    EXPECT_EQ(stored(), (std::vector<std::string>{"1 'Ана' 1", "2 'Бојан' 3"}));
    EXPECT_TRUE(ui.shown.empty());
}

// A value too long to read in a message (a whole file's bytes) leaves the
// statement named as written.
TEST_F(Statement, AFailureWithAValueTooLongToReadNamesTheStatementAsWritten) {
    shell::Statement insert(db, "INSERT INTO t (Name, N) VALUES (?1, ?2)");
    // The 5000-character value makes the message keep ?1 and ?2 as written, instead of splicing
    // the value in.
    const std::string file(5000, 'x');
    ASSERT_FALSE(insert.run({file, "1"}).failed());
    EXPECT_EQ(insert.run({file, "2"}).message(),
              "UNIQUE constraint failed: t.Name Query is : INSERT INTO t (Name, N) VALUES (?1, ?2)");
}

TEST_F(Statement, TextSqliteRefusesFailsEveryRunAndNothingRuns) {
    // The table does not exist, so preparing fails. Every later run returns that same failure and
    // runs nothing.
    shell::Statement bad(db, "INSERT INTO nowhere VALUES (?1)");
    ui::TextTable rows(1);
    rows.appendRow({"1"});
    for (const outcome::Failure& failed : {bad.run({"1"}), bad.run(rows, 0)})
        EXPECT_EQ(failed.message(), "no such table: nowhere Query is : INSERT INTO nowhere VALUES (?1)");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Statement, AFailedRunRollsItsTransactionBack) {
    shell::Statement insert(db, "INSERT INTO t (Name, N) VALUES (?1, ?2)");
    {
        shell::Transaction t(db);
        // Transaction::run with a Statement shows its failure itself, unlike the quiet
        // Statement::run.
        ASSERT_TRUE(t.run(insert, {"Ана", "1"}));
        EXPECT_FALSE(t.run(insert, {"Ана", "2"}));
        // The failed run rolled back, so the transaction is no longer open.
        EXPECT_FALSE(t.open());
        EXPECT_EQ(ui.shown, (std::vector<std::string>{"stop||UNIQUE constraint failed: t.Name Query is : INSERT INTO "
                                                      "t (Name, N) VALUES ('Ана', '2')"}));
        EXPECT_FALSE(t.run(insert, {"Бојан", "3"})) << "nothing runs after the rollback";
    }
    // The first insert was undone by the rollback.
    EXPECT_TRUE(stored().empty());
    ui::TextTable rows(2);
    rows.appendRow({"Ана", "1"});
    shell::Transaction t(db);
    // The table overload also runs inside a transaction, and commit stores its row.
    ASSERT_TRUE(t.run(insert, rows, 0));
    ASSERT_TRUE(t.commit());
    EXPECT_EQ(stored(), (std::vector<std::string>{"1 'Ана' 1"}));
}

}  // namespace
