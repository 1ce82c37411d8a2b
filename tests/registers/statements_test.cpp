/*
 * Compares the register statement builders' text with fixed strings, then runs the same statements
 * on a database in memory and reads rows back through the load queries. In the shown statements
 * each value is quoted with each apostrophe doubled, and percentText pads the percent to three
 * characters. The round trip shows the stored values coming back as typed, except the padded
 * percent, which comes back as a number.
 */
#include <gtest/gtest.h>

#include "registers/code_table_sql.h"
#include "registers/revenue_sql.h"
#include "registers/statements.h"
#include "shell/sql1.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

using namespace registers;

TEST(RegisterStatements, TextsAsStored) {
    EXPECT_EQ(codeTableCreate("Opstini"),
              "CREATE TABLE IF NOT EXISTS Opstini ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Sifra\tNVARCHAR(10) "
              "NOT NULL UNIQUE, Opis\tNVARCHAR(50) NOT NULL,  Status\tINTEGER NOT NULL );");
    // The integer Status 2 is written quoted, as '2', like the text fields.
    EXPECT_EQ(codeTableInsert("Konta", {"01", "Д'Арк", 2}),
              "insert into Konta (Sifra, Opis, Status) values ('01', 'Д''Арк', '2');");
    EXPECT_EQ(codeTableUpdate("Konta", {" 7", "x", 1}, "12"),
              "update Konta set Sifra = ' 7', Opis = 'x', Status = '1' where ID = '12';");
    // The SET clause order differs from the argument order: Status comes before KontaID 'k' and
    // ProgramaPrimac 'pp'.
    EXPECT_EQ(revenueTypeUpdate({"11", "Хонорар", "840", "01242", "k", "pp", 1}, "3"),
              " UPDATE TipoviPrihodi SET  Sifra = '11',  Opis = 'Хонорар',  UplatnaSmetkaZaPD1 = '840',  "
              "UplatnaSmetkaZaPD2 = '01242',  Status = '1',  KontaID = 'k',  ProgramaPrimac = 'pp'  WHERE ID = '3';");
    EXPECT_EQ(revenueTypeInsert({"11", "O'K", "", "", "", "", 2}),
              " insert into TipoviPrihodi (Sifra, Opis, UplatnaSmetkaZaPD1, UplatnaSmetkaZaPD2, Status, KontaID, "
              "ProgramaPrimac)  values ('11', 'O''K', '', '', '2', '', '');");
    // The arguments map by position: "4" becomes TipoviPrihodiID at the end, "2" becomes KontaID
    // and "10" becomes ProgramaPrimac; true becomes '1' and 5 becomes '  5'.
    EXPECT_EQ(subRevenueInsert({"111", "Д'Арк", "4", "2", "10", "840", "01242", 5, true, 1}),
              " insert into Potprihodi (Sifra, Opis, ProcentOdbitoci, SePlakjaPD, UplatnaSmetkaZaPD1, "
              "UplatnaSmetkaZaPD2, Status, KontaID, ProgramaPrimac, TipoviPrihodiID)  values ('111', 'Д''Арк', "
              "'  5', '1', '840', '01242', '1', '2', '10', '4');");
    EXPECT_EQ(subRevenueUpdate({"111", "x", "4", "2", "", "", "", 30, false, 2}, "7"),
              " UPDATE Potprihodi SET  Sifra = '111',  Opis = 'x',  ProcentOdbitoci = ' 30',  SePlakjaPD = '0',  "
              "UplatnaSmetkaZaPD1 = '',  UplatnaSmetkaZaPD2 = '',  Status = '2',  KontaID = '2',  "
              "ProgramaPrimac = '',  TipoviPrihodiID = '4'  WHERE ID = '7';");
    // The percent is right-aligned to three characters: 5 gives "  5", 0 gives "  0", and 100
    // fills the width.
    EXPECT_EQ(percentText(5), "  5");
    EXPECT_EQ(percentText(100), "100");
    EXPECT_EQ(percentText(0), "  0");
}

// The statements run on a real database: created tables accept what the
// windows write, quotes and blanks come back as typed.
TEST(RegisterStatements, RoundTripOnADatabase) {
    testing_support::RecordingInteraction seam;
    const testing_support::MemoryDatabase db;
    ASSERT_TRUE(shell::MISCSQL1(db, codeTableCreate("Konta")));
    ASSERT_TRUE(shell::MISCSQL1(db, revenueTypeCreate()));
    ASSERT_TRUE(shell::MISCSQL1(db, subRevenueCreate()));
    ASSERT_TRUE(shell::MISCSQL1(db, codeTableInsert("Konta", {"723", "Д'Арк", 1})));
    EXPECT_FALSE(shell::MISCSQL1(db, codeTableInsert("Konta", {"723", "друго", 1})));  // the code is unique
    // KontaID "1" refers to the Konta row inserted above; the load query brings back that row's
    // "Д'Арк" and "723" beside the revenue type.
    ASSERT_TRUE(shell::MISCSQL1(db, revenueTypeInsert({"11", "Хонорар", "840", "01242", "1", "pp", 1})));
    ASSERT_TRUE(shell::MISCSQL1(db, subRevenueInsert({"111", "Авторски", "1", "1", "", " ", "", 5, false, 1})));
    const auto types = shell::SQL(db, revenueTypeLoad()).value();
    ASSERT_EQ(types.rows(), 1u);
    EXPECT_EQ(types.row(0), (std::vector<std::string>{"1", "Хонорар", "11", "Д'Арк", "723", "pp", "840", "01242", "1", "1"}));
    const auto subs = shell::SQL(db, subRevenueLoad()).value();
    ASSERT_EQ(subs.rows(), 1u);
    EXPECT_EQ(subs.at(0, 7), "5");  // "  5" is stored as the number 5
    // false is stored as '0'.
    EXPECT_EQ(subs.at(0, 8), "0");
    // The single blank given for UplatnaSmetkaZaPD1 comes back unchanged, not trimmed.
    EXPECT_EQ(subs.at(0, 11), " ");
    // 100 fills the whole percent width and comes back as "100".
    ASSERT_TRUE(shell::MISCSQL1(db, subRevenueUpdate({"112", "Авторски'", "1", "1", "", "", "", 100, true, 2}, "1")));
    EXPECT_EQ(shell::SQL(db, "SELECT Sifra, Opis, ProcentOdbitoci, SePlakjaPD, Status FROM Potprihodi").value().row(0),
              (std::vector<std::string>{"112", "Авторски'", "100", "1", "2"}));
}

}  // namespace
