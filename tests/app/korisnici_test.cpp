/*
 * Tests the Korisnici statements on an in-memory database. Every value is quoted with its single
 * quotes doubled, and the login query matches name and password exactly. The name and password
 * pair is unique, so a repeated pair is refused with a shown message.
 */
#include <gtest/gtest.h>

#include "app/korisnici_sql.h"
#include "shell/sql1.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"

namespace {

using namespace shell;

class Korisnici : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MISCSQL1(db, KORISNICICREATE));
        ASSERT_TRUE(MISCSQL1(db, KORISNICIINDEX));
    }
    // Counts the rows the login query returns; value() assumes the query itself succeeds.
    std::size_t matches(std::string_view name, std::string_view password) {
        return SQL(db, loginQuery(name, password)).value().rows();
    }
    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(Korisnici, StatementsQuoteEveryValue) {
    EXPECT_EQ(loginQuery("Ana", "it's"),
              " SELECT ID, UserName, Password, Opis FROM Korisnici  WHERE UserName = 'Ana' AND Password = 'it''s' ;");
    EXPECT_EQ(userInsert({"O'Neil", "x", ""}),
              "insert into Korisnici (UserName, Password, Opis) values ('O''Neil', 'x', '');");
    EXPECT_EQ(userUpdate({"Ana", "p", "Ана"}, "12"),
              "update Korisnici set UserName = 'Ana', Password = 'p', Opis = 'Ана' where ID = '12';");
}

TEST_F(Korisnici, LoginMatchesNameAndPasswordExactly) {
    ASSERT_TRUE(MISCSQL1(db, userInsert({"Ana", "ta'jna", "Ана"})));
    EXPECT_EQ(matches("Ana", "ta'jna"), 1u);
    // Case, surrounding spaces and a password's case each change the match, so each of these finds
    // nothing.
    EXPECT_EQ(matches("ana", "ta'jna"), 0u);
    EXPECT_EQ(matches("Ana ", "ta'jna"), 0u);
    EXPECT_EQ(matches(" Ana", "ta'jna"), 0u);
    EXPECT_EQ(matches("Ana", "TA'JNA"), 0u);
    EXPECT_EQ(matches("Ana", "ta'jna "), 0u);
    // The quotes are doubled inside the literals, so this text is compared as a whole and matches
    // no user.
    EXPECT_EQ(matches("Ana' OR '1'='1", "x' OR '1'='1"), 0u);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Korisnici, ThePairIdentifiesTheUser) {
    ASSERT_TRUE(MISCSQL1(db, userInsert({"Ana", "one", "Прва"})));
    ASSERT_TRUE(MISCSQL1(db, userInsert({"Ana", "two", "Втора"})));
    // One name with two passwords gives two users, and the password picks the row; column 3 is
    // Opis.
    EXPECT_EQ(SQL(db, loginQuery("Ana", "two")).value().at(0, 3), "Втора");
    const std::string again = userInsert({"Ana", "one", "Трета"});
    EXPECT_FALSE(MISCSQL1(db, again));
    // The refused insert is shown once, as a stop message with SQLite's reason followed by the
    // statement.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0],
              "stop||UNIQUE constraint failed: Korisnici.UserName, Korisnici.Password Query is : " + again);
}

}  // namespace
