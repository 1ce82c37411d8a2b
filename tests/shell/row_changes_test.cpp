// A change of several rows: one statement run per row, each changing exactly
// its row; all of it or nothing, and the user told when nothing.
#include "shell/row_changes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

// The fixture holds an in-memory database with a parent table p and a child table c. Rows 1 and 2
// of c share G 'a' and row 3 has 'b', and every D starts as the empty text.
class RowChanges : public ::testing::Test {
protected:
    void SetUp() override {
        // Foreign keys must be switched on, or the key of c is never checked. Because the key is
        // DEFERRABLE INITIALLY DEFERRED, a bad P fails only when the transaction ends, which the
        // commit case relies on.
        ASSERT_TRUE(shell::MISCSQL1(db, "PRAGMA foreign_keys = ON; CREATE TABLE p (ID INTEGER PRIMARY KEY);"
                                        "CREATE TABLE c (ID INTEGER PRIMARY KEY, P INTEGER REFERENCES p(ID) "
                                        "DEFERRABLE INITIALLY DEFERRED, D TEXT, G TEXT);"
                                        "INSERT INTO p VALUES (1); INSERT INTO c VALUES (1, 1, '', 'a'), "
                                        "(2, 1, '', 'a'), (3, 1, '', 'b');"));
    }
    // quote() keeps the empty text apart from NULL, so the result reads like "1:'' 2:'' 3:''". A
    // test takes it before and after a change to prove that nothing changed.
    std::string dates() {
        return shell::SQL(db, "SELECT group_concat(ID || ':' || quote(D), ' ') FROM c ORDER BY ID").value().at(0, 0);
    }
    // One row of parameters per value.
    static ui::TextTable single(std::initializer_list<std::string_view> values) {
        // The table has a single column, so each value becomes its own row and is bound as ?1.
        ui::TextTable rows(1);
        for (std::string_view v : values) rows.appendRow({v});
        return rows;
    }
    // The rows of the IDs dated, the date as the fixed parameter ?2.
    static shell::RowChange dated(std::initializer_list<std::string_view> ids) {
        // The row's own cells bind first, so the ID is ?1, and the fixed value follows as ?2. For
        // example, dated({"1", "3"}) runs the UPDATE with (1, 20261210) and then with (3,
        // 20261210).
        return {.statement = "UPDATE c SET D = ?2 WHERE ID = ?1", .rows = single(ids), .fixed = {"20261210"}};
    }

    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
    // This is the message expected when a row changes nothing and there is no more particular
    // reason to give.
    const std::string problem = "info|" + vocab::CPORGRESKA + "|" + vocab::CPORPROBLEMIPRIUPDATE;
};

TEST_F(RowChanges, EveryRowChangesAndCommitsWithoutAMessage) {
    EXPECT_TRUE(shell::changeRows(db, dated({"1", "3"})));
    // Row 2 was not among the IDs, so its D stays the empty text.
    EXPECT_EQ(dates(), "1:'20261210' 2:'' 3:'20261210'");
    // An empty value is the empty text, never NULL; parameters of a row may be several.
    shell::RowChange twoValues{.statement = "UPDATE c SET D = ?2, G = ?3 WHERE ID = ?1", .rows = ui::TextTable(3)};
    // The empty value must be stored as '' and not NULL, and the apostrophe in "x'y" must be
    // stored as written.
    twoValues.rows.appendRow({"2", "", "x'y"});
    EXPECT_TRUE(shell::changeRows(db, twoValues));
    // quote(D) gives '' and quote(G) gives 'x''y', so together they read '''x''y'.
    EXPECT_EQ(shell::SQL(db, "SELECT quote(D) || quote(G) FROM c WHERE ID = 2").value().at(0, 0), "'''x''y'");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(RowChanges, ARowThatFailsOrChangesOtherThanItselfChangesNothingAndSaysSo) {
    struct Case {
        const char* what;
        const char* schema;  // a damage made before the change
        shell::RowChange change;
        std::vector<std::string> shown;
    };
    // A failed run names its statement with the values spliced in as quoted literals. That is why
    // the ID reads '3' and not ?1.
    const std::string raised = "stop||raised Query is : UPDATE c SET D = '20261210' WHERE ID = '3'";  // as it ran
    // RAISE(IGNORE) skips the row without an error, and the ID "3.5" matches no integer ID, so
    // both runs change nothing and only the problem message is shown. The several-rows run changes
    // row 3 for 'b', then rows 1 and 2 for 'a'. A statement that fails to prepare is named as
    // written, with ?1 left in.
    const Case cases[] = {
        {"a run that fails", "CREATE TRIGGER t BEFORE UPDATE ON c WHEN OLD.ID = 3 BEGIN SELECT RAISE(ABORT, 'raised'); END",
         dated({"1", "3"}), {raised, problem}},
        {"a run that a trigger skips", "CREATE TRIGGER t BEFORE UPDATE ON c WHEN OLD.ID = 3 BEGIN SELECT RAISE(IGNORE); END",
         dated({"1", "3"}), {problem}},
        {"a row that is gone", "DELETE FROM c WHERE ID = 3", dated({"1", "3"}), {problem}},
        {"an ID in a damaged form", "", dated({"1", "3.5"}), {problem}},
        {"a run that changes several rows", "",
         {.statement = "UPDATE c SET D = 'x' WHERE G = ?1", .rows = single({"b", "a"})},
         {"info|" + vocab::CPORGRESKA + "|" + vocab::CPORPOVTORENIID}},
        {"a key that fails only at the commit", "",
         {.statement = "UPDATE c SET P = 9 WHERE ID = ?1", .rows = single({"2"})},
         {"stop||FOREIGN KEY constraint failed Query is : END TRANSACTION", problem}},
        {"a statement that does not prepare", "",
         {.statement = "UPDATE nema SET D = 1 WHERE ID = ?1", .rows = single({"1"})},
         {"stop||no such table: nema Query is : UPDATE nema SET D = 1 WHERE ID = ?1", problem}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty schema string means the case needs no damage made beforehand.
        if (*c.schema) {
            ASSERT_TRUE(shell::MISCSQL1(db, c.schema));
        }
        const std::string before = dates();
        ui.shown.clear();
        EXPECT_FALSE(shell::changeRows(db, c.change));
        EXPECT_EQ(ui.shown, c.shown);
        EXPECT_EQ(dates(), before);
        // A nonzero autocommit means changeRows left no BEGIN or savepoint behind after its
        // failure.
        EXPECT_NE(sqlite3_get_autocommit(db), 0);  // no transaction left open
        // This undoes each case's damage before the next case runs. OR IGNORE makes the insert do
        // nothing when row 3 was never deleted.
        ASSERT_TRUE(shell::MISCSQL1(db, "DROP TRIGGER IF EXISTS t; INSERT OR IGNORE INTO c VALUES (3, 1, '', 'b')"));
    }
}

TEST_F(RowChanges, TheMessageSaysWhyARowChangedNothingAndWhatStandsBesideTheChange) {
    shell::RowChange change = dated({"1", "7"});
    // The callback gets the index of the row that changed nothing, counted from zero. Here index 1
    // is ID 7, which does not exist, while index 0 (ID 1) did change.
    change.unchanged = [](std::size_t row) -> std::optional<std::string> {
        return "row " + std::to_string(row) + " is gone";
    };
    // This text is appended to whatever failure message is shown, after "\r\n".
    change.afterFailure = "the file stays";
    EXPECT_FALSE(shell::changeRows(db, change));
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"info|" + vocab::CPORGRESKA + "|row 1 is gone\r\nthe file stays"}));
    // ID 1 was changed before ID 7 failed, and that change was rolled back.
    EXPECT_EQ(dates(), "1:'' 2:'' 3:''");

    // Nothing to say: the usual message, and what stands.
    change.unchanged = [](std::size_t) { return std::nullopt; };
    ui.shown.clear();
    EXPECT_FALSE(shell::changeRows(db, change));
    EXPECT_EQ(ui.shown.back(), problem + "\r\nthe file stays");

    // A BEGIN that fails sends nothing more, yet what stands is still said.
    ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN"));
    ui.shown.clear();
    EXPECT_FALSE(shell::changeRows(db, dated({"1"})));
    ASSERT_EQ(ui.shown.size(), 1u);  // SQLite's refusal only
    // Even when BEGIN fails, the last message still carries afterFailure.
    EXPECT_FALSE(shell::changeRows(db, change));
    EXPECT_EQ(ui.shown.back(), problem + "\r\nthe file stays");
    // This ends the outer transaction, so the check below reads the committed state.
    ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
    EXPECT_EQ(dates(), "1:'' 2:'' 3:''");
}

}  // namespace
