// The payer a window loaded, read again before a file carries it: a change
// of a field the file carries, or the payer deleted, refuses the file naming
// the payer; a change of a field it does not carry lets it go; a read that
// fails gives SQLite's message.
#include "registers/payer_as_loaded.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "registers/isplakjaci_sql.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/failure_text.h"
#include "support/memory_database.h"
#include "support/read_denied.h"
#include "support/recording_interaction.h"

namespace {

using registers::CurrentPayer;

// The fixture builds the payer tables, inserts municipalities 1 and 2 and payer 7, and loads payer
// 7 into held with ISPLAKJACICITAJ. Each test then compares the database against that snapshot,
// and ui records anything the code would show.
class PayerAsLoaded : public ::testing::Test {
protected:
    void SetUp() override {
        // The create statements run first because the inserts after them need the tables.
        for (const auto& s : registers::payerCreateStatements()) db.run(s);
        // The stored Naziv ends in a blank. A later case sets it to the same text without that
        // blank and expects a refusal, so a trailing blank counts as a change.
        db.run("INSERT INTO Opstini VALUES (1, '001', 'Центар', 1), (2, '002', 'Аеродром', 1);"
               "INSERT INTO Isplakjaci VALUES (7, 'Општина Центар ', '', '', 'Скопје', '', '4030990123456', "
               "'a@b.mk', 'SK', 1, 1, 'CEN', 'TRZ', '1', '');");
        // ASSERT stops the test if the load fails, so no case runs against an empty held.
        ASSERT_FALSE(registers::ISPLAKJACICITAJ(db, "7", held).failed());
    }
    // Every check asks about payer "7" against held. A failed result means the read failed; an
    // empty optional means nothing carried changed; otherwise it holds the text to show.
    outcome::Result<std::optional<std::string>> refusal(const std::vector<registers::PayerField>& carried) const {
        return registers::payerChangeRefusal(db, "7", held, carried);
    }

    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
    CurrentPayer held;
};

// The label that follows the vocab text in every refusal: the ID, then the name and place of the
// row inserted in SetUp, exactly as written.
const std::string label = "7 Општина Центар Скопје";

TEST_F(PayerAsLoaded, AChangeOfACarriedFieldOrTheDeletedPayerIsRefusedNamingThePayer) {
    // Only these four CurrentPayer members are compared; a change to any other column must not
    // refuse.
    const std::vector<registers::PayerField> carried = {&CurrentPayer::MDANOCENBROJ, &CurrentPayer::MVIDNATREZOR,
                                                        &CurrentPayer::MKRATENKAINSTITUCIJA,
                                                        &CurrentPayer::MISPLAKJACINAZIV};
    struct Case {
        const char* change;
        std::optional<std::string> refusal;
    };
    // "SELECT 1" changes nothing and gives the baseline with no refusal. 'CEN' to 'CEM' keeps the
    // length and is refused, while 'CENX' only adds a fourth character and is let go.
    const Case cases[] = {
        {"SELECT 1", std::nullopt},
        {"UPDATE Isplakjaci SET DanocenBroj = '4030990123457'", vocab::CPORISPLAKJACIZMENET + label},
        {"UPDATE Isplakjaci SET VidNaTrezor = 'FZM'", vocab::CPORISPLAKJACIZMENET + label},
        {"UPDATE Isplakjaci SET KratenkaInstitucija = 'CEM'", vocab::CPORISPLAKJACIZMENET + label},
        {"UPDATE Isplakjaci SET Naziv = 'Општина Центар'", vocab::CPORISPLAKJACIZMENET + label},
        {"DELETE FROM Isplakjaci", vocab::CPORISPLAKJACNEPOSTOIVEKJE + label},
        // Fields the file does not carry, and what lies beyond the width it carries.
        {"UPDATE Isplakjaci SET EMail = 'c@d.mk', TrezorskaKancelarija = 'OH', OpstiniID = 2, Sediste = 'Охрид', "
         "Programa = '2', MaticenBroj = '1234567'",
         std::nullopt},
        {"UPDATE Isplakjaci SET KratenkaInstitucija = 'CENX'", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each change runs in a transaction on the same connection, so the check sees the
        // uncommitted row. The rollback then returns the table to the SetUp row before the next
        // case.
        db.run("BEGIN; " + std::string(c.change));
        const auto r = refusal(carried);
        // The rollback comes before the ASSERT, so a failing case does not leave the transaction
        // open.
        db.run("ROLLBACK");
        ASSERT_TRUE(r.ok()) << r.failure().message();
        EXPECT_EQ(r.value(), c.refusal);
    }
    // payerChangeRefusal only returns its answer; across all cases it shows nothing.
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PayerAsLoaded, APayerThatCannotBeReadIsNotTakenAsUnchanged) {
    // ReadDenied makes any read of Isplakjaci.DanocenBroj fail, so the check cannot compare that
    // field.
    testing_support::ReadDenied denied(db, "Isplakjaci", "DanocenBroj");
    const auto r = refusal({&CurrentPayer::MDANOCENBROJ});
    // The denial is lifted right after the call so that it covers only that read.
    denied.lift();
    // The failure is meant to be shown, and its text begins with SQLite's denial message rather
    // than reporting the payer as unchanged.
    EXPECT_TRUE(r.failure().toShow());
    EXPECT_TRUE(testing_support::said(r.failure()).starts_with("access to Isplakjaci.DanocenBroj is prohibited"))
        << testing_support::said(r.failure());
    EXPECT_TRUE(ui.shown.empty());
}

// The window's form shows the refusal, or SQLite's message, and stops.
TEST_F(PayerAsLoaded, TheWindowsCallShowsWhyItStops) {
    // payerAsLoaded is given no database, so the in-memory one is made the application's database
    // before it is called.
    db.makeAppDatabase();
    // An unchanged payer returns true and shows nothing.
    EXPECT_TRUE(registers::payerAsLoaded("7", held, {&CurrentPayer::MDANOCENBROJ}));
    EXPECT_TRUE(ui.shown.empty());
    db.run("UPDATE Isplakjaci SET DanocenBroj = '4030990123457'");
    EXPECT_FALSE(registers::payerAsLoaded("7", held, {&CurrentPayer::MDANOCENBROJ}));
    ASSERT_EQ(ui.shown.size(), 1u);
    // A shown entry reads kind|title|text: a refusal is "info" with the CPORGRESKA title.
    EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" + vocab::CPORISPLAKJACIZMENET + label);
    // Clearing the list means the next size check counts only the message from the read failure.
    ui.shown.clear();
    testing_support::ReadDenied denied(db, "Isplakjaci", "DanocenBroj");
    EXPECT_FALSE(registers::payerAsLoaded("7", held, {&CurrentPayer::MDANOCENBROJ}));
    denied.lift();
    ASSERT_EQ(ui.shown.size(), 1u);
    // A failed read is shown as "stop" with an empty title and SQLite's message.
    EXPECT_TRUE(ui.shown[0].starts_with("stop||access to Isplakjaci.DanocenBroj is prohibited")) << ui.shown[0];
}

}  // namespace
