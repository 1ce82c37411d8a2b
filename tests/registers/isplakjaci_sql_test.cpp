// The payers' statements and checks, and the current payer, on a database in memory.
#include "registers/isplakjaci_sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string_view>

#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/memory_database.h"
#include "support/read_denied.h"
#include "support/recording_interaction.h"

namespace {

using namespace registers;

// Each test gets its own in-memory database with the payers' tables, two municipalities (IDs 1 and
// 2) and two payers: 1, whose name ends in a space, and 12, whose municipality ID 99 matches no
// municipality and whose tax number, abbreviation, treasury type and programme are longer or
// shorter than their fixed widths.
class Payers : public ::testing::Test {
protected:
    void SetUp() override {
        // The streamed statement names which create statement failed, and the assert ends SetUp
        // there.
        for (const auto& s : payerCreateStatements()) ASSERT_TRUE(shell::MISCSQL1(db, s)) << s;
        ASSERT_TRUE(shell::MISCSQL1(db,
                                    "INSERT INTO Opstini VALUES (1, '001', 'Центар', 1), (2, 'ЃЃ', 'Гази Баба', 1);"
                                    "INSERT INTO Isplakjaci VALUES "
                                    "(1, 'Општина Центар ', '', '', 'Скопје', '', '4030990123456', 'a@b.mk', 'SK', 1, "
                                    "1, 'CEN', 'TRZ', '1', ''), "
                                    "(12, 'Фонд', '', '', 'Битола', '', '40309901234567', 'f@f.mk', '', 0, 99, 'F', "
                                    "'FZMX', 'ЏЏ', '');"));
    }

    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(Payers, StatementsAsWritten) {
    // Positional initialisation in the Payer field order; the apostrophe in the name checks
    // quoting, doubled in the SQL and read back single.
    const Payer p{"Д'Арк", "ул", "1", "Скопје", "123", "4030990000013", "ABC",
                  "1", "TRZ", "1A", "", "2", "a@b.mk", "SK"};
    EXPECT_EQ(payerInsert(p),
              " INSERT INTO Isplakjaci  (Naziv, AdresaUlica, AdresaBroj, Sediste, MaticenBroj, DanocenBroj, "
              "KratenkaInstitucija,  DvojazicenIspis, VidNaTrezor, Programa, VidNaSlog,  OpstiniID,  EMail,  "
              "TrezorskaKancelarija ) VALUES  ('Д''Арк', 'ул', '1', 'Скопје', '123', '4030990000013', 'ABC', '1', "
              "'TRZ', '1A', '', '2', 'a@b.mk', 'SK');");
    // The ID is compared as a quoted string, like every value in the update.
    EXPECT_EQ(payerUpdate(p, "12"),
              " UPDATE Isplakjaci SET  Naziv = 'Д''Арк',  AdresaUlica = 'ул',  AdresaBroj = '1',  Sediste = 'Скопје',  "
              "MaticenBroj = '123',  DanocenBroj = '4030990000013',  KratenkaInstitucija = 'ABC',  DvojazicenIspis = "
              "'1',  VidNaTrezor = 'TRZ',  Programa = '1A',  VidNaSlog = '',  OpstiniID = '2',  EMail = 'a@b.mk',  "
              "TrezorskaKancelarija = 'SK'  WHERE ID = '12';");
    // The fifth create statement is the unique index on the account numbers.
    EXPECT_EQ(payerCreateStatements()[4],
              "CREATE UNIQUE INDEX IF NOT EXISTS IsplakjaciZiroSmetki1 on IsplakjaciZiroSmetki (ZiroSmetka) ;");
    // The statements store what they say.
    ASSERT_TRUE(shell::MISCSQL1(db, payerInsert(p)));
    // Payers 1 and 12 exist, so the inserted row takes the next row ID, 13; the listing replaces
    // OpstiniID 2 by the municipality's name, Гази Баба, and still lists the ID 2 last.
    const auto listed = shell::SQL(db, payerList() + " WHERE i.ID = 13").value();
    ASSERT_EQ(listed.rows(), 1u);
    EXPECT_EQ(listed.row(0), (std::vector<std::string>{"13", "Д'Арк", "ул", "1", "Скопје", "123", "4030990000013",
                                                       "a@b.mk", "SK", "1", "Гази Баба", "ABC", "TRZ", "1A", "", "2"}));
}

TEST_F(Payers, ChecksInOrderAndNameTheRefusedBox) {
    using namespace vocab;
    // The cases below change this payer, or build one that fills only the fields checked before
    // the one under test, so the order of the checks decides which refusal comes.
    const Payer ok{.naziv = "Н", .sediste = "С", .maticenBroj = "", .danocenBroj = "4000000000001",
                   .kratenkaInstitucija = "ABC", .programa = "1", .email = "e"};
    // The traced order is name, seat, programme, tax number, e-mail, tax number held by another
    // payer, then the abbreviation's presence and length; box is the edit box the refusal points
    // to and stays empty when nothing is refused.
    struct Case {
        const char* what;
        Payer payer;
        std::string id;
        const std::string* refusal;
        const char* box = "";
    } cases[] = {
        {"all filled", ok, "", nullptr},
        {"name", {.sediste = "", .programa = ""}, "", &CPORPRAZENNAZIV, "txtIsplakjaciNaziv"},
        {"seat", {.naziv = "Н", .programa = ""}, "", &CPORPRAZENSEDISTE, "txtIsplakjaciSediste"},
        {"programme before tax number", {.naziv = "Н", .sediste = "С"}, "", &CPORPRAZENPROGRAMA, "txtIsplakjaciPrograma"},
        {"tax number", {.naziv = "Н", .sediste = "С", .programa = "1"}, "", &CPORPRAZENDANOCENBROJ, "txtIsplakjaciDanocenBroj"},
        {"e-mail", {.naziv = "Н", .sediste = "С", .danocenBroj = "1", .programa = "1"}, "", &CPORPRAZENEMAIL, "txtIsplakjaciEMail"},
        {"tax number of payer 1, new payer",
         {.naziv = "Н", .sediste = "С", .danocenBroj = "4030990123456", .programa = "1", .email = "e"}, "",
         &CPORISPLAKJACDANOCENBROJVECPOSTOJI, "txtIsplakjaciDanocenBroj"},
        {"tax number of payer 1, payer 12",
         {.naziv = "Н", .sediste = "С", .danocenBroj = "4030990123456", .programa = "1", .email = "e"}, "12",
         &CPORISPLAKJACDANOCENBROJVECPOSTOJI, "txtIsplakjaciDanocenBroj"},
        {"its own tax number", {.naziv = "Н", .sediste = "С", .danocenBroj = "4030990123456",
                                .kratenkaInstitucija = "CEN", .programa = "1", .email = "e"}, "1", nullptr},
        {"abbreviation", {.naziv = "Н", .sediste = "С", .danocenBroj = "7", .programa = "1", .email = "e"}, "",
         &CPORPRAZENKRATENKANAINSTITUCIJA, "txtIsplakjaciKratenkaInstitucija"},
        {"two letters", {.naziv = "Н", .sediste = "С", .danocenBroj = "7", .kratenkaInstitucija = "AB",
                         .programa = "1", .email = "e"}, "", &CPORDOLZINAKRATENKANAINSTITUCIJA, "txtIsplakjaciKratenkaInstitucija"},
        {"three Cyrillic letters", {.naziv = "Н", .sediste = "С", .danocenBroj = "7", .kratenkaInstitucija = "АБВ",
                                    .programa = "1", .email = "e"}, "", &CPORDOLZINAKRATENKANAINSTITUCIJA, "txtIsplakjaciKratenkaInstitucija"},
        {"a quote in the tax number", {.naziv = "Н", .sediste = "С", .danocenBroj = "1'", .kratenkaInstitucija = "A'C",
                                       .programa = "1", .email = "e"}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed result would mean a database error; an empty optional means the payer may be
        // saved.
        const auto checked = payerRefusal(db, c.payer, c.id);
        ASSERT_TRUE(checked.ok());
        const auto& refusal = checked.value();
        EXPECT_EQ(refusal.has_value(), c.refusal != nullptr);
        // With payer 1's tax number, a new payer and payer 12 are both refused, while payer 1
        // keeps its own; a quote in the values passes, so the duplicate look-up quotes it.
        if (refusal && c.refusal) {
            EXPECT_EQ(refusal->message, *c.refusal);
            EXPECT_EQ(refusal->box, c.box);
        }
    }
    // The checks only return refusals; showing them is left to the caller.
    EXPECT_TRUE(ui.shown.empty());
}

// Fixed-width fields in bytes, padded or cut at a whole character; as-stored
// fields untouched; each call overwrites every field.
TEST_F(Payers, CurrentPayer) {
    // The fields are filled in place by each read, so one record serves the three reads below.
    CurrentPayer p;
    ASSERT_FALSE(ISPLAKJACICITAJ(db, "1", p).failed());
    // Stored as written: the trailing space stays.
    EXPECT_EQ(p.MISPLAKJACINAZIV, "Општина Центар ");
    EXPECT_EQ(p.MISPLAKJACISEDISTE, "Скопје");
    EXPECT_EQ(p.MDANOCENBROJ, "4030990123456");
    EXPECT_EQ(p.MEMAIL, "a@b.mk");
    EXPECT_EQ(p.MTREZORSKAKANCELARIJA, "SK");
    EXPECT_EQ(p.MOPSTINAKOD, "001");
    EXPECT_EQ(p.MKRATENKAINSTITUCIJA, "CEN");
    EXPECT_EQ(p.MVIDNATREZOR, "TRZ");
    // Programme '1' padded to two bytes.
    EXPECT_EQ(p.MPROGRAMAZADOLZUVA, "1 ");

    // The second payer: its own values; no municipality matches its ID.
    ASSERT_FALSE(ISPLAKJACICITAJ(db, "12", p).failed());
    EXPECT_EQ(p.MISPLAKJACINAZIV, "Фонд");
    EXPECT_EQ(p.MTREZORSKAKANCELARIJA, "");
    // The stored 14 digits are cut to 13.
    EXPECT_EQ(p.MDANOCENBROJ, "4030990123456");  // cut to 13
    // No municipality 99 exists: the code is three blanks rather than the previous payer's 001.
    EXPECT_EQ(p.MOPSTINAKOD, "   ");
    EXPECT_EQ(p.MKRATENKAINSTITUCIJA, "F  ");
    // 'FZMX' is cut to three bytes; 'F' above is padded to three.
    EXPECT_EQ(p.MVIDNATREZOR, "FZM");
    // 'ЏЏ' is four bytes; two bytes hold exactly one letter.
    EXPECT_EQ(p.MPROGRAMAZADOLZUVA, "Џ");  // two bytes: one Cyrillic letter

    // A two-byte letter in a three-byte code: cut before the half letter, then padded.
    ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE Isplakjaci SET OpstiniID = 2 WHERE ID = 12"));
    ASSERT_FALSE(ISPLAKJACICITAJ(db, "12", p).failed());
    // 'ЃЃ' is four bytes: a cut at three would split the second letter, so it stops at two and one
    // space fills the third byte.
    EXPECT_EQ(p.MOPSTINAKOD, "Ѓ ");

    // No payer 99: the read still succeeds and overwrites every field, as-stored ones with empty
    // text and fixed-width ones with blanks.
    ASSERT_FALSE(ISPLAKJACICITAJ(db, "99", p).failed());
    EXPECT_EQ(p.MISPLAKJACINAZIV, "");
    EXPECT_EQ(p.MDANOCENBROJ, std::string(13, ' '));
    EXPECT_EQ(p.MVIDNATREZOR, "   ");
    EXPECT_TRUE(ui.shown.empty());
}

// A read that fails (denied here) gives SQLite's message for the window to
// show and leaves the record as it was: never a payer read as blank.
TEST_F(Payers, ACurrentPayerThatCannotBeReadKeepsTheRecord) {
    // Filled from payer 1 first, so the test can see that a failed read leaves these values.
    CurrentPayer p;
    ASSERT_FALSE(ISPLAKJACICITAJ(db, "1", p).failed());
    // Only this column is denied, so the read of payer 12 fails partway through its columns.
    testing_support::ReadDenied denied(db, "Isplakjaci", "KratenkaInstitucija");
    const outcome::Failure failed = ISPLAKJACICITAJ(db, "12", p);
    denied.lift();
    // The failure is marked to be shown and carries SQLite's text followed by the query.
    EXPECT_TRUE(failed.toShow());
    EXPECT_TRUE(failed.message().starts_with("access to Isplakjaci.KratenkaInstitucija is prohibited Query is : "))
        << failed.message();
    // Still payer 1's values: nothing of payer 12 was written, not even the fields read before the
    // denied column.
    EXPECT_EQ(p.MISPLAKJACINAZIV, "Општина Центар ");
    EXPECT_EQ(p.MKRATENKAINSTITUCIJA, "CEN");
    EXPECT_EQ(p.MVIDNATREZOR, "TRZ");
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
