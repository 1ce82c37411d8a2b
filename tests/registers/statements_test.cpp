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
    EXPECT_EQ(codeTableInsert("Konta", {"01", "Д'Арк", 2}),
              "insert into Konta (Sifra, Opis, Status) values ('01', 'Д''Арк', '2');");
    EXPECT_EQ(codeTableUpdate("Konta", {" 7", "x", 1}, "12"),
              "update Konta set Sifra = ' 7', Opis = 'x', Status = '1' where ID = '12';");
    EXPECT_EQ(revenueTypeUpdate({"11", "Хонорар", "840", "01242", "k", "pp", 1}, "3"),
              " UPDATE TipoviPrihodi SET  Sifra = '11',  Opis = 'Хонорар',  UplatnaSmetkaZaPD1 = '840',  "
              "UplatnaSmetkaZaPD2 = '01242',  Status = '1',  KontaID = 'k',  ProgramaPrimac = 'pp'  WHERE ID = '3';");
    EXPECT_EQ(revenueTypeInsert({"11", "O'K", "", "", "", "", 2}),
              " insert into TipoviPrihodi (Sifra, Opis, UplatnaSmetkaZaPD1, UplatnaSmetkaZaPD2, Status, KontaID, "
              "ProgramaPrimac)  values ('11', 'O''K', '', '', '2', '', '');");
    EXPECT_EQ(subRevenueInsert({"111", "Д'Арк", "4", "2", "10", "840", "01242", 5, true, 1}),
              " insert into Potprihodi (Sifra, Opis, ProcentOdbitoci, SePlakjaPD, UplatnaSmetkaZaPD1, "
              "UplatnaSmetkaZaPD2, Status, KontaID, ProgramaPrimac, TipoviPrihodiID)  values ('111', 'Д''Арк', "
              "'  5', '1', '840', '01242', '1', '2', '10', '4');");
    EXPECT_EQ(subRevenueUpdate({"111", "x", "4", "2", "", "", "", 30, false, 2}, "7"),
              " UPDATE Potprihodi SET  Sifra = '111',  Opis = 'x',  ProcentOdbitoci = ' 30',  SePlakjaPD = '0',  "
              "UplatnaSmetkaZaPD1 = '',  UplatnaSmetkaZaPD2 = '',  Status = '2',  KontaID = '2',  "
              "ProgramaPrimac = '',  TipoviPrihodiID = '4'  WHERE ID = '7';");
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
    ASSERT_TRUE(shell::MISCSQL1(db, revenueTypeInsert({"11", "Хонорар", "840", "01242", "1", "pp", 1})));
    ASSERT_TRUE(shell::MISCSQL1(db, subRevenueInsert({"111", "Авторски", "1", "1", "", " ", "", 5, false, 1})));
    const auto types = shell::SQL(db, revenueTypeLoad()).value();
    ASSERT_EQ(types.rows(), 1u);
    EXPECT_EQ(types.row(0), (std::vector<std::string>{"1", "Хонорар", "11", "Д'Арк", "723", "pp", "840", "01242", "1", "1"}));
    const auto subs = shell::SQL(db, subRevenueLoad()).value();
    ASSERT_EQ(subs.rows(), 1u);
    EXPECT_EQ(subs.at(0, 7), "5");  // "  5" is stored as the number 5
    EXPECT_EQ(subs.at(0, 8), "0");
    EXPECT_EQ(subs.at(0, 11), " ");
    ASSERT_TRUE(shell::MISCSQL1(db, subRevenueUpdate({"112", "Авторски'", "1", "1", "", "", "", 100, true, 2}, "1")));
    EXPECT_EQ(shell::SQL(db, "SELECT Sifra, Opis, ProcentOdbitoci, SePlakjaPD, Status FROM Potprihodi").value().row(0),
              (std::vector<std::string>{"112", "Авторски'", "100", "1", "2"}));
}

// A date column is kept by an UPDATE that stores in each column what it
// holds, as SQLite stores it: numbers by value, texts byte for byte.
TEST(RegisterStatements, KeptUnlessAStoredValueChanges) {
    testing_support::RecordingInteraction seam;
    const testing_support::MemoryDatabase db;
    ASSERT_TRUE(shell::MISCSQL1(db, "CREATE TABLE t (ID INTEGER PRIMARY KEY, Datum CHAR(8), v NUMERIC(19,2), "
                                    "n INTEGER, c CHAR(8), x TEXT)"));
    struct Case {
        const char* column;
        const char* stored;  // an SQL literal
        const char* written;
        bool kept;
    };
    const Case cases[] = {
        {"v", "1500", "            1500.00", true},
        {"v", "1500.5", "1500.50", true},
        {"v", "'1500,00'", "1500,00", true},  // no number: stored as the text it is
        {"v", "1500", "1500.01", false},
        {"n", "7", "        7", true},
        {"n", "7", "8", false},
        {"n", "NULL", "", false},
        {"c", "'ab'", "ab", true},
        {"c", "'ab  '", "ab", false},
        {"c", "''", "        ", false},  // eight blanks are not the empty text
        {"x", "'Д''Арк'", "Д'Арк", true},
        {"x", "'ред 1' || char(13, 10) || 'ред 2'", "ред 1\nред 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.stored + " <- '" + c.written + "'");
        ASSERT_TRUE(shell::MISCSQL1(db, "DELETE FROM t; INSERT INTO t (ID, Datum, v, n, c, x) VALUES "
                                        "(1, '20261201', 1, 1, 'c', 'x');"
                                        "UPDATE t SET " + std::string(c.column) + " = " + c.stored + ";"));
        const std::string kept = keptWhen("Datum", {holds(c.column, c.written)});
        ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE t SET Datum = " + kept + " WHERE ID = 1;"));
        EXPECT_EQ(shell::SQL(db, "SELECT Datum FROM t").value().at(0, 0), c.kept ? "20261201" : "");
    }
    EXPECT_EQ(keptWhen("Datum", {holds("a", "1"), holds("b", "O'K")}),
              "CASE WHEN a IS '1' AND b IS 'O''K' THEN Datum ELSE '' END");
}

}  // namespace
