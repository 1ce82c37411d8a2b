// The registers' duplicate checks: every holder of the value is looked at, and
// a read that fails refuses the save with SQLite's message.
#include "registers/held_values.h"

#include <gtest/gtest.h>

#include "registers/isplakjaci_sql.h"
#include "registers/primaci_sql.h"
#include "shell/refusal.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

using namespace registers;

// A payers table another program made without the unique index, and
// recipients, each holding one value twice (IDs 5 and 7) and one once (ID 6).
class HeldValues : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell::MISCSQL1(db, "CREATE TABLE Isplakjaci (ID INTEGER PRIMARY KEY, DanocenBroj TEXT);"
                                        "INSERT INTO Isplakjaci VALUES (5, 'D'), (6, 'S'), (7, 'D');"
                                        "CREATE TABLE Primaci (ID INTEGER PRIMARY KEY, EMBG TEXT);"
                                        "INSERT INTO Primaci VALUES (5, 'D'), (6, 'S'), (7, 'D');"));
    }
    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(HeldValues, EveryRecordHoldingTheValueIsLookedAt) {
    struct Case {
        const char* value;
        const char* id;
        bool held;
    } cases[] = {
        {"D", "", true},    // a new record
        {"D", "6", true},   // changed to a value two others hold
        {"S", "5", true},   // changed to 6's value
        {"D", "5", false},  // its own, unchanged, though 7 holds it too
        {"D", "7", false},  // the same with the holders the other way round
        {"S", "6", false},  // only its own
        {"S", "", true},
        {"N", "", false},
        {"N", "5", false},
    };
    for (const char* table : {"Isplakjaci", "Primaci"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(table) + " " + c.value + " " + c.id);
            const std::string column = std::string(table) == "Primaci" ? "EMBG" : "DanocenBroj";
            const outcome::Result<bool> held = heldByAnother(db, table, column, c.value, c.id);
            ASSERT_TRUE(held.ok());
            EXPECT_EQ(held.value(), c.held);
        }
    // Through the saves' checks: a value changed to one two others hold is
    // refused; one of those two, its value untouched, saves its other changes.
    const Payer payer{.naziv = "Н", .sediste = "С", .danocenBroj = "D", .kratenkaInstitucija = "ABC",
                      .programa = "1", .email = "e"};
    const Recipient recipient{.ime = "И", .mesto = "М", .embg = "D"};
    const auto payerChecked = payerRefusal(db, payer, "6");
    ASSERT_TRUE(payerChecked.ok() && payerChecked.value());
    EXPECT_EQ(payerChecked.value()->message, vocab::CPORISPLAKJACDANOCENBROJVECPOSTOJI);
    const auto recipientChecked = recipientRefusal(db, recipient, "6");
    ASSERT_TRUE(recipientChecked.ok() && recipientChecked.value());
    EXPECT_EQ(recipientChecked.value()->message, vocab::CPORPRIMACDANOCENBROJVECPOSTOJI);
    for (const char* id : {"5", "7"}) {
        SCOPED_TRACE(id);
        const auto payerKept = payerRefusal(db, payer, id);
        ASSERT_TRUE(payerKept.ok());
        EXPECT_FALSE(payerKept.value());
        const auto recipientKept = recipientRefusal(db, recipient, id);
        ASSERT_TRUE(recipientKept.ok());
        EXPECT_FALSE(recipientKept.value());
    }
    EXPECT_TRUE(ui.shown.empty());
}

// A read that fails is no "not held": the check fails with SQLite's message,
// which the window shows in place of saving.
TEST_F(HeldValues, AReadThatFailsRefusesTheSave) {
    ASSERT_TRUE(shell::MISCSQL1(db, "DROP TABLE Isplakjaci; CREATE TABLE Isplakjaci (ID INTEGER PRIMARY KEY);"
                                    "DROP TABLE Primaci; CREATE TABLE Primaci (ID INTEGER PRIMARY KEY);"));
    const Payer payer{.naziv = "Н", .sediste = "С", .danocenBroj = "D", .kratenkaInstitucija = "ABC",
                      .programa = "1", .email = "e"};
    const Recipient recipient{.ime = "И", .mesto = "М", .embg = "D"};
    const struct {
        const char* what;
        outcome::Result<std::optional<shell::Refusal>> checked;
        std::string message;
    } cases[] = {
        {"payer", payerRefusal(db, payer, ""),
         "no such column: DanocenBroj Query is : SELECT ID, DanocenBroj FROM Isplakjaci WHERE DanocenBroj = 'D' "},
        {"recipient", recipientRefusal(db, recipient, ""),
         "no such column: EMBG Query is : SELECT ID, EMBG FROM Primaci WHERE EMBG = 'D' "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.checked.ok());
        EXPECT_EQ(c.checked.failure().message(), c.message);
        ui.shown.clear();
        EXPECT_TRUE(shell::refused("frmEdit", c.checked));
        EXPECT_EQ(ui.shown, std::vector<std::string>{"stop||" + c.message});
    }
}

}  // namespace
