/*
 * Tests loading and storing the Parametri settings. A first load creates the table and inserts the
 * defaults, a load takes the first of several rows as stored, and a save writes every row. A
 * failed read is shown and gives the defaults, while a failed store is returned for its caller to
 * show. A stored percent that cannot be read as an integer loads as nullopt and is left as stored
 * by a save.
 */
#include <gtest/gtest.h>

#include "app/parametri_sql.h"
#include "shell/sql1.h"
#include "support/failure_text.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

using namespace shell;
using testing_support::said;

// Reads every checked column, with typeof() of both percents, so a test can see whether a percent
// was kept as an integer. Rows come in ID order, so row 0 is the first inserted.
const std::string STORED =
    " select TrezorskaSmetkaNaRM, TrezorskaSmetkaNaFZOM, PodsmetkaGotovinaNaRM, PodsmetkaGotovinaNaFZOM,"
    " KontoGotovinaNaRM, KontoGotovinaNaFZOM, ProcentZaPD, typeof(ProcentZaPD), UplatnaSmetkaZaPD1,"
    " UplatnaSmetkaZaPD2, ProcentZaDDV, typeof(ProcentZaDDV) from Parametri order by ID";

class Parametri : public ::testing::Test {
protected:
    std::vector<std::string> storedRow(std::size_t row = 0) { return SQL(db, STORED).value().row(row); }
    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(Parametri, FirstStartCreatesTheTableWithTheDefaultRow) {
    // The table is missing here, so the load creates it and inserts the default row without a
    // message.
    const TreasuryParameters p = loadParameters(db);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(SQL(db, "select count(*) from Parametri").value().at(0, 0), "1");
    EXPECT_EQ(storedRow(), (std::vector<std::string>{"100000000063095", "100000000066005", "630010001988921",
                                                     "660000000079812", "000000", "000000", "10", "integer", "840",
                                                     "01242", "18", "integer"}));
    EXPECT_EQ(p.trezorskaSmetkaNaRM, "100000000063095");
    EXPECT_EQ(p.procentZaPD, 10);
    EXPECT_EQ(p.procentZaDDV, 18);
    // The next start reads the row and inserts nothing more.
    loadParameters(db);
    EXPECT_EQ(SQL(db, "select count(*) from Parametri").value().at(0, 0), "1");
}

// The two CREATE statements differ only by the doubled space before UplatnaSmetkaZaPD1, and both
// are pinned as they stand.
TEST(ParametriStatements, CreateAtStartUpAndInTheWindow) {
    EXPECT_EQ(PARAMETRICREATE,
              "CREATE TABLE IF NOT EXISTS Parametri ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "TrezorskaSmetkaNaRM\tCHAR(18), TrezorskaSmetkaNaFZOM\tCHAR(18), PodsmetkaGotovinaNaRM\tCHAR(18), "
              "PodsmetkaGotovinaNaFZOM\tCHAR(18), KontoGotovinaNaRM\tCHAR(6), KontoGotovinaNaFZOM\tCHAR(6), "
              "ProcentZaPD\tNUMERIC(2, 0), UplatnaSmetkaZaPD1\tCHAR(18), UplatnaSmetkaZaPD2\tCHAR(18), "
              "ProcentZaDDV\tNUMERIC(2, 0));");
    EXPECT_EQ(PARAMETRICREATEWINDOW,
              "CREATE TABLE IF NOT EXISTS Parametri ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "TrezorskaSmetkaNaRM\tCHAR(18), TrezorskaSmetkaNaFZOM\tCHAR(18), PodsmetkaGotovinaNaRM\tCHAR(18), "
              "PodsmetkaGotovinaNaFZOM\tCHAR(18), KontoGotovinaNaRM\tCHAR(6), KontoGotovinaNaFZOM\tCHAR(6), "
              "ProcentZaPD\tNUMERIC(2, 0),  UplatnaSmetkaZaPD1\tCHAR(18), UplatnaSmetkaZaPD2\tCHAR(18), "
              "ProcentZaDDV\tNUMERIC(2, 0));");
}

TEST_F(Parametri, TheDefaultsAreInsertedWithTheirPercentsAsTwoCharacterTexts) {
    // The percents go in as quoted texts, yet the first test reads typeof integer: the NUMERIC
    // column affinity converts '10' and '18' as they are stored.
    EXPECT_EQ(parametriInsert(TreasuryParameters{}),
              "insert into Parametri (TrezorskaSmetkaNaRM, TrezorskaSmetkaNaFZOM, PodsmetkaGotovinaNaRM, "
              "PodsmetkaGotovinaNaFZOM, KontoGotovinaNaRM, KontoGotovinaNaFZOM, ProcentZaPD, UplatnaSmetkaZaPD1, "
              "UplatnaSmetkaZaPD2, ProcentZaDDV) values ('100000000063095', '100000000066005', '630010001988921', "
              "'660000000079812', '000000', '000000', '10', '840', '01242', '18');");
}

TEST_F(Parametri, TheFirstOfSeveralRowsIsLoadedAndASaveWritesThemAll) {
    ASSERT_TRUE(MISCSQL1(db, PARAMETRICREATE));
    // Two rows: the first has a padded account and a NULL VAT percent, and the second differs in
    // every column it sets.
    ASSERT_TRUE(MISCSQL1(db, "insert into Parametri (TrezorskaSmetkaNaRM, ProcentZaPD, ProcentZaDDV) values "
                             "(' 1 ', '7', NULL), ('2', '9', '9');"));
    const TreasuryParameters p = loadParameters(db);
    EXPECT_EQ(p.trezorskaSmetkaNaRM, " 1 ");  // as stored, not trimmed
    EXPECT_EQ(p.trezorskaSmetkaNaFZOM, "");
    EXPECT_EQ(p.procentZaPD, 7);
    // A NULL percent loads as 0, while one that cannot be read loads as nullopt, as the last test
    // shows.
    EXPECT_EQ(p.procentZaDDV, 0);
    TreasuryParameters changed = p;
    changed.procentZaPD = 15;
    changed.kontoGotovinaNaRM = "O'Neil";
    changed.uplatnaSmetkaZaPD2 = "   ";
    // said(...) is empty when the store succeeded; the failing update below shows what it holds
    // otherwise.
    ASSERT_EQ(said(storeParameters(db, changed)), "");
    // Every row gets the saved values: KontoGotovinaNaRM at index 4 keeps its quote, and the new
    // PD percent at index 6 is stored as an integer.
    for (std::size_t r = 0; r < 2; ++r) {
        const auto row = storedRow(r);
        EXPECT_EQ(row[4], "O'Neil");
        EXPECT_EQ(row[6], "15");
        EXPECT_EQ(row[7], "integer");
        EXPECT_EQ(row[9], "   ");  // blanks stay blanks
    }
    // The save updates rows in place and adds none, so the count stays 2.
    EXPECT_EQ(SQL(db, "select count(*) from Parametri").value().at(0, 0), "2");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Parametri, ASaveIntoAnEmptyTableInsertsTheRow) {
    ASSERT_TRUE(MISCSQL1(db, PARAMETRICREATE));
    TreasuryParameters p;
    p.trezorskaSmetkaNaRM = "111";
    p.procentZaDDV = 5;
    ASSERT_EQ(said(storeParameters(db, p)), "");
    // An empty table takes the saved values as one new row.
    ASSERT_EQ(SQL(db, "select count(*) from Parametri").value().at(0, 0), "1");
    EXPECT_EQ(storedRow()[0], "111");
    EXPECT_EQ(storedRow()[10], "5");
    // The next save updates that row.
    p.trezorskaSmetkaNaRM = "222";
    ASSERT_EQ(said(storeParameters(db, p)), "");
    EXPECT_EQ(SQL(db, "select count(*) from Parametri").value().at(0, 0), "1");
    EXPECT_EQ(storedRow()[0], "222");
}

TEST_F(Parametri, AFailedReadGivesTheDefaultsAndWritesNothing) {
    // A table of that name without the expected columns: the read fails.
    ASSERT_TRUE(MISCSQL1(db, "CREATE TABLE Parametri (ID INTEGER PRIMARY KEY, Other TEXT);"));
    const TreasuryParameters p = loadParameters(db);
    EXPECT_EQ(p.trezorskaSmetkaNaRM, "100000000063095");
    EXPECT_EQ(p.procentZaDDV, 18);
    // The read failure is shown once, as a stop message with SQLite's reason and PARAMETRISELECT.
    // The defaults are not inserted into that table, so its count stays 0.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "stop||no such column: TrezorskaSmetkaNaRM Query is : " + PARAMETRISELECT);
    EXPECT_EQ(SQL(db, "select count(*) from Parametri").value().at(0, 0), "0");
}

TEST_F(Parametri, AFailedUpdateIsReported) {
    ASSERT_TRUE(MISCSQL1(db, PARAMETRICREATE));
    loadParameters(db);
    // After the load has inserted the default row, this trigger aborts every UPDATE, so the next
    // save fails.
    ASSERT_TRUE(MISCSQL1(db, "CREATE TRIGGER locked BEFORE UPDATE ON Parametri BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    TreasuryParameters p;
    p.procentZaPD = 20;
    // Said by the window that stores them, not by the store.
    EXPECT_EQ(said(storeParameters(db, p)), "locked Query is : " + parametriUpdate(p));
    EXPECT_TRUE(ui.shown.empty());
    // The row keeps the 10 from the first load.
    EXPECT_EQ(storedRow()[6], "10");
}

TEST_F(Parametri, APercentThatCannotBeReadIsLeftAsStored) {
    ASSERT_TRUE(MISCSQL1(db, PARAMETRICREATE));
    // 1e400 overflows to infinity and is kept as a real, while '12abc' stays text because the
    // NUMERIC affinity cannot convert it.
    ASSERT_TRUE(MISCSQL1(db, "insert into Parametri (TrezorskaSmetkaNaRM, ProcentZaPD, ProcentZaDDV) values "
                             "('1', 1e400, '12abc');"));
    TreasuryParameters p = loadParameters(db);
    // Neither value reads as an integer percent, so both load as nullopt.
    EXPECT_EQ(p.procentZaPD, std::nullopt);
    EXPECT_EQ(p.procentZaDDV, std::nullopt);
    p.trezorskaSmetkaNaRM = "2";
    p.procentZaDDV = 18;
    ASSERT_EQ(said(storeParameters(db, p)), "");
    const auto row = storedRow();
    EXPECT_EQ(row[0], "2");
    // The unread PD percent stays as stored, still infinity as a real, while the VAT percent set
    // to 18 is written.
    EXPECT_EQ(row[6], "Inf");
    EXPECT_EQ(row[7], "real");
    EXPECT_EQ(row[10], "18");
}

}  // namespace
