// The payment items' statements on a database in memory.
#include "payments/transakcii_sql.h"

#include <functional>

#include "payments/item_row.h"
#include "shell/sql1.h"
#include "support/items_fixture.h"

namespace {

using namespace payments;

using Items = testing_support::ItemsDatabase;

// The decision number holds an apostrophe and the note holds CR LF, so the statements show quotes
// doubled and line breaks kept. Every ID is 1, matching the fixture's rows.
ItemValues sample() {
    return {.advance = 0,
            .gross = 10000,
            .deductions = 3500,
            .tax = 650,
            .net = 9350,
            .vat = 0,
            .decisionNumber = "Д'1",
            .decisionDate = "",
            .note = "ред 1\r\nред 2",
            .payerAccountId = "1",
            .recipientAccountId = "1",
            .revenueTypeId = "1",
            .subRevenueId = "1",
            .calculationTypeId = "1",
            .paymentTypeId = "1"};
}

TEST(ItemStatements, InsertAndUpdateAsWritten) {
    // An empty id gives an INSERT. The paid date and period are written empty, and amounts are
    // right-aligned to 9 characters. An empty decision date is written as eight blanks, and the
    // apostrophe becomes ''.
    EXPECT_EQ(itemSave(sample(), ""),
              "INSERT INTO Transakcii (DatumNaPlacanje, DatumPeriodOd, DatumPeriodDo, IznosAvans, IznosBruto, "
              "IznosOdbitoci, IznosDanok, IznosNeto, IznosDDV, BrojResenieDo, DatumResenieDo, Komentar, "
              "IsplakjaciZiroSmetkiID, PrimaciZiroSmetkiID, TipoviPrihodiID, PotprihodiID, TipoviKalkulaciiID, "
              "TipoviPlacanjaID) VALUES ('', '', '', '        0', '    10000', '     3500', '      650', '     9350', "
              "'        0', 'Д''1', '        ', 'ред 1\r\nред 2', '1', '1', '1', '1', '1', '1');");
    ItemValues dated = sample();
    dated.decisionDate = "20240131";
    dated.decisionNumber = "";
    // A non-empty id gives an UPDATE of that ID. A given decision date is written as it is, and an
    // empty decision number stays empty.
    EXPECT_EQ(itemSave(dated, "17"),
              "UPDATE Transakcii SET DatumNaPlacanje = '', DatumPeriodOd = '', DatumPeriodDo = '', IznosAvans = "
              "'        0', IznosBruto = '    10000', IznosOdbitoci = '     3500', IznosDanok = '      650', IznosNeto = "
              "'     9350', IznosDDV = '        0', BrojResenieDo = '', DatumResenieDo = '20240131', Komentar = "
              "'ред 1\r\nред 2', IsplakjaciZiroSmetkiID = '1', PrimaciZiroSmetkiID = '1', TipoviPrihodiID = '1', "
              "PotprihodiID = '1', TipoviKalkulaciiID = '1', TipoviPlacanjaID = '1' WHERE ID = '17';");
}

TEST(ItemStatements, LookupsAsWritten) {
    // Lists with no parameter are constants. The others are functions that place the quoted id
    // into their WHERE clause.
    EXPECT_EQ(PAYERROWS, "select ID, ID, Naziv || ' ' || Sediste from Isplakjaci order by Naziv || ' ' || Sediste");
    EXPECT_EQ(payerAccountRows("3"), "SELECT ID, '', ZiroSmetka FROM IsplakjaciZiroSmetki WHERE IsplakjaciID = '3'");
    EXPECT_EQ(RECIPIENTROWS,
              "select ID, TRIM(Prezime) || ' ' || TRIM(Ime) || ' ' || Mesto, DDVObvrznik from Primaci order by "
              "TRIM(Prezime) || ' ' || TRIM(Ime) || ' ' || Mesto");
    EXPECT_EQ(recipientAccountRows("4"), "SELECT ID, '', ZiroSmetka FROM PrimaciZiroSmetki WHERE PrimaciID = '4' ORDER BY ID");
    // true keeps only revenue types with Status = 1; false lists them all.
    EXPECT_EQ(revenueTypeRows(true),
              "select ID, Sifra, Opis, ProgresivnaStapka from TipoviPrihodi where Status = 1 order by ID");
    EXPECT_EQ(revenueTypeRows(false), "select ID, Sifra, Opis, ProgresivnaStapka from TipoviPrihodi order by ID");
    EXPECT_EQ(subRevenueRows("5"),
              "select ID, Sifra, Opis, ProcentOdbitoci, SePlakjaPD from Potprihodi where TipoviPrihodiID = '5' order by "
              "Sifra");
    EXPECT_EQ(CALCULATIONTYPEROWS, "select ID, Sifra, Opis from TipoviKalkulacii order by Sifra");
    EXPECT_EQ(PAYMENTTYPEROWS, "select ID, Sifra, Opis from TipoviPlacanja order by Sifra");
    EXPECT_EQ(recipientOfAccount("6"), "SELECT PrimaciID, ID FROM PrimaciZiroSmetki WHERE ID = '6'");
}

// The padded amount texts are stored as integers, while the empty decision date stays the text of
// eight blanks, as typeof and quote show.
TEST_F(Items, SavedItemIsStoredWithIntegerAmountsAndListedAsShown) {
    run(itemSave(sample(), ""));
    const std::string dump =
        "SELECT ID, quote(DatumNaPlacanje), quote(DatumPeriodOd), quote(DatumPeriodDo), typeof(IznosAvans), "
        "IznosBruto, typeof(IznosBruto), IznosNeto, quote(BrojResenieDo), quote(DatumResenieDo), "
        "IsplakjaciZiroSmetkiID, typeof(PotprihodiID) FROM Transakcii";
    EXPECT_EQ(shell::SQL(db, dump).value().row(0), (std::vector<std::string>{"1", "''", "''", "''", "integer", "10000",
                                                                     "integer", "9350", "'Д''1'", "'        '", "1",
                                                                     "integer"}));
    // The item:: constants are 1-based column numbers, hence column - 1 when reading the shown
    // table.
    const ui::TextTable shown = shownItemRows(shell::SQL(db, itemListQuery("1")).value());
    ASSERT_EQ(shown.rows(), 1u);
    const auto value = [&](int column) { return shown.at(0, static_cast<std::size_t>(column - 1)); };
    // An empty date and a blank one both show as the same dotted mask.
    EXPECT_EQ(value(item::PAID), "  .  .    ");
    EXPECT_EQ(value(item::GROSS), "    10000");
    EXPECT_EQ(value(item::DECISIONNUMBER), "Д'1");
    EXPECT_EQ(value(item::DECISIONDATE), "  .  .    ");
    EXPECT_EQ(value(item::NOTE), "ред 1\r\nред 2");
    // The recipient's name comes from the fixture's recipient row that account 1 belongs to.
    EXPECT_EQ(value(item::FIRSTNAME), "Ана");
    EXPECT_EQ(value(item::RECIPIENTID), "1");
}

// Every save of a paid item makes it unpaid with an empty period, also one
// that stores the values it holds (the window stores nothing when nothing
// shown changed). No decision date is written as eight blanks, also over the
// empty text that the employee transfer leaves.
TEST_F(Items, SavingAPaidItemMakesItUnpaid) {
    const struct {
        const char* what;
        const char* storedDecisionDate;  // what the item holds before the save
        std::function<void(ItemValues&)> change;
        const char* decisionDate;        // what the save leaves
    } cases[] = {
        {"its own values", "        ", [](ItemValues&) {}, "'        '"},
        {"gross", "        ", [](ItemValues& v) { v.gross = 10001; }, "'        '"},
        {"payment type", "        ", [](ItemValues& v) { v.paymentTypeId = "2"; }, "'        '"},
        {"no decision date over the empty text", "", [](ItemValues&) {}, "'        '"},
        {"note, over the empty text", "", [](ItemValues& v) { v.note = "ред 1\nред 2"; }, "'        '"},
        {"decision date", "", [](ItemValues& v) { v.decisionDate = "20240131"; }, "'20240131'"},
    };
    // A second payment type lets the "payment type" case change to ID 2 without breaking a
    // reference.
    run("INSERT INTO TipoviPlacanja VALUES (2, '2', 'Готово', 1);");
    run(itemSave(sample(), ""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Before every case the item is marked paid for a period, with that case's stored decision
        // date.
        run("UPDATE Transakcii SET DatumNaPlacanje = '20240305', DatumPeriodOd = '20240201', DatumPeriodDo = "
            "'20240229', DatumResenieDo = '" + std::string(c.storedDecisionDate) + "'");
        // Stored 20240305 shows as 05.03.2024, proving the item counts as paid before the save.
        EXPECT_EQ(shownItemRows(shell::SQL(db, itemListQuery("1")).value()).at(0, item::PAID - 1), "05.03.2024");
        ItemValues saved = sample();
        c.change(saved);
        // The single inserted item got ID 1, so this save is an UPDATE of it.
        run(itemSave(saved, "1"));
        EXPECT_EQ(shell::SQL(db, "SELECT quote(DatumNaPlacanje), quote(DatumPeriodOd), quote(DatumPeriodDo), "
                                 "quote(DatumResenieDo) FROM Transakcii").value()
                      .row(0),
                  (std::vector<std::string>{"''", "''", "''", c.decisionDate}));
    }
}

// The list query takes a payer's ID. Items of other payers, and items whose sub-revenue row does
// not exist, stay out of it.
TEST_F(Items, ListHoldsThePayersItemsWhoseSubRevenueExists) {
    run("INSERT INTO Isplakjaci (ID, Naziv, Sediste, MaticenBroj, DanocenBroj, OpstiniID) "
        "VALUES (2, 'Друг', 'Битола', '7654321', '4030000000002', 1);"
        "INSERT INTO IsplakjaciZiroSmetki VALUES (2, 2, '300000000000002');");
    ItemValues other = sample();
    other.payerAccountId = "2";
    ItemValues orphan = sample();
    // Stored even though no sub-revenue 99 exists. The list below must leave it out.
    orphan.subRevenueId = "99";  // no such sub-revenue
    run(itemSave(sample(), ""));
    run(itemSave(other, ""));
    run(itemSave(orphan, ""));
    // Payer 1 has the sample item and the orphan, but only the sample is listed.
    EXPECT_EQ(shell::SQL(db, itemListQuery("1")).value().rows(), 1u);
    // The second saved item, ID 2, is the one under payer 2's account.
    EXPECT_EQ(shell::SQL(db, itemListQuery("2")).value().at(0, 0), "2");
    EXPECT_TRUE(shell::SQL(db, itemListQuery("3")).value().empty());
}

TEST_F(Items, ForeignKeysRefuseAnItemOfAnUnknownRecipientAccount) {
    ItemValues lost = sample();
    lost.recipientAccountId = "42";
    // The recipient account 42 does not exist. MISCSQL1 returns false when the statement fails,
    // and no item row is left behind.
    EXPECT_FALSE(shell::MISCSQL1(db, itemSave(lost, "")));
    EXPECT_TRUE(shell::SQL(db, "SELECT ID FROM Transakcii").value().empty());
}

}  // namespace
