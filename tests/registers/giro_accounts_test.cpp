// The save of a payer or recipient with its giro accounts, and the checks of
// the account grid, on a database in memory.
#include "registers/giro_accounts.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "registers/isplakjaci_sql.h"
#include "registers/primaci_sql.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/failure_text.h"
#include "support/memory_database.h"
#include "support/read_denied.h"
#include "support/recording_interaction.h"

namespace {

using namespace registers;
using testing_support::RecordingInteraction;

std::string info(const std::string& text) { return "info|" + vocab::CPORGRESKA + "|" + text; }

class Accounts : public ::testing::Test {
protected:
    void SetUp() override {
        run("PRAGMA foreign_keys = ON;");
        for (const auto& s : payerCreateStatements()) run(s);
        for (const auto& s : recipientCreateStatements()) run(s);
        run("INSERT INTO Isplakjaci (ID, Naziv, Sediste, MaticenBroj, DanocenBroj, OpstiniID) VALUES "
            "(1, 'Прв', 'Скопје', '', '1', 1), (2, 'Втор', 'Битола', '', '2', 1);"
            "INSERT INTO Primaci VALUES (1, 'Ана', '', '', '', 'Скопје', '', '', '', 1, 0), "
            "(2, 'Бојан', '', '', '', 'Скопје', '', '', '', 1, 0);");
        ui.shown.clear();
        // Every message of a save comes once its transaction has ended, so
        // that no other program waits on the file behind it.
        ui.whileMessageUp = [this] {
            EXPECT_NE(sqlite3_get_autocommit(db), 0) << "shown inside the transaction: " << ui.shown.back();
        };
    }

    void run(const std::string& sql) { db.run(sql); }
    // The references of orders and payment items; only the columns they use.
    void createUsers() {
        run("CREATE TABLE Nalozi (ID INTEGER PRIMARY KEY, IsplakjaciID INTEGER, IsplakjaciZiroSmetkiID INTEGER "
            "REFERENCES IsplakjaciZiroSmetki (ID), PrimaciID INTEGER, PrimaciZiroSmetkiID INTEGER);"
            "CREATE TABLE Transakcii (ID INTEGER PRIMARY KEY, IsplakjaciZiroSmetkiID INTEGER REFERENCES "
            "IsplakjaciZiroSmetki (ID), PrimaciZiroSmetkiID INTEGER REFERENCES PrimaciZiroSmetki (ID));");
    }
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        const auto t = shell::SQL(db, sql).value();
        for (std::size_t r = 0; r < t.rows(); ++r) {
            std::string line;
            for (std::size_t c = 0; c < t.columns(); ++c) line += (c ? "|" : "") + t.at(r, c);
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> payerAccountRows() {
        return rows("SELECT ID, IsplakjaciID, ZiroSmetka FROM IsplakjaciZiroSmetki ORDER BY ID");
    }
    std::vector<std::string> recipientAccountRows() {
        return rows("SELECT ID, PrimaciID, ZiroSmetka FROM PrimaciZiroSmetki ORDER BY ID");
    }
    bool savePayer(const std::string& id, const std::vector<std::string>& accounts, const std::string& name = "Прв") {
        Payer p{.naziv = name, .sediste = "Скопје", .danocenBroj = id.empty() ? "3" : id, .opstiniId = "1"};
        return shownAsTheWindowDoes(saveWithAccounts(db, payerAccounts(), payerSave(p, id), id, accounts));
    }
    bool saveRecipient(const std::string& id, const std::string& embg, const std::vector<std::string>& accounts) {
        Recipient r{.ime = "Нов", .mesto = "Охрид", .opstiniId = "1", .embg = embg, .ddvObvrznik = "0"};
        return shownAsTheWindowDoes(saveWithAccounts(db, recipientAccounts(), recipientSave(r, id), id, accounts));
    }
    // Whether the save succeeded, its failure shown as the edit windows show it.
    static bool shownAsTheWindowDoes(const outcome::Failure& saved) {
        shell::showFailure(saved);
        return !saved.failed();
    }

    testing_support::MemoryDatabase db;
    RecordingInteraction ui;
};

// Accounts that nothing uses are deleted and, when still listed, written
// again under new IDs; those that an order or a payment item uses stay with
// their IDs and no error reaches the user.
TEST_F(Accounts, PayerSaveKeepsUsedRowsAndRewritesTheOthers) {
    createUsers();
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, 'A'), (2, 1, 'B'), (3, 1, 'C'), (4, 1, 'D'), (5, 2, 'X');"
        "INSERT INTO Transakcii VALUES (1, 1, NULL); INSERT INTO Nalozi VALUES (1, 1, 2, 0, 0);");
    EXPECT_TRUE(savePayer("1", {"A", "B", "C", "E"}));
    EXPECT_EQ(payerAccountRows(), (std::vector<std::string>{"1|1|A", "2|1|B", "5|2|X", "6|1|C", "7|1|E"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Accounts, AnAccountOfAnotherOwnerIsNotAttachedTheRestIsSaved) {
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 2, 'X'), (2, 2, 'Z');");
    EXPECT_TRUE(savePayer("1", {"X", "Y", "Z"}, "Прв'"));
    EXPECT_EQ(payerAccountRows(), (std::vector<std::string>{"1|2|X", "2|2|Z", "3|1|Y"}));
    EXPECT_EQ(rows("SELECT Naziv FROM Isplakjaci WHERE ID = 1"), (std::vector<std::string>{"Прв'"}));
    EXPECT_EQ(ui.shown, (std::vector<std::string>{info(vocab::CPORISPLAKJACZIROVECPOSTOJI)}));
}

// Orders and payment items may not exist yet: nothing refers to an account then.
TEST_F(Accounts, MissingReferringTablesReferToNothing) {
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, 'A'), (2, 1, 'O''1');");
    const outcome::Result<bool> used = listkit::referenced(db, "Nalozi", "IsplakjaciZiroSmetkiID", "1");
    EXPECT_TRUE(used.ok() && !used.value());
    EXPECT_TRUE(savePayer("1", {"O'1"}));
    EXPECT_EQ(payerAccountRows(), (std::vector<std::string>{"3|1|O'1"}));
    EXPECT_TRUE(ui.shown.empty());
}

// Orders name recipient accounts without a foreign key: when their lookup
// fails (here an orders table without the column), the account counts as
// used, so the save keeps it and the grid does not let it go.
TEST_F(Accounts, AnAccountWhoseUseCannotBeLookedUpIsKept) {
    run("CREATE TABLE Nalozi (ID INTEGER PRIMARY KEY, PrimaciID INTEGER);"
        "INSERT INTO PrimaciZiroSmetki VALUES (1, 1, 'X'), (2, 1, 'Y');");
    EXPECT_NE(testing_support::said(listkit::referenced(db, "Nalozi", "PrimaciZiroSmetkiID", "1").failure())
                  .find("no such column: PrimaciZiroSmetkiID"),
              std::string::npos);
    EXPECT_TRUE(ui.shown.empty());  // the look-up itself shows nothing
    EXPECT_TRUE(saveRecipient("1", "", {"X"}));
    EXPECT_EQ(recipientAccountRows(), (std::vector<std::string>{"1|1|X", "2|1|Y"}));

    ui::TextTable grid(2);
    grid.appendRow({"2", "Y"});
    ui.shown.clear();
    EXPECT_FALSE(removable(db, recipientAccounts(), grid, {1}));
    ASSERT_EQ(ui.shown.size(), 1u);  // the database error, no refusal that names an order
    EXPECT_EQ(ui.shown[0].rfind("stop|", 0), 0u) << ui.shown[0];
}

// Looking up the uses fails for every stored row (denied here): each row is
// kept, the save goes on, and the failure is told once, after the transaction
// has ended, so that no lock is held behind the message.
TEST_F(Accounts, UsesThatCannotBeLookedUpAreToldOnceAfterTheTransaction) {
    struct Recorder : RecordingInteraction {
        sqlite3* db = nullptr;
        std::vector<bool> inTransaction;  // with each message, whether one was open
        void message(ui::MsgKind kind, std::string_view title, std::string_view text) override {
            inTransaction.push_back(sqlite3_get_autocommit(db) == 0);
            RecordingInteraction::message(kind, title, text);
        }
    } recorder;
    recorder.db = db;
    createUsers();
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, 'A'), (2, 1, 'B');");
    testing_support::ReadDenied denied(db, "Transakcii");
    EXPECT_TRUE(savePayer("1", {"A", "B"}, "Друго име"));
    denied.lift();
    EXPECT_EQ(payerAccountRows(), (std::vector<std::string>{"1|1|A", "2|1|B"}));
    EXPECT_EQ(rows("SELECT Naziv FROM Isplakjaci WHERE ID = 1"), (std::vector<std::string>{"Друго име"}));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].rfind("stop||access to Transakcii.IsplakjaciZiroSmetkiID is prohibited", 0), 0u)
        << recorder.shown[0];
    EXPECT_EQ(recorder.inTransaction, std::vector<bool>{false});
}

// Reading the account numbers fails (denied here): the save stops and undoes
// itself rather than attach a number whose owner it could not see.
TEST_F(Accounts, ASaveThatCannotReadTheAccountsChangesNothing) {
    run("INSERT INTO PrimaciZiroSmetki VALUES (1, 2, 'X');");
    testing_support::ReadDenied denied(db, "PrimaciZiroSmetki", "ZiroSmetka");
    EXPECT_FALSE(saveRecipient("1", "", {"X"}));
    denied.lift();
    EXPECT_EQ(recipientAccountRows(), (std::vector<std::string>{"1|2|X"}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].rfind("stop|", 0), 0u) << ui.shown[0];
}

// A failed statement after the record's own undoes the update, the purge
// and the inserts of this save.
TEST_F(Accounts, AFailedStatementUndoesTheWholeSave) {
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, 'A'), (2, 1, 'B');");
    const std::vector<std::string> before = payerAccountRows();
    const char* triggers[] = {
        "CREATE TRIGGER refuse BEFORE INSERT ON IsplakjaciZiroSmetki WHEN NEW.ZiroSmetka = 'BAD' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
        "CREATE TRIGGER refuse BEFORE UPDATE ON Isplakjaci BEGIN SELECT RAISE(ABORT, 'refused'); END;",
    };
    for (const char* trigger : triggers) {
        SCOPED_TRACE(trigger);
        run(trigger);
        ui.shown.clear();
        EXPECT_FALSE(savePayer("1", {"C", "BAD", "D"}, "Друго име"));
        EXPECT_EQ(payerAccountRows(), before);
        EXPECT_EQ(rows("SELECT Naziv FROM Isplakjaci WHERE ID = 1"), (std::vector<std::string>{"Прв"}));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_NE(ui.shown[0].find("refused Query is : "), std::string::npos);
        run("DROP TRIGGER refuse;");
    }
}

// A commit that fails saves nothing: its error is all the user is told, not
// that a number stayed with another owner while the rest was saved.
TEST_F(Accounts, ACommitThatFailsSaysNothingOfAccountsHeldByAnother) {
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 2, 'X');"
        "INSERT INTO PrimaciZiroSmetki VALUES (1, 2, 'X');");
    const std::vector<std::string> payerAccounts = payerAccountRows(), recipientAccounts = recipientAccountRows();
    const struct {
        const char* what;
        std::function<bool()> save;
        std::string names;
    } cases[] = {
        {"a payer", [this] { return savePayer("1", {"X", "Y"}, "Друго име"); },
         "SELECT Naziv FROM Isplakjaci WHERE ID = 1"},
        {"a recipient", [this] { return saveRecipient("1", "", {"X", "Y"}); }, "SELECT Ime FROM Primaci WHERE ID = 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.shown.clear();
        const std::vector<std::string> names = rows(c.names);
        sqlite3_commit_hook(db, [](void*) { return 1; }, nullptr);  // the commit turns into a rollback
        EXPECT_FALSE(c.save());
        sqlite3_commit_hook(db, nullptr, nullptr);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_NE(ui.shown[0].find("Query is : END TRANSACTION"), std::string::npos) << ui.shown[0];
        EXPECT_EQ(rows(c.names), names);
        EXPECT_EQ(payerAccountRows(), payerAccounts);
        EXPECT_EQ(recipientAccountRows(), recipientAccounts);
        EXPECT_NE(sqlite3_get_autocommit(db), 0);
    }
}

// Tables another program made without a primary key: the payer's update or an
// account's delete that would change two rows sharing an ID undoes the whole
// save and says so.
TEST_F(Accounts, ASaveThatWouldChangeRowsSharingAnIdChangesNothing) {
    const std::string repeated = info(vocab::CPORPOVTORENIID);
    struct Case {
        const char* what;
        const char* damage;
        std::vector<std::string> accounts;
    } cases[] = {
        {"the payer's ID twice",
         "CREATE TABLE P AS SELECT * FROM Isplakjaci; DROP TABLE Isplakjaci; ALTER TABLE P RENAME TO Isplakjaci;"
         "INSERT INTO Isplakjaci (ID, Naziv, MaticenBroj, DanocenBroj, OpstiniID) VALUES (1, 'Друг', '', '9', 1);",
         {"A", "N"}},
        {"an account's ID held by another payer's account too",
         "CREATE TABLE Z AS SELECT * FROM IsplakjaciZiroSmetki; DROP TABLE IsplakjaciZiroSmetki;"
         "ALTER TABLE Z RENAME TO IsplakjaciZiroSmetki; INSERT INTO IsplakjaciZiroSmetki VALUES (1, 2, 'X');",
         {"N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.startOver();  // a fresh database for each damage
        SetUp();
        run("PRAGMA foreign_keys = OFF; INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, 'A');");
        run(c.damage);
        const std::vector<std::string> payers = rows("SELECT ID, Naziv FROM Isplakjaci ORDER BY rowid");
        const std::vector<std::string> accounts = payerAccountRows();
        ui.shown.clear();
        EXPECT_FALSE(savePayer("1", c.accounts, "Ново име"));
        EXPECT_EQ(rows("SELECT ID, Naziv FROM Isplakjaci ORDER BY rowid"), payers);
        EXPECT_EQ(payerAccountRows(), accounts);
        EXPECT_EQ(ui.shown, (std::vector<std::string>{repeated}));
        EXPECT_NE(sqlite3_get_autocommit(db), 0);
    }
}

// Found again by its row ID, not by its EMBG: two recipients without one
// both keep their accounts.
TEST_F(Accounts, NewRecordsWithTheSameValuesKeepTheirOwnAccounts) {
    EXPECT_TRUE(saveRecipient("", "             ", {"123            ", "210000000000002"}));
    EXPECT_TRUE(saveRecipient("", "             ", {"310000000000003"}));
    EXPECT_EQ(recipientAccountRows(),
              (std::vector<std::string>{"1|3|123            ", "2|3|210000000000002", "3|4|310000000000003"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Accounts, ANewRecordThatCannotBeWrittenGetsNoAccounts) {
    run("CREATE TRIGGER refuse BEFORE INSERT ON Isplakjaci BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_FALSE(savePayer("", {"A"}));
    EXPECT_TRUE(payerAccountRows().empty());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1], info(vocab::CPORPROBLEMIPRIUPDATE));
    EXPECT_EQ(rows("SELECT count(*) FROM Isplakjaci"), (std::vector<std::string>{"2"}));
}

// Recipients may share a number (the employee transfer writes them so): a
// listed account keeps its row, where deleting it first would leave the
// number with the other recipient only.
TEST_F(Accounts, ARecipientKeepsAListedAccountThatAnotherHoldsToo) {
    createUsers();
    run("INSERT INTO PrimaciZiroSmetki VALUES (1, 1, 'X'), (2, 1, 'Y'), (3, 2, 'X'), (4, 1, 'Z'), (5, 1, 'W');"
        "INSERT INTO Nalozi VALUES (1, 1, NULL, 1, 4);");
    EXPECT_TRUE(saveRecipient("1", "", {"X", "V"}));
    EXPECT_EQ(recipientAccountRows(), (std::vector<std::string>{"1|1|X", "3|2|X", "4|1|Z", "6|1|V"}));
    EXPECT_TRUE(ui.shown.empty());
    // A number only another recipient holds is still refused.
    EXPECT_TRUE(saveRecipient("2", "", {"X", "Z"}));
    EXPECT_EQ(ui.shown, (std::vector<std::string>{info(vocab::CPORPRIMACZIROVECPOSTOJI)}));
}

TEST_F(Accounts, RowsLeaveTheGridOnlyWhenNothingUsesThem) {
    createUsers();
    run("INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, 'A'), (2, 1, 'B'), (3, 1, 'C');"
        "INSERT INTO Transakcii VALUES (1, 2, NULL); INSERT INTO Nalozi VALUES (1, 1, 1, 0, 0), (2, 1, 2, 0, 0);");
    ui::TextTable grid(2);
    for (auto row : {std::vector<std::string>{"1", "A"}, {"2", "B"}, {"3", "C"}, {"", "NEW"}}) grid.appendRow(row);
    const std::string items = info(vocab::CPORNEBRISEISPLAKJACIZIROTRANSAKCII);
    const std::string orders = info(vocab::CPORNEBRISEISPLAKJACIZIRONALOZI);
    struct Case {
        std::vector<int> selection;
        std::vector<std::string> shown;
    } cases[] = {
        {{3, 4}, {}},
        {{1}, {orders}},
        {{2}, {items}},  // a payment item is looked at before an order
        {{1, 2}, {orders}},
        {{3, 2}, {items}},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        EXPECT_EQ(removable(db, payerAccounts(), grid, c.selection), c.shown.empty());
        EXPECT_EQ(ui.shown, c.shown);
    }
}

TEST(AccountEntry, TheTypedAccount) {
    const std::string blanks(15, ' ');
    struct Case {
        std::string held, shown, original;
        bool keepBlanks;
        std::string account;
    } cases[] = {
        {"123" + std::string(12, ' '), blanks, blanks, true, "123" + std::string(12, ' ')},
        {"123" + std::string(12, ' '), blanks, "", false, "123"},
        {" 12" + std::string(12, ' '), blanks, "", false, " 12"},
        // Confirmed unchanged: the account as it stood, however short.
        {"1234" + std::string(11, ' '), "1234" + std::string(11, ' '), "1234", true, "1234"},
        {"1235" + std::string(11, ' '), "1234" + std::string(11, ' '), "1234", true, "1235" + std::string(11, ' ')},
        {blanks, blanks, "", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(typedAccount(c.held, c.shown, c.original, c.keepBlanks), c.account);
}

TEST(AccountEntry, EmptyAndRepeatedAccountsAreRefused) {
    ui::TextTable grid(2);
    grid.appendRow({"1", "100"});
    grid.appendRow({"", "200 "});
    struct Case {
        int line;
        std::string account;
        const std::string* refusal;
    } cases[] = {
        {0, "", &vocab::CPORPRAZNAZIROSMETKA},
        {0, "   ", &vocab::CPORPRAZNAZIROSMETKA},
        {0, "100", &vocab::CPORPOSTOIZIROSMETKA},
        {0, "200", nullptr},  // the comparison is exact: "200 " differs
        {1, "100", nullptr},  // its own line does not count
        {2, "100", &vocab::CPORPOSTOIZIROSMETKA},
    };
    for (const Case& c : cases) {
        const auto refusal = accountRefusal(grid, c.line, c.account);
        EXPECT_EQ(refusal.has_value(), c.refusal != nullptr) << c.account;
        if (refusal && c.refusal) {
            EXPECT_EQ(*refusal, *c.refusal);
        }
    }
}

}  // namespace
