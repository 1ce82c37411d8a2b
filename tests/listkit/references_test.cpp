// Whether a record is still named elsewhere, whatever type the referring
// column keeps its IDs as, and the refusal when that cannot be looked up.
#include "listkit/references.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "listkit/edit_checks.h"
#include "registers/giro_accounts.h"
#include "registers/primaci_sql.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RecordingInteraction;

// A referring column of each declared type, holding the ID as a number and as
// a text: the check finds both, and only the ID it is asked about.
TEST(References, FoundWhateverTheColumnHolds) {
    const testing_support::MemoryDatabase db;
    RecordingInteraction ui;
    struct Case {
        const char* declared;
        const char* stored;  // a literal as a foreign program wrote it
        const char* id;
        bool found;
    } cases[] = {
        {"", "8", "8", true},  // no type: the number 8 is not the text '8'
        {"", "'8'", "8", true},
        {"INTEGER", "8", "8", true},
        {"TEXT", "8", "8", true},
        {"", "8.0", "8", true},
        {"", "-3", "-3", true},
        {"", "8", "08", false},  // only the ID as written compares as a number
        {"", "8", "8a", false},
        {"", "0", "x", false},  // a text is never taken for a number
        {"", "'8'", "9", false},
        {"", "88", "8", false},
        {"", "'1'", "1' OR '1' = '1", false},  // quoted, so a foreign ID ends no literal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.declared) + " " + c.stored + " " + c.id);
        ASSERT_TRUE(shell::MISCSQL1(db, std::string("CREATE TABLE R (ID INTEGER PRIMARY KEY, TID ") + c.declared +
                                            "); INSERT INTO R (TID) VALUES (" + c.stored + ");"));
        const outcome::Result<bool> used = listkit::referenced(db, "R", "TID", c.id);
        ASSERT_TRUE(used.ok());
        EXPECT_EQ(used.value(), c.found);
        ASSERT_TRUE(shell::MISCSQL1(db, "DROP TABLE R;"));
    }
    EXPECT_TRUE(ui.shown.empty());
}

// The recipient's account 8 named by an untyped payment item as the number 8:
// the list's delete and the account grid both refuse, with their messages.
TEST(References, AnUntypedReferenceRefusesBothChecks) {
    const testing_support::MemoryDatabase db;
    for (const auto& s : registers::recipientCreateStatements()) ASSERT_TRUE(shell::MISCSQL1(db, s));
    ASSERT_TRUE(shell::MISCSQL1(db, "INSERT INTO PrimaciZiroSmetki VALUES (8, 1, 'X');"
                                    "CREATE TABLE Transakcii (ID, PrimaciZiroSmetkiID);"
                                    "INSERT INTO Transakcii VALUES (9, 8);"));
    RecordingInteraction ui;
    ui::TextTable grid(2);
    grid.appendRow({"8", "X"});
    const auto accounts = registers::recipientAccounts();
    EXPECT_FALSE(registers::removable(db, accounts, grid, {1}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" + accounts.uses[0].message);
    ui.shown.clear();
    EXPECT_FALSE(listkit::PROVERIPREDBRISENJE(db, "Transakcii", grid, {1}, "PrimaciZiroSmetkiID", "x"));
    EXPECT_EQ(ui.shown, (std::vector<std::string>{"info|" + vocab::CPORGRESKA + "|x"}));
}

// Another program holds the file: the look-up fails, and every check refuses
// after the database's message, never taking the record for unused.
TEST(References, ALookUpThatFailsRefuses) {
    testing_support::TempFolder folder;
    const std::string file = folder.file("Kasavel.db");
    sqlite3 *db = nullptr, *other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const auto& s : registers::recipientCreateStatements()) ASSERT_TRUE(shell::MISCSQL1(db, s));
    ASSERT_TRUE(shell::MISCSQL1(db, "INSERT INTO PrimaciZiroSmetki VALUES (8, 1, 'X');"
                                    "CREATE TABLE Transakcii (ID, PrimaciZiroSmetkiID);"));
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO Transakcii VALUES (9, 8);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    RecordingInteraction ui;
    ui::TextTable grid(2);
    grid.appendRow({"8", "X"});
    // The look-up says how it failed; the checks show it.
    EXPECT_TRUE(listkit::referenced(db, "Transakcii", "PrimaciZiroSmetkiID", "8").failure().is(outcome::Failure::Kind::busy));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(listkit::refuses(db, {"Transakcii", "PrimaciZiroSmetkiID", "x"}, {"8"}));
    EXPECT_FALSE(registers::removable(db, registers::recipientAccounts(), grid, {1}));
    EXPECT_FALSE(listkit::PROVERIPREDBRISENJE(db, "Transakcii", grid, {1}, "PrimaciZiroSmetkiID", "x"));
    ASSERT_EQ(ui.shown.size(), 3u);
    for (const std::string& shown : ui.shown) EXPECT_TRUE(shown.starts_with("stop||database is locked")) << shown;
    sqlite3_close(other);
    sqlite3_close(db);
}

}  // namespace
