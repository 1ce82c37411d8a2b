/*
 * Checks how the shell works out the affinity SQLite gives a declared column type, why that
 * affinity matters when an ID is looked up, and how a stored column that lost its type is found
 * and reported. The typeCases table drives affinity() directly and then drives real tables in a
 * fresh in-memory database per case. untypedColumn() compares the program's declared columns with
 * the stored ones. columnTypesKept() reads the stored tables named by the program's CREATE
 * statements, reports through the recording interaction, and leaves the stored data as it was.
 */
#include "shell/typed_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

using shell::Affinity;

// Declared types and the affinity SQLite gives them, its surprises included:
// the rules go in order, so FLOATING POINT holds INT and STRING holds none of
// the words.
struct TypeCase {
    const char* type;
    Affinity affinity;
};
// CHARINT gives integer because INT is tested before CHAR, blank or empty types give blob, and
// BOOLEAN and DATE match no rule, so they fall to numeric.
const TypeCase typeCases[] = {
    {"INTEGER", Affinity::integer},        {"INT", Affinity::integer},
    {"BIGINT", Affinity::integer},         {"unsigned big int", Affinity::integer},
    {"FLOATING POINT", Affinity::integer}, {"TEXT", Affinity::text},
    {"CHAR(8)", Affinity::text},           {"NVARCHAR(50)", Affinity::text},
    {"CLOB", Affinity::text},              {"CHARINT", Affinity::integer},
    {"", Affinity::blob},                  {"  ", Affinity::blob},
    {"BLOB", Affinity::blob},              {"REAL", Affinity::real},
    {"DOUBLE PRECISION", Affinity::real},  {"FLOAT", Affinity::real},
    {"NUMERIC", Affinity::numeric},        {"NUMERIC(19,2)", Affinity::numeric},
    {"DECIMAL(10,5)", Affinity::numeric},  {"BOOLEAN", Affinity::numeric},
    {"DATE", Affinity::numeric},           {"STRING", Affinity::numeric},
};

TEST(TypedColumns, AffinityFollowsSqlitesRules) {
    // The type is streamed in quotes so that a failing empty or blank type can still be seen in
    // the output.
    for (const TypeCase& c : typeCases) EXPECT_EQ(shell::affinity(c.type), c.affinity) << '"' << c.type << '"';
}

// What the check rests on: in a column of every affinity but BLOB, an ID
// stored as the number 3 and one stored as the text '3' are both found by the
// quoted ID the statements write, and by the number; without one, each only
// by its own form.
TEST(TypedColumns, OnlyAColumnWithoutAffinityMissesAnIdStoredInTheOtherForm) {
    // The recorder outlives the loop, so a message shown by any case is caught by the final check,
    // which requires that none was shown.
    testing_support::RecordingInteraction ui;
    for (const TypeCase& c : typeCases) {
        SCOPED_TRACE(c.type);
        // Each case needs its own database because every case creates a table with the same name
        // t.
        testing_support::MemoryDatabase db;
        db.run(std::string("CREATE TABLE t (ID ") + c.type + "); INSERT INTO t VALUES (3), ('3');");
        // With any affinity but blob, the inserted number and text are brought to one form, so
        // both rows equal either literal and the count is "2". For example, under INTEGER the text
        // '3' is stored as 3. Under BLOB nothing is converted and each literal matches only its
        // own row, giving "1".
        const bool converts = c.affinity != Affinity::blob;
        // value() relies on the query succeeding, and cell(0, 0) holds the count as text.
        EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM t WHERE ID = '3'").value().cell(0, 0), converts ? "2" : "1");
        EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM t WHERE ID = 3").value().cell(0, 0), converts ? "2" : "1");
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST(TypedColumns, UntypedColumnIsTheFirstTypedOneKeptWithoutAType) {
    // Free is declared with no type, so the program itself leaves that column untyped.
    const std::vector<shell::DeclaredColumn> program = {
        {"ID", "INTEGER"}, {"Naziv", "NVARCHAR(50)"}, {"IsplakjaciID", "INTEGER"}, {"Free", ""}};
    struct Case {
        const char* what;
        std::vector<shell::DeclaredColumn> stored;
        std::optional<std::string> refused;
    };
    // As these cases show, the answer is the first stored column that matches a program column by
    // name regardless of letter case, that the program gives a type, and whose stored type has
    // blob affinity. Stored columns the program lacks or leaves untyped never count, and text,
    // numeric or real types pass.
    const Case cases[] = {
        {"as the program makes it", program, std::nullopt},
        {"no types at all", {{"ID", ""}, {"Naziv", ""}, {"IsplakjaciID", ""}, {"Free", ""}}, "ID"},
        {"only a reference untyped, named in other letters",
         {{"ID", "INTEGER"}, {"Naziv", "TEXT"}, {"isplakjaciid", ""}},
         "isplakjaciid"},
        {"a text column without a type", {{"ID", "INT"}, {"Naziv", ""}, {"IsplakjaciID", "INT"}}, "Naziv"},
        {"declared BLOB", {{"ID", "BLOB"}}, "ID"},
        {"IDs kept as text, numbers or reals", {{"ID", "TEXT"}, {"Naziv", "STRING"}, {"IsplakjaciID", "REAL"}},
         std::nullopt},
        {"a column the program leaves untyped", {{"ID", "INTEGER"}, {"Free", "BLOB"}}, std::nullopt},
        {"columns missing or of its own", {{"Drugo", ""}, {"ID", "INTEGER"}}, std::nullopt},
    };
    // A refused column comes back with its name as stored, in its own letters, not the program's.
    for (const Case& c : cases) EXPECT_EQ(shell::untypedColumn(program, c.stored), c.refused) << c.what;
}

// Each test starts from an empty in-memory database and a fresh recorder. The statements include
// an index and a tab inside the first table, and columnTypesKept is given all of them to learn
// which tables and columns to expect.
class ColumnTypesKept : public ::testing::Test {
protected:
    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
    const std::vector<std::string> statements = {
        "CREATE TABLE IF NOT EXISTS Isplakjaci ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Naziv NVARCHAR(50) )",
        "CREATE UNIQUE INDEX IF NOT EXISTS Isplakjaci1 on Isplakjaci (Naziv) ;",
        "CREATE TABLE IF NOT EXISTS Nalozi ( ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "IsplakjaciID INTEGER NOT NULL, FOREIGN KEY(IsplakjaciID) REFERENCES Isplakjaci(ID) );"};
};

TEST_F(ColumnTypesKept, TablesAsTheProgramMakesThemOrNotMadeYetPass) {
    // Only Isplakjaci exists, so Nalozi, not made yet, must not count as a fault.
    db.run(statements[0]);
    EXPECT_TRUE(shell::columnTypesKept(db, statements));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ColumnTypesKept, AnUntypedTableIsNamedWithItsColumnAndLeftAsItIs) {
    db.run(statements[0]);
    // Nalozi is made without types and holds one row of numbers and one of text, so any conversion
    // of the columns would show in typeof.
    db.run("CREATE TABLE Nalozi (ID, IsplakjaciID); INSERT INTO Nalozi VALUES (1, 3), ('2', '3');");
    // For these rows this reads like integerinteger1,texttext2, and any rewrite of the stored
    // values would change it.
    const std::string stored = "SELECT group_concat(typeof(ID) || typeof(IsplakjaciID) || ID) FROM Nalozi";
    const std::string before(shell::SQL(db, stored).value().cell(0, 0));
    EXPECT_FALSE(shell::columnTypesKept(db, statements));
    // One info message is shown: the error title, then the table and column names joined by the
    // two vocabulary texts.
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"info|" + vocab::CPORGRESKA + "|" + vocab::CPORKOLONABEZTIP +
                                                  "Nalozi" + vocab::CPORKOLONA + "ID"}));
    EXPECT_EQ(shell::SQL(db, stored).value().cell(0, 0), before);
}

TEST_F(ColumnTypesKept, TypesThatCannotBeReadRefuseWithSqlitesMessage) {
    // A view whose table is gone cannot say its columns.
    db.run("CREATE TABLE Gone (a); CREATE VIEW Nalozi AS SELECT a AS ID FROM Gone; DROP TABLE Gone;");
    EXPECT_FALSE(shell::columnTypesKept(db, statements));
    ASSERT_EQ(ui.shown.size(), 1u);
    // SQLite's own message is passed on with the query appended, shown as a stop with an empty
    // title.
    EXPECT_EQ(ui.shown[0], "stop||no such table: main.Gone Query is : PRAGMA table_info('Nalozi')");
}

}  // namespace
