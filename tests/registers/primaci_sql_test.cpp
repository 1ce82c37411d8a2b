// The recipients' statements and checks on a database in memory.
#include "registers/primaci_sql.h"

#include <gtest/gtest.h>

#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

using namespace registers;

// The fixture leaves four recipients: 1 with its own EMBG, 12 and 13 sharing one, and 14 with an
// empty EMBG. The refusal cases below are judged against these rows.
class Recipients : public ::testing::Test {
protected:
    void SetUp() override {
        // An older database made EMBG unique; opening the list drops that index.
        ASSERT_TRUE(shell::MISCSQL1(db, recipientCreateStatements()[1]));
        ASSERT_TRUE(shell::MISCSQL1(db, "CREATE UNIQUE INDEX Primaci1 on Primaci (EMBG)"));
        // Every statement is asserted, so a statement that failed on an already built database
        // would stop the fixture here.
        for (const auto& s : recipientCreateStatements()) ASSERT_TRUE(shell::MISCSQL1(db, s)) << s;
        ASSERT_TRUE(shell::MISCSQL1(db,
                                    "INSERT INTO Primaci VALUES (1, 'Ана', '', '', '', 'Скопје', '', '0101990455001', "
                                    "'', 1, 1), (12, 'Бојан', '', '', '', 'Битола', '', '0202990455002', '', 9, 0), "
                                    "(13, 'Цане', '', '', '', 'Битола', '', '0202990455002', '', 9, 0), "
                                    "(14, 'Дејан', '', '', '', 'Битола', '', '', '', 9, 0);"));
    }

    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(Recipients, StatementsAsWritten) {
    // The values include a leading blank, apostrophes and thirteen blanks for EMBG. The statements
    // below keep each blank and double each quote, as in ' Д''Арк'.
    const Recipient r{" Д'Арк", "", "ул ", "1", "Скопје", "2", "A'1", "             ", "", "1"};
    EXPECT_EQ(recipientInsert(r),
              " INSERT INTO Primaci  (Ime, Prezime, Adresa, AdresaBroj, Mesto, OpstiniID, MaticenBroj, EMBG, EMail, "
              "DDVObvrznik ) VALUES  (' Д''Арк', '', 'ул ', '1', 'Скопје', '2', 'A''1', '             ', '', '1');");
    EXPECT_EQ(recipientUpdate(r, "12"),
              " UPDATE Primaci SET  Ime = ' Д''Арк',  Prezime = '',  Adresa = 'ул ',  AdresaBroj = '1',  Mesto = "
              "'Скопје',  OpstiniID = '2',  MaticenBroj = 'A''1',  EMBG = '             ',  EMail = '',  DDVObvrznik "
              "= '1'  WHERE ID = '12';");
    EXPECT_TRUE(shell::SQL(db, "SELECT 1 FROM sqlite_master WHERE name = 'Primaci1'").value().empty());
    // Two recipients with the same blank EMBG may be stored.
    ASSERT_TRUE(shell::MISCSQL1(db, recipientInsert(r)));
    // A second row with the same thirteen-blank EMBG is accepted only because no unique index on
    // EMBG is left.
    ASSERT_TRUE(shell::MISCSQL1(db, recipientInsert(r)));
    // The SetUp rows end at ID 14, so "p.ID > 14" picks just the two rows inserted here, IDs 15
    // and 16.
    auto listed = shell::SQL(db, recipientList() + " WHERE p.ID > 14").value();
    // showRecipientTicks changes the listed table in place; the expected row, with its "v", is
    // what it leaves.
    showRecipientTicks(listed);
    ASSERT_EQ(listed.rows(), 2u);
    EXPECT_EQ(listed.row(0), (std::vector<std::string>{"15", " Д'Арк", "", "ул ", "1", "Скопје", "", "A'1",
                                                       "             ", "", "v", "2"}));
}

TEST_F(Recipients, ChecksInOrderAndNameTheRefusedBox) {
    using namespace vocab;
    // refusal points at the expected vocab text, or is nullptr when the recipient is accepted. box
    // names the input box the refusal points to.
    struct Case {
        const char* what;
        Recipient recipient;
        std::string id;
        const std::string* refusal;
        const char* box = "";
    } cases[] = {
        {"name blank", {.ime = " \t", .mesto = ""}, "", &CPORPRAZENIME, "txtPrimaciIme"},
        {"place blank", {.ime = "x", .mesto = "  "}, "", &CPORPRAZENSEDISTE, "txtPrimaciSediste"},
        {"no EMBG while another has none", {.ime = "x", .mesto = "y", .embg = ""}, "", nullptr},
        {"blank EMBG", {.ime = "x", .mesto = "y", .embg = std::string(13, ' ')}, "", nullptr},
        {"EMBG of recipient 1", {.ime = "x", .mesto = "y", .embg = "0101990455001"}, "",
         &CPORPRIMACDANOCENBROJVECPOSTOJI, "txtPrimaciDanocenBroj"},
        {"recipient 12 with recipient 1's", {.ime = "x", .mesto = "y", .embg = "0101990455001"}, "12",
         &CPORPRIMACDANOCENBROJVECPOSTOJI, "txtPrimaciDanocenBroj"},
        {"recipient 1 with its own", {.ime = "x", .mesto = "y", .embg = "0101990455001"}, "1", nullptr},
        // Two that share an EMBG another program stored keep it through their
        // saves; a third that takes it is refused.
        {"recipient 12 sharing its own with 13", {.ime = "x", .mesto = "y", .embg = "0202990455002"}, "12", nullptr},
        {"recipient 13 sharing its own with 12", {.ime = "x", .mesto = "y", .embg = "0202990455002"}, "13", nullptr},
        {"recipient 1 with 12's and 13's", {.ime = "x", .mesto = "y", .embg = "0202990455002"}, "1",
         &CPORPRIMACDANOCENBROJVECPOSTOJI, "txtPrimaciDanocenBroj"},
        {"a quote", {.ime = "x", .mesto = "y", .embg = "1'"}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // recipientRefusal fails only when the lookup fails; otherwise it returns an optional
        // message with its box.
        const auto checked = recipientRefusal(db, c.recipient, c.id);
        ASSERT_TRUE(checked.ok());
        const auto& refusal = checked.value();
        // Presence is compared first; message and box are compared only when both sides expect a
        // refusal.
        EXPECT_EQ(refusal.has_value(), c.refusal != nullptr);
        if (refusal && c.refusal) {
            EXPECT_EQ(refusal->message, *c.refusal);
            EXPECT_EQ(refusal->box, c.box);
        }
    }
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
